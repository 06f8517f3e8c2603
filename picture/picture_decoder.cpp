// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/picture_decoder.h"

#include "foundation/colour_grid.h"
#include "picture/display_picture.h"
#include "picture/embedded_orientation.h"
#include "picture/heif_decoder.h"
#include "picture/jpeg_decoder.h"
#include "picture/picture_completeness.h"
#include "picture/picture_error.h"
#include "picture/picture_format.h"
#include "picture/picture_limits.h"
#include "picture/svg_decoder.h"
#include "picture/tga_decoder.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace kestrova {
namespace {

constexpr int64_t kJpegDecodeBudgetPixels = int64_t{1} << 22;  // 2048 x 2048 is plenty for a 32 x 32 canvas
constexpr int kMaxJpegDivisor = 8;
constexpr int kFullQuality = 100;  // asks Qt's JPEG decoder for the accurate integer transform

[[noreturn]] void Refuse(Refusal kind, const char* why) { throw PictureError(kind, why); }

int64_t PixelsOf(QSize size) { return int64_t{size.width()} * size.height(); }

// Whole pixels: QSize's own division rounds.
QSize Divided(QSize size, int divisor) { return {size.width() / divisor, size.height() / divisor}; }

// Decodes a large JPEG at 1/d of its size: the clip to a multiple of d lets libjpeg's own
// scaling give the exact size, so Qt adds no resampling of its own.
void ReduceJpegDecode(QImageReader& reader, QSize stored, int divisor)
{
    // With divisor 1 the reader keeps its full stored size and no clip. For example, stored 4001 x
    // 3000 at divisor 4 is clipped to 4000 x 3000 and scaled to 1000 x 750.
    if (divisor == 1) return;
    reader.setClipRect(QRect(0, 0, stored.width() - stored.width() % divisor, stored.height() - stored.height() % divisor));
    reader.setScaledSize(Divided(stored, divisor));
}

// Four bytes a pixel unless the header says otherwise.
int64_t DecodedBytes(QSize size, QImage::Format format)
{
    // A sub-byte format such as 1-bit is counted as a whole byte a pixel, so the estimate never
    // falls below one byte each.
    const int bits = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    return PixelsOf(size) * std::max(bits, 8) / 8;
}

// Steps run in order: the truncation check, the stored and decoded size limits, the `starting`
// report, then this file's JPEG decoder with Qt's reader as the fallback.
QImage DecodeWithQt(const QByteArray& bytes, const QByteArray& format, const DecodeStarting& starting)
{
    if (format.isEmpty()) Refuse(Refusal::UnknownFormat, "not a picture");
    QByteArray data = bytes;  // QBuffer wants a non-const array; this shares, never copies
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The allocation limit is static and process-wide, so it is set before this reader exists.
    QImageReader::setAllocationLimit(kDecoderAllocationLimitMegabytes);
    QImageReader reader(&buffer, format);
    if (!reader.canRead()) Refuse(Refusal::UnknownFormat, "not a picture");
    reader.setAutoTransform(true);
    reader.setQuality(kFullQuality);
    // Checked before reading, since Qt's decoders fill in a cut-off file and still succeed.
    if (IsTruncated(bytes, format)) Refuse(Refusal::Damaged, "truncated picture");
    const QSize stored = reader.size();
    const bool jpeg = format == "jpeg";
    // JPEGs may be larger when stored, because they decode reduced; the reduced size is checked
    // against the common limit below.
    if (stored.isValid() && PixelsOf(stored) > (jpeg ? kMaxJpegPixels : kMaxDecodedPixels))
        Refuse(Refusal::TooLarge, "picture too large");
    // When the header gives no size, every check before the read is skipped, and the decoded
    // picture is only limited afterwards.
    const int divisor = jpeg && stored.isValid() ? JpegDecodeDivisor(stored) : 1;
    ReduceJpegDecode(reader, stored, divisor);
    const QSize decoded = Divided(stored, divisor);
    if (decoded.isValid() && PixelsOf(decoded) > kMaxDecodedPixels) Refuse(Refusal::TooLarge, "picture too large");
    if (starting && decoded.isValid()) starting(DecodedBytes(decoded, reader.imageFormat()));
    // A null result falls through to Qt's reader, which already holds the clip and scaled size set
    // above.
    if (jpeg && decoded.isValid())
        if (const QImage colour = DecodeColourJpeg(bytes, divisor, decoded); !colour.isNull())
            return Turned(colour, reader.transformation());
    const QImage picture = reader.read();
    if (picture.isNull()) Refuse(Refusal::Damaged, "cannot decode the picture");
    if (PixelsOf(picture.size()) > kMaxDecodedPixels) Refuse(Refusal::TooLarge, "picture too large");
    // When Qt has already turned the picture, the embedded orientation is not applied a second
    // time.
    if (reader.transformation() != QImageIOHandler::TransformationNone) return picture;
    return Upright(picture, EmbeddedOrientation(bytes, format));
}

}  // namespace

QImage ShownPicture(const QByteArray& bytes, const QString& suffix, const QImage& decoded, QSize box)
{
    // An empty box yields a null image without decoding anything.
    if (box.isEmpty()) return {};
    if (FormatOf(bytes, suffix).decoder == PictureFormat::Decoder::Svg)
        return RenderSvgAt(bytes, box.boundedTo({kMaxDisplaySide, kMaxDisplaySide}));
    return OverWhite(DisplayPicture(decoded, box));
}

// The divisor doubles while the reduced picture exceeds the budget and halving again keeps both
// sides at least kCanvasSize. For example, 8000 x 6000 is 48M pixels, 12M at divisor 2 and 3M at
// divisor 4, so the result is 4.
int JpegDecodeDivisor(QSize stored)
{
    int divisor = 1;
    while (divisor < kMaxJpegDivisor && PixelsOf(Divided(stored, divisor)) > kJpegDecodeBudgetPixels &&
           stored.width() / (2 * divisor) >= kCanvasSize && stored.height() / (2 * divisor) >= kCanvasSize)
        divisor *= 2;
    return divisor;
}

QImage DecodePicture(const QByteArray& bytes, const QString& suffix, const DecodeStarting& starting)
{
    // HEIF, SVG and TGA bypass the Qt path, so they get no truncation check and no `starting`
    // report.
    if (bytes.isEmpty()) Refuse(Refusal::Damaged, "empty file");
    const PictureFormat format = FormatOf(bytes, suffix);
    switch (format.decoder) {
        case PictureFormat::Decoder::Heif:
            return DecodeHeif(bytes);
        case PictureFormat::Decoder::Svg:
            return RenderSvg(bytes);
        case PictureFormat::Decoder::Tga:
            return DecodeTga(bytes);
        case PictureFormat::Decoder::Qt:
            break;
    }
    return DecodeWithQt(bytes, format.name, starting);
}

}  // namespace kestrova
