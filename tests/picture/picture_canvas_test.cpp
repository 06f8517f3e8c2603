// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/picture_canvas.h"
#include "picture/picture_error.h"

#include <QImage>
#include <QRandomGenerator>
#include <QRgba64>

#include <gtest/gtest.h>

#include <vector>

namespace kestrova {
namespace {

// Format_Indexed8 takes its colours from a table, so the picture gets a one-entry table holding
// colour, and every pixel is set to index 0.
QImage Filled(QSize size, QImage::Format format, QColor colour)
{
    QImage picture(size, format);
    if (format == QImage::Format_Indexed8) {
        picture.setColorTable({colour.rgba()});
        picture.fill(0);
    } else {
        picture.fill(colour);
    }
    return picture;
}

// True when every cell holds colour, written as 0x00BBGGRR like the canvas's cells.
bool AllCells(const ColourGrid& grid, uint32_t colour)
{
    return std::all_of(grid.colours.begin(), grid.colours.end(), [&](uint32_t c) { return c == colour; });
}

// 2 x 12000 has more rows in a cell than 16-bit column sums of red 200 hold.
TEST(CanvasFromImage, OneColourStaysThatColourAtAnySizeAndFormat)
{
    const QColor colour(200, 100, 50);  // 0x00BBGGRR: blue 0x32, green 0x64, red 0xC8
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_Indexed8, QImage::Format_RGB888,
                                  QImage::Format_RGBA64, QImage::Format_ARGB32_Premultiplied})
        for (QSize size :
             {QSize(1, 1), QSize(7, 5), QSize(32, 32), QSize(64, 48), QSize(100, 33), QSize(1000, 3), QSize(2, 12000)})
            EXPECT_TRUE(AllCells(CanvasFromImage(Filled(size, format, colour)), 0x003264C8))
                << format << " " << size.width() << "x" << size.height();
}

// Left half red, right half blue. 64 columns onto 32 cells give each cell two whole columns, so
// cells 0 to 15 see only red and cells 16 to 31 only blue. At takes the cell column first, and red
// sits in the low byte.
TEST(CanvasFromImage, HalvesStayApart)
{
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < 32; ++y)
        for (int x = 32; x < 64; ++x) picture.setPixel(x, y, qRgb(0, 0, 255));
    const ColourGrid grid = CanvasFromImage(picture);
    EXPECT_EQ(grid.At(0, 0), 0x000000FFu);
    EXPECT_EQ(grid.At(15, 31), 0x000000FFu);
    EXPECT_EQ(grid.At(16, 0), 0x00FF0000u);
    EXPECT_EQ(grid.At(31, 31), 0x00FF0000u);
}

// 48 columns onto 32: each cell takes one and a half picture columns.
TEST(CanvasFromImage, SplitPixelsAreAveragedByTheirOverlap)
{
    QImage picture(48, 2, QImage::Format_Grayscale8);
    for (int x = 0; x < 48; ++x)
        for (int y = 0; y < 2; ++y) picture.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    const ColourGrid grid = CanvasFromImage(picture);
    EXPECT_EQ(grid.At(0, 0), 0x00555555u);   // 1 black column, half a white one
    EXPECT_EQ(grid.At(1, 17), 0x00555555u);  // half a white column, 1 black one
    EXPECT_EQ(grid.At(2, 31), 0x00AAAAAAu);  // 1 white column, half a black one
}

TEST(CanvasFromImage, TransparencyLiesOverWhite)
{
    struct Case {
        QRgb pixel;
        uint32_t cell;
    };
    // Each pixel lies over white, channel by channel. Black at alpha 128 gives 255 × 127 / 255 =
    // 127, or 0x7F. Full red at alpha 128 keeps red at 255. An opaque pixel keeps its colour, with
    // its bytes turned to 0x00BBGGRR.
    for (const Case& c : {Case{qRgba(0, 0, 0, 0), 0x00FFFFFF}, Case{qRgba(0, 0, 0, 128), 0x007F7F7F},
                          Case{qRgba(255, 0, 0, 128), 0x007F7FFF}, Case{qRgba(10, 20, 30, 255), 0x001E140A}}) {
        QImage picture(3, 3, QImage::Format_ARGB32);
        picture.fill(c.pixel);
        // The picture is one colour, so any cell will do.
        EXPECT_EQ(CanvasFromImage(picture).At(5, 5), c.cell) << std::hex << c.pixel;
    }
}

