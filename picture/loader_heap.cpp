// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/loader_heap.h"

#include "picture/sanitizer_build.h"

#include <cstddef>
#include <cstdlib>
#include <malloc.h>

namespace kestrova {
// The address sanitizer's allocator is its own and takes no such advice.
#ifndef KESTROVA_ADDRESS_SANITIZER
namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20;
// A megapixel picture at four bytes a pixel, with its decoder's buffers and the answer. Every
// loader's peak grows by it, for large pictures too, whose buffers are mapped afresh: so it
// stays small.
constexpr std::size_t kTouchedBytes = 8 * kMegabyte;
// The largest block the C library can be told to take from the heap rather than map afresh.
constexpr int kLargestHeapBlock = 32 * kMegabyte;
constexpr std::size_t kPageBytes = 4096;

}  // namespace
#endif

// Blocks up to 32 MB come from the one heap, which never shrinks: the pages touched here are
// the ones the decoder is then given. The loader ends after one picture, so nothing is lost.
void PrepareLoaderHeap()
{
#ifndef KESTROVA_ADDRESS_SANITIZER
    ::mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    ::mallopt(M_TRIM_THRESHOLD, -1);
    auto* block = static_cast<volatile char*>(std::malloc(kTouchedBytes));
    if (block == nullptr) return;
    for (std::size_t at = 0; at < kTouchedBytes; at += kPageBytes) block[at] = 0;
    std::free(const_cast<char*>(block));
#endif
}

}  // namespace kestrova
