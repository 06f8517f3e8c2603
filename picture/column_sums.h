// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows of 8-bit channels added down their columns: the one pass over a large picture that both
// its canvas and its display picture make, cheap per pixel because it never looks at a pixel
// on its own.

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <cstdint>

namespace kestrova {

// How many rows of bytes a 16-bit column sum holds: 257 × 255 is 65535.
constexpr int kRowsAColumnSumHolds = 257;

// Adds each of the `count` bytes of `row` to its sum in `sums`.
void AddToColumnSums(uint16_t* sums, const uchar* row, std::size_t count);

// The column sums of four-byte pixels `begin` .. `end` - 1 added up, byte by byte. 32 bits hold
// them for any picture within the pixel limits.
std::array<uint32_t, 4> AddUpPixels(const uint16_t* sums, std::size_t begin, std::size_t end);

}  // namespace kestrova
