// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/loader_heap.h"

#include "picture/sanitizer_build.h"

#include <QThreadPool>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>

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
// What the decoder may take from the heap before the picture's own buffer.
constexpr std::size_t kAheadSlack = kMegabyte;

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

// The heap grows at once by what the decoder is about to write, and a pool thread has the kernel
// fill in those pages from the top, ahead of the decoder writing the picture's rows: the block
// is given back to the heap first, so the decoder's own buffer is carved from the same pages.
// Smaller pictures fit the pages touched already; larger ones are mapped afresh.
void TouchHeapAhead(int64_t decodedBytes)
{
#ifndef KESTROVA_ADDRESS_SANITIZER
    if (decodedBytes <= static_cast<int64_t>(kTouchedBytes) || decodedBytes >= kLargestHeapBlock) return;
    const std::size_t length = static_cast<std::size_t>(decodedBytes) + kAheadSlack;
    void* block = std::malloc(length);
    if (block == nullptr) return;
    const auto start = reinterpret_cast<uintptr_t>(block);
    std::free(block);
    const uintptr_t first = start & ~uintptr_t{kPageBytes - 1}, end = (start + length) & ~uintptr_t{kPageBytes - 1};
    QThreadPool::globalInstance()->start(
        [first, end] { ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE); });
#else
    (void)decodedBytes;
#endif
}

}  // namespace kestrova
