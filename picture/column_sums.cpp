// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/column_sums.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kestrova {

void AddToColumnSums(uint16_t* sums, const uchar* row, std::size_t count)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= count; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        auto* low = reinterpret_cast<__m128i*>(sums + i);
        auto* high = reinterpret_cast<__m128i*>(sums + i + 8);
        _mm_storeu_si128(low, _mm_add_epi16(_mm_loadu_si128(low), _mm_unpacklo_epi8(bytes, zero)));
        _mm_storeu_si128(high, _mm_add_epi16(_mm_loadu_si128(high), _mm_unpackhi_epi8(bytes, zero)));
    }
#endif
    for (; i < count; ++i) sums[i] = static_cast<uint16_t>(sums[i] + row[i]);
}

}  // namespace kestrova
