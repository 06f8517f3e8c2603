// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/tga_decoder.h"

#include "picture/byte_view.h"
#include "picture/picture_error.h"
#include "picture/picture_limits.h"

#include <memory>
#include <stb_image.h>

namespace kestrova {
namespace {

// A TGA header is always 18 bytes; the picture ID and the colour map follow it, then the pixels.
constexpr qsizetype kHeaderBytes = 18;
constexpr int kRgba = 4;

struct Header {
    unsigned colourMapType, imageType, depth;
    int64_t width, height, pixelsAt;
};

Header HeaderOf(const ByteView& b)
{
    // pixelsAt skips the header, the ID (its length is byte 0) and the colour map, whose entry
    // size is rounded up to whole bytes: 256 entries of 24 bits after an empty ID put the pixels
    // at 18 + 0 + 256 * 3 = 786.
    const int64_t mapLength = b.Little16(5), mapEntryBits = b.At(7);
    return {b.At(1),        b.At(2),        b.At(16),
            b.Little16(12), b.Little16(14), kHeaderBytes + b.At(0) + mapLength * ((mapEntryBits + 7) / 8)};
}

struct PixelsFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

bool IsTga(const QByteArray& bytes)
{
    if (bytes.size() < kHeaderBytes) return false;
    const Header h = HeaderOf(bytes);
    const bool mapped = h.imageType == 1 || h.imageType == 9;
    const bool knownType = mapped || h.imageType == 2 || h.imageType == 3 || h.imageType == 10 || h.imageType == 11;
    // A mapped type (1 or 9) must say it has a map and every other type must say it has none; a
    // zero width or height is refused.
    if (h.colourMapType > 1 || !knownType || mapped != (h.colourMapType == 1) || h.width == 0 || h.height == 0) return false;
    if (h.depth != 8 && h.depth != 15 && h.depth != 16 && h.depth != 24 && h.depth != 32) return false;
    const bool compressed = h.imageType >= 9;
    // Run-length data has no length the header can give, so for it only the start of the pixels
    // must lie inside the bytes; an uncompressed 2 x 2, 24-bit picture at 18 needs 18 + 4 * 3 = 30
    // bytes.
    return compressed ? h.pixelsAt < bytes.size() : h.pixelsAt + h.width * h.height * ((h.depth + 7) / 8) <= bytes.size();
}

QImage DecodeTga(const QByteArray& bytes)
{
    if (!IsTga(bytes)) throw PictureError(Refusal::UnknownFormat, "not a picture");
    const Header h = HeaderOf(bytes);
    if (h.width * h.height > kMaxDrawnPixels) throw PictureError(Refusal::TooLarge, "picture too large");
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc, PixelsFree> pixels(stbi_load_from_memory(
        reinterpret_cast<const stbi_uc*>(bytes.constData()), static_cast<int>(bytes.size()), &width, &height, &channels, kRgba));
    // A result whose size differs from the header's is refused as damaged.
    if (!pixels || width != h.width || height != h.height) throw PictureError(Refusal::Damaged, "cannot decode the picture");
    // The view only wraps stb's buffer; convertToFormat returns an image of its own, made before
    // that buffer is freed.
    const QImage view(pixels.get(), width, height, width * kRgba, QImage::Format_RGBA8888);
    return view.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace kestrova
