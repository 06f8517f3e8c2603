// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How much of the machine one picture may take. The decoders are bounded in two ways: by
// these sizes, which they are told, and by the loader process's limits, which the operating
// system enforces whatever a decoder does.

#include <cstdint>

namespace kestrova {

constexpr int64_t kMaxPictureFileBytes = int64_t{256} << 20;
constexpr int kDecoderAllocationLimitMegabytes = 256;
// Pixels a picture may have, by where such pictures come from. A camera's JPEG is decoded at a
// reduced size, so it may hold the most; HEIF's decoders make the whole picture, in two copies
// on the way, so a phone's largest photo is its bound; PNG, WebP and Qt's other formats are
// decoded once, in full. SVG drawings and TGA pictures keep the bound they always had.
constexpr int64_t kMaxJpegPixels = int64_t{1} << 28;      // 16384 x 16384, over a 200-megapixel 16320 x 12240
constexpr int64_t kMaxHeifPixels = int64_t{8192} * 6144;  // 50 megapixels, a phone's largest HEIC
constexpr int64_t kMaxDecodedPixels = int64_t{1} << 26;   // 64 megapixels, 8192 x 8192
constexpr int64_t kMaxDrawnPixels = int64_t{1} << 25;     // 32 million, about 5800 x 5800: SVG and TGA

// The loader process: wall-clock time from the request to the answer, address space, and
// processor time as a second line behind the clock.
constexpr int kLoaderTimeLimitMs = 3000;
constexpr uint64_t kLoaderAddressSpaceBytes = uint64_t{1} << 30;
constexpr int kLoaderCpuSeconds = 10;

// A display picture is never larger than this on either side, whatever the screen asks.
constexpr int kMaxDisplaySide = 512;

}  // namespace kestrova