// The canvas by its definition, slowly: each row widened by Qt to 16 bits a channel, each
// pixel laid over white and added to the cells it overlaps by the length of the overlap.
ColourGrid DefinitionCanvas(const QImage& picture)
{
    const int w = picture.width(), h = picture.height();
    // One 64-bit sum per cell and channel, red first.
    std::vector<uint64_t> sums(kCanvasSize * kCanvasSize * 3);
    // Pixel p spans [p × kCanvasSize, (p+1) × kCanvasSize) and the cell spans [cell × extent,
    // (cell+1) × extent) on one scale, so both have whole-number ends. With 48 columns, pixel 1
    // and cell 0 overlap from 32 to 48, which is half a pixel.
    auto overlap = [](int p, int cell, int extent) {
        const int64_t lo = int64_t{p} * kCanvasSize, hi = lo + kCanvasSize;
        return std::max<int64_t>(0, std::min(hi, int64_t{cell + 1} * extent) - std::max(lo, int64_t{cell} * extent));
    };
    for (int y = 0; y < h; ++y) {
        // Each row alone is widened to 16 bits a channel, non-premultiplied, whatever its stored
        // format, so the reference reads every format the same way.
        const QImage row = picture.copy(0, y, w, 1).convertToFormat(QImage::Format_RGBA64);
        for (int x = 0; x < w; ++x) {
            const QRgba64 p = reinterpret_cast<const QRgba64*>(row.constScanLine(0))[x];
            const uint64_t a = p.alpha();
            // Laying over white in 16 bits takes channel × alpha plus white × (65535 − alpha),
            // then divides by 65535 with 32767 added to round. Alpha 0 gives 65535 whatever the
            // colour.
            const uint64_t over[3] = {(p.red() * a + 65535 * (65535 - a) + 32767) / 65535,
                                      (p.green() * a + 65535 * (65535 - a) + 32767) / 65535,
                                      (p.blue() * a + 65535 * (65535 - a) + 32767) / 65535};
            for (int cy = 0; cy < kCanvasSize; ++cy)
                for (int cx = 0; cx < kCanvasSize; ++cx) {
                    // The weight is the area of the overlap. A cell's weights add up to w × h,
                    // which the denominator below divides back out.
                    const int64_t weight = overlap(y, cy, h) * overlap(x, cx, w);
                    for (int c = 0; c < 3; ++c)
                        sums[static_cast<std::size_t>((cy * kCanvasSize + cx) * 3 + c)] +=
                            static_cast<uint64_t>(weight) * over[c];
                }
        }
    }
    ColourGrid grid;
    // Dividing by w × h gives the cell's mean 16-bit value; multiplying by 255 and dividing by
    // 65535 brings it to 8 bits.
    const uint64_t denominator = uint64_t(w) * uint64_t(h) * 65535;
    for (int cell = 0; cell < kCanvasSize * kCanvasSize; ++cell) {
        uint32_t colour = 0;
        for (int c = 0; c < 3; ++c)
            colour |= uint32_t((sums[std::size_t(cell * 3 + c)] * 255 + denominator / 2) / denominator) << (8 * c);
        grid.colours[std::size_t(cell)] = colour;
    }
    return grid;
}

// Random colours, opaque two times in three and otherwise with the generated top byte as alpha.
// The seed makes each picture repeat from run to run.
QImage Noise(QSize size, QImage::Format format, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage picture(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, random.generate() | (random.bounded(3) == 0 ? 0u : 0xFF000000u));
    // Indexed8 pictures are made with threshold dithering. Both canvases are taken from the same
    // converted picture, so its exact colours do not matter.
    if (format == QImage::Format_Indexed8) return picture.convertToFormat(format, Qt::ThresholdDither);
    return picture.convertToFormat(format);
}

// The fast canvas reads the common formats in place; every format must give exactly the
// canvas of the definition, whatever the size.
TEST(CanvasFromImage, EqualsTheDefinitionInEveryFormat)
{
    const QImage::Format formats[] = {QImage::Format_RGB32,    QImage::Format_ARGB32,     QImage::Format_ARGB32_Premultiplied,
                                      QImage::Format_Indexed8, QImage::Format_Grayscale8, QImage::Format_Grayscale16,
                                      QImage::Format_RGB888,   QImage::Format_RGBA64,     QImage::Format_RGBA64_Premultiplied,
                                      QImage::Format_Mono,     QImage::Format_RGBA8888,   QImage::Format_RGBX8888,
                                      QImage::Format_RGB16};
    // Sizes below, at and above 32 in each direction, so cells cover fractions of pixels as well
    // as several whole pixels.
    const QSize sizes[] = {{1, 1}, {7, 45}, {32, 32}, {33, 31}, {97, 70}, {200, 3}};
    // Each format and size pair gets its own seed.
    quint32 seed = 1;
    for (QImage::Format format : formats)
        for (QSize size : sizes) {
            const QImage picture = Noise(size, format, seed++);
            EXPECT_EQ(CanvasFromImage(picture), DefinitionCanvas(picture))
                << format << " " << size.width() << "x" << size.height();
        }
}

// A null QImage has no pixels to average and must throw PictureError.
TEST(CanvasFromImage, NullPictureIsRefused) { EXPECT_THROW(CanvasFromImage(QImage()), PictureError); }

}  // namespace
}  // namespace kestrova
