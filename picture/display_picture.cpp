// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/display_picture.h"

#include "picture/column_sums.h"
#include "picture/picture_limits.h"

#include <QPainter>
#include <QRgba64>

#include <algorithm>
#include <array>
#include <vector>

namespace kestrova {
namespace {

// Of the formats not averaged byte by byte, these Qt's smooth scaling reads as they are; any
// other it first converts whole, a second full-size copy of the picture.
bool ScaledAsItIs(QImage::Format format)
{
    switch (format) {
        case QImage::Format_RGBX64:
        case QImage::Format_RGBA64_Premultiplied:
            return true;
        default:
            return false;
    }
}

// Four bytes a pixel whose bytes average as they are: channels, premultiplied where there is alpha.
bool AveragedByteByByte(QImage::Format format)
{
    switch (format) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32_Premultiplied:
        case QImage::Format_RGBX8888:
        case QImage::Format_RGBA8888_Premultiplied:
            return true;
        default:
            return false;
    }
}

// Each `factor` x `factor` block of such a picture averaged byte by byte, `factor` rows added
// down their columns at a time; the last few rows and columns that make no whole block are left
// out. The sums of a block stay within 32 bits while `factor` is at most kLargestByteFactor.
constexpr int kLargestByteFactor = kRowsAColumnSumHolds - 1;

QImage ShrunkByteByByte(const QImage& picture, int factor)
{
    QImage shrunk(picture.width() / factor, picture.height() / factor, picture.format());
    std::vector<uint16_t> sums(std::size_t(shrunk.width()) * 4 * std::size_t(factor));
    const double perPixel = 1.0 / (factor * factor);  // a multiplication: a division each would cost more than the sums
    for (int y = 0; y < shrunk.height(); ++y) {
        std::fill(sums.begin(), sums.end(), uint16_t{0});
        for (int row = 0; row < factor; ++row) AddToColumnSums(sums.data(), picture.constScanLine(y * factor + row), sums.size());
        uchar* out = shrunk.scanLine(y);
        for (int x = 0; x < shrunk.width(); ++x) {
            const auto block =
                AddUpPixels(sums.data(), std::size_t(x) * std::size_t(factor), std::size_t(x + 1) * std::size_t(factor));
            for (std::size_t c = 0; c < 4; ++c) *out++ = static_cast<uchar>(block[c] * perPixel + 0.5);
        }
    }
    return shrunk;
}

// Each `factor` x `factor` block of the picture averaged into one premultiplied pixel at 16 bits
// a channel, converting `factor` rows at a time; the last few rows and columns that make no
// whole block are left out. Rows are converted without premultiplying and premultiplied here:
// Qt 6.4's conversion of 16-bit pictures to premultiplied ones multiplies alpha by itself too.
QImage Shrunk(const QImage& picture, int factor)
{
    constexpr uint64_t kFull = 65535;
    QImage shrunk(picture.width() / factor, picture.height() / factor, QImage::Format_RGBA64_Premultiplied);
    const uint64_t blockPixels = static_cast<uint64_t>(factor) * static_cast<uint64_t>(factor);
    const auto mean = [&](uint64_t sum, uint64_t unit) {
        return static_cast<quint16>((sum + unit * blockPixels / 2) / (unit * blockPixels));
    };
    for (int y = 0; y < shrunk.height(); ++y) {
        QImage band(picture.constScanLine(y * factor), picture.width(), factor, picture.bytesPerLine(), picture.format());
        band.setColorTable(picture.colorTable());
        const QImage wide = band.convertToFormat(QImage::Format_RGBA64);
        auto* out = reinterpret_cast<QRgba64*>(shrunk.scanLine(y));
        for (int x = 0; x < shrunk.width(); ++x) {
            std::array<uint64_t, 4> sum{};  // red, green and blue times alpha; alpha
            for (int row = 0; row < factor; ++row) {
                const auto* in = reinterpret_cast<const QRgba64*>(wide.constScanLine(row)) + std::ptrdiff_t(x) * factor;
                for (int i = 0; i < factor; ++i) {
                    sum[0] += uint64_t{in[i].red()} * in[i].alpha();
                    sum[1] += uint64_t{in[i].green()} * in[i].alpha();
                    sum[2] += uint64_t{in[i].blue()} * in[i].alpha();
                    sum[3] += in[i].alpha();
                }
            }
            out[x] = QRgba64::fromRgba64(mean(sum[0], kFull), mean(sum[1], kFull), mean(sum[2], kFull), mean(sum[3], 1));
        }
    }
    return shrunk;
}

}  // namespace

// A large picture is shrunk by a whole factor first, so that Qt's smooth scaling, which weighs
// each pixel on its own, has few pixels left to scale: a picture Qt would convert whole a band at
// a time, so that the loader never holds a second full-size copy of it.
QImage DisplayPicture(const QImage& picture, QSize box)
{
    if (box.isEmpty() || picture.isNull()) return {};
    const QSize size(std::min({picture.width(), box.width(), kMaxDisplaySide}),
                     std::min({picture.height(), box.height(), kMaxDisplaySide}));
    const int factor = std::min(picture.width() / size.width(), picture.height() / size.height());
    const QImage source = factor < 2                             ? picture
                          : AveragedByteByByte(picture.format()) ? ShrunkByteByByte(picture, std::min(factor, kLargestByteFactor))
                          : !ScaledAsItIs(picture.format())      ? Shrunk(picture, factor)
                                                                 : picture;
    const QImage shown = size == source.size() ? source : source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return shown.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

QImage OverWhite(const QImage& picture)
{
    if (!picture.hasAlphaChannel()) return picture;
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, picture);
    return flat;
}

}  // namespace kestrova
