// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/column_sums.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace kestrova {
namespace {

#if defined(__x86_64__)
// 32 bytes at a time where the processor has 256-bit lanes; returns where it stopped.
__attribute__((target("avx2"))) std::size_t AddWide(uint16_t* sums, const uchar* row, std::size_t count)
{
    std::size_t i = 0;
    // Stops once fewer than 32 bytes remain and returns how many it covered, so the caller's plain
    // loop adds the rest.
    for (; i + 32 <= count; i += 32) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + i));
        auto* low = reinterpret_cast<__m256i*>(sums + i);
        auto* high = reinterpret_cast<__m256i*>(sums + i + 16);
        // The low 16 bytes, zero-extended to 16 bits, go to sums i to i+15 and the high 16 to i+16
        // to i+31; lanes wrap modulo 65536 as the plain loop's cast does.
        _mm256_storeu_si256(low, _mm256_add_epi16(_mm256_loadu_si256(low), _mm256_cvtepu8_epi16(_mm256_castsi256_si128(bytes))));
        _mm256_storeu_si256(high,
                            _mm256_add_epi16(_mm256_loadu_si256(high), _mm256_cvtepu8_epi16(_mm256_extracti128_si256(bytes, 1))));
    }
    return i;
}

// 16 bytes at a time, which every x86-64 processor can.
std::size_t AddNarrow(uint16_t* sums, const uchar* row, std::size_t count)
{
    const __m128i zero = _mm_setzero_si128();
    std::size_t i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        auto* low = reinterpret_cast<__m128i*>(sums + i);
        auto* high = reinterpret_cast<__m128i*>(sums + i + 8);
        // Unpacking against zero widens each byte to 16 bits: the low 8 go to sums i to i+7, the
        // high 8 to i+8 to i+15.
        _mm_storeu_si128(low, _mm_add_epi16(_mm_loadu_si128(low), _mm_unpacklo_epi8(bytes, zero)));
        _mm_storeu_si128(high, _mm_add_epi16(_mm_loadu_si128(high), _mm_unpackhi_epi8(bytes, zero)));
    }
    return i;
}

bool HasAvx2()
{
    // Checked once; __builtin_cpu_init must run before __builtin_cpu_supports.
    static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
    return has;
}
#endif

}  // namespace

void AddToColumnSums(uint16_t* sums, const uchar* row, std::size_t count)
{
    std::size_t i = 0;
#if defined(__x86_64__)
    // For count 70 either path covers 64 bytes and the loop below adds the last 6.
    i = HasAvx2() ? AddWide(sums, row, count) : AddNarrow(sums, row, count);
#endif
    for (; i < count; ++i) sums[i] = static_cast<uint16_t>(sums[i] + row[i]);
}

std::array<uint32_t, 4> AddUpPixels(const uint16_t* sums, std::size_t begin, std::size_t end)
{
    std::array<uint32_t, 4> total{};
    std::size_t pixel = begin;
#if defined(__x86_64__)
    const __m128i zero = _mm_setzero_si128();
    __m128i wide = zero;
    // Each load holds two pixels' four 16-bit sums; unpacking low and high widens each pixel's
    // channels to 32 bits in lanes 0 to 3, so lane c collects channel c. For begin 0, end 5 this
    // covers pixels 0 to 3, the loop below pixel 4.
    for (; pixel + 2 <= end; pixel += 2) {
        const __m128i two = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + pixel * 4));
        wide = _mm_add_epi32(wide, _mm_add_epi32(_mm_unpacklo_epi16(two, zero), _mm_unpackhi_epi16(two, zero)));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(total.data()), wide);
#endif
    for (; pixel < end; ++pixel)
        for (std::size_t c = 0; c < 4; ++c) total[c] += sums[pixel * 4 + c];
    return total;
}

}  // namespace kestrova
