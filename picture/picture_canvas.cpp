// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures are composited and averaged in integers so the same file gives the same horse on
// every machine and with every Qt version. Every channel is taken at 16 bits, to which each
// 8- and 16-bit format widens exactly. Opaque photographs are added down their columns, a run
// of rows at a time; the other common formats are summed in place, a cell's span of a row at a
// time; the rest go through Qt's own conversion, a band of rows at a time.

#include "picture/picture_canvas.h"

#include "picture/column_sums.h"
#include "picture/picture_error.h"

#include <QRgba64>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kestrova {
namespace {

constexpr uint64_t kFull = 65535;  // one channel at full strength, 16 bits
constexpr uint64_t kWiden = 257;   // an 8-bit channel times this is the same channel at 16 bits
constexpr int kPixelUnits = kCanvasSize;
constexpr int kBandRows = 64;

using Channels = std::array<uint64_t, 3>;  // red, green, blue
using CanvasRow = std::array<Channels, kCanvasSize>;

void AddWeighted(Channels& sum, const Channels& add, uint64_t weight)
{
    for (std::size_t c = 0; c < 3; ++c) sum[c] += weight * add[c];
}

uint64_t OverWhite(uint64_t channel, uint64_t alpha)
{
    return alpha == kFull ? channel : (channel * alpha + kFull * (kFull - alpha) + kFull / 2) / kFull;
}

Channels OverWhite(QRgba64 pixel)
{
    return {OverWhite(pixel.red(), pixel.alpha()), OverWhite(pixel.green(), pixel.alpha()),
            OverWhite(pixel.blue(), pixel.alpha())};
}

// Along one axis a picture pixel is kCanvasSize units long and a canvas cell `extent` units,
// so both cover kCanvasSize * extent units; a pixel weighs in a cell by their overlap.
struct Overlap {
    int pixel;
    std::size_t cell;
    uint64_t weight;
};

// Ordered by pixel, then by cell.
std::vector<Overlap> Overlaps(int extent)
{
    std::vector<Overlap> overlaps;
    for (int p = 0; p < extent; ++p) {
        const int64_t lo = int64_t{p} * kPixelUnits, hi = lo + kPixelUnits;
        for (int64_t cell = lo / extent; cell * extent < hi; ++cell) {
            const int64_t overlap = std::min(hi, (cell + 1) * extent) - std::max(lo, cell * extent);
            overlaps.push_back({p, static_cast<std::size_t>(cell), static_cast<uint64_t>(overlap)});
        }
    }
    return overlaps;
}

// The columns of one canvas cell: a run wholly inside it, and those it shares with a neighbour.
struct CellColumns {
    int fullBegin = 0;
    int fullEnd = 0;
    std::vector<Overlap> shared;
};

std::array<CellColumns, kCanvasSize> ColumnsOfCells(int width)
{
    std::array<CellColumns, kCanvasSize> cells;
    for (const Overlap& o : Overlaps(width)) {
        CellColumns& cell = cells[o.cell];
        if (o.weight != kPixelUnits) {
            cell.shared.push_back(o);
            continue;
        }
        if (cell.fullBegin == cell.fullEnd) cell.fullBegin = o.pixel;
        cell.fullEnd = o.pixel + 1;
    }
    return cells;
}

// The sum of a run of one row's pixels, laid over white, at 16 bits a channel.
class RowReader {
public:
    virtual ~RowReader() = default;
    virtual Channels Sum(const uchar* line, int begin, int end) const = 0;
};

// The 8-bit channels of 0x..RRGGBB pixels, summed and widened; four pixels at a time where
// the processor sums bytes in one instruction.
Channels SumOpaque(const QRgb* pixels, int begin, int end)
{
    uint64_t red = 0, green = 0, blue = 0;
    int x = begin;
#if defined(__SSE2__)
    const __m128i low = _mm_set1_epi32(0xFF), zero = _mm_setzero_si128();
    __m128i r = zero, g = zero, b = zero;
    for (; x + 4 <= end; x += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + x));
        b = _mm_add_epi64(b, _mm_sad_epu8(_mm_and_si128(p, low), zero));
        g = _mm_add_epi64(g, _mm_sad_epu8(_mm_and_si128(_mm_srli_epi32(p, 8), low), zero));
        r = _mm_add_epi64(r, _mm_sad_epu8(_mm_and_si128(_mm_srli_epi32(p, 16), low), zero));
    }
    const auto lanes = [](__m128i v) {
        return uint64_t(_mm_cvtsi128_si64(v)) + uint64_t(_mm_cvtsi128_si64(_mm_unpackhi_epi64(v, v)));
    };
    red = lanes(r), green = lanes(g), blue = lanes(b);
#endif
    for (; x < end; ++x) {
        red += qRed(pixels[x]);
        green += qGreen(pixels[x]);
        blue += qBlue(pixels[x]);
    }
    return {red * kWiden, green * kWiden, blue * kWiden};
}

// Four bytes a pixel, read as 0xAARRGGBB; in red-first formats (R, G, B, A in memory) red and
// blue trade places.
Channels InOrder(Channels channels, bool redFirst)
{
    if (redFirst) std::swap(channels[0], channels[2]);
    return channels;
}

// 0xAARRGGBB, or its red-first twin, not premultiplied: runs of opaque pixels are summed as
// such, and a see-through channel is looked up by its alpha and value.
class AlphaReader : public RowReader {
public:
    explicit AlphaReader(bool redFirst) : redFirst_(redFirst) {}
    Channels Sum(const uchar* line, int begin, int end) const override
    {
        const auto* pixels = reinterpret_cast<const QRgb*>(line);
        Channels sum{};
        for (int x = begin; x < end;) {
            int opaqueEnd = x;
            while (opaqueEnd < end && qAlpha(pixels[opaqueEnd]) == 255) ++opaqueEnd;
            AddWeighted(sum, SumOpaque(pixels, x, opaqueEnd), 1);
            for (x = opaqueEnd; x < end && qAlpha(pixels[x]) != 255; ++x) AddWeighted(sum, SeeThrough(pixels[x]), 1);
        }
        return InOrder(sum, redFirst_);
    }

private:
    bool redFirst_;

    static Channels SeeThrough(QRgb p)
    {
        static const OverWhiteTable table;
        const auto& row = table.values[static_cast<std::size_t>(qAlpha(p))];
        return {row[static_cast<std::size_t>(qRed(p))], row[static_cast<std::size_t>(qGreen(p))],
                row[static_cast<std::size_t>(qBlue(p))]};
    }

private:
    struct OverWhiteTable {
        std::array<std::array<uint16_t, 256>, 256> values;  // by alpha, then by channel
        OverWhiteTable()
        {
            for (uint64_t a = 0; a < 256; ++a)
                for (uint64_t c = 0; c < 256; ++c) values[a][c] = static_cast<uint16_t>(OverWhite(c * kWiden, a * kWiden));
        }
    };
};

// One byte a pixel (a palette, or grey levels): each of the 256 values is widened by Qt itself.
class ByteLookupReader : public RowReader {
public:
    explicit ByteLookupReader(const QImage& picture)
    {
        QImage values(256, 1, picture.format());
        values.setColorTable(picture.colorTable());
        for (int i = 0; i < 256; ++i) values.scanLine(0)[i] = static_cast<uchar>(i);
        const QImage wide = values.convertToFormat(QImage::Format_RGBA64);
        const auto* pixels = reinterpret_cast<const QRgba64*>(wide.constScanLine(0));
        for (std::size_t i = 0; i < 256; ++i) channels_[i] = OverWhite(pixels[i]);
    }

    Channels Sum(const uchar* line, int begin, int end) const override
    {
        Channels sum{};
        for (int x = begin; x < end; ++x) AddWeighted(sum, channels_[line[x]], 1);
        return sum;
    }

private:
    std::array<Channels, 256> channels_{};
};

// 16 bits a channel, not premultiplied; every other format is converted to this first.
class WideReader : public RowReader {
public:
    Channels Sum(const uchar* line, int begin, int end) const override
    {
        const auto* pixels = reinterpret_cast<const QRgba64*>(line);
        Channels sum{};
        for (int x = begin; x < end; ++x) AddWeighted(sum, OverWhite(pixels[x]), 1);
        return sum;
    }
};

bool ReadInPlace(QImage::Format format)
{
    switch (format) {
        case QImage::Format_ARGB32:
        case QImage::Format_RGBA8888:
        case QImage::Format_Indexed8:
        case QImage::Format_Grayscale8:
        case QImage::Format_RGBA64:
            return true;
        default:
            return false;
    }
}

std::unique_ptr<RowReader> ReaderFor(const QImage& picture)
{
    switch (picture.format()) {
        case QImage::Format_ARGB32:
        case QImage::Format_RGBA8888:
            return std::make_unique<AlphaReader>(picture.format() == QImage::Format_RGBA8888);
        case QImage::Format_Indexed8:
        case QImage::Format_Grayscale8:
            return std::make_unique<ByteLookupReader>(picture);
        default:
            return std::make_unique<WideReader>();
    }
}

// Rows top .. top + count - 1 of a picture read through Qt's conversion, at 16 bits a channel.
QImage WideBand(const QImage& picture, int top, int count)
{
    QImage band(picture.constScanLine(top), picture.width(), count, picture.bytesPerLine(), picture.format());
    band.setColorTable(picture.colorTable());
    return band.convertToFormat(QImage::Format_RGBA64);
}

CanvasRow SumRow(const RowReader& reader, const uchar* line, const std::array<CellColumns, kCanvasSize>& cells)
{
    CanvasRow row{};
    for (std::size_t x = 0; x < kCanvasSize; ++x) {
        AddWeighted(row[x], reader.Sum(line, cells[x].fullBegin, cells[x].fullEnd), kPixelUnits);
        for (const Overlap& o : cells[x].shared) AddWeighted(row[x], reader.Sum(line, o.pixel, o.pixel + 1), o.weight);
    }
    return row;
}

using CanvasSums = std::array<CanvasRow, kCanvasSize>;

// Where red, green and blue sit among the bytes of an opaque four-byte pixel.
using ByteOrder = std::array<std::size_t, 3>;

std::optional<ByteOrder> OpaqueByteOrder(QImage::Format format)
{
    constexpr bool kLittleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    switch (format) {
        case QImage::Format_RGB32:
            return kLittleEndian ? ByteOrder{2, 1, 0} : ByteOrder{1, 2, 3};
        case QImage::Format_RGBX8888:
            return ByteOrder{0, 1, 2};
        default:
            return std::nullopt;
    }
}

// A canvas row a run of picture rows weighs in, and how much.
struct RowWeight {
    std::size_t cell;
    uint64_t weight;
};

// How one picture is read: in place or through Qt's conversion, and which pixels weigh in which cells.
struct CanvasPass {
    const QImage& picture;
    bool inPlace;
    std::optional<ByteOrder> opaqueBytes;
    std::unique_ptr<RowReader> reader;
    std::array<CellColumns, kCanvasSize> columns;
    std::vector<Overlap> rows;

    explicit CanvasPass(const QImage& p)
        : picture(p),
          inPlace(ReadInPlace(p.format())),
          opaqueBytes(OpaqueByteOrder(p.format())),
          reader(opaqueBytes ? nullptr
                 : inPlace   ? ReaderFor(p)
                             : std::make_unique<WideReader>()),
          columns(ColumnsOfCells(p.width())),
          rows(Overlaps(p.height()))
    {
    }

    // Adds every row into `sums`; false when Qt cannot convert them.
    bool AddRows(CanvasSums& sums) const
    {
        if (opaqueBytes) {
            AddOpaqueRows(sums);
            return true;
        }
        const int end = picture.height();
        auto nextRow = rows.begin();
        for (int top = 0; top < end; top += kBandRows) {
            const int count = std::min(kBandRows, end - top);
            const QImage band = inPlace ? QImage() : WideBand(picture, top, count);
            if (!inPlace && band.isNull()) return false;
            for (int y = top; y < top + count; ++y) {
                const uchar* line = inPlace ? picture.constScanLine(y) : band.constScanLine(y - top);
                const CanvasRow rowSums = SumRow(*reader, line, columns);
                for (; nextRow != rows.end() && nextRow->pixel == y; ++nextRow)
                    for (std::size_t x = 0; x < kCanvasSize; ++x)
                        AddWeighted(sums[nextRow->cell][x], rowSums[x], nextRow->weight);
            }
        }
        return true;
    }

    // Opaque four-byte pixels: a run of rows lying wholly in one canvas row is added down its
    // columns, and the column sums weighed into the cells once for the run; a row that canvas
    // rows share is weighed into each of them on its own.
    void AddOpaqueRows(CanvasSums& sums) const
    {
        const std::size_t rowBytes = std::size_t(picture.width()) * 4;
        std::vector<uint16_t> columnSums(rowBytes);
        auto next = rows.begin();
        while (next != rows.end()) {
            const int first = next->pixel;
            std::vector<RowWeight> weights;
            for (; next != rows.end() && next->pixel == first; ++next) weights.push_back({next->cell, next->weight});
            int runEnd = first + 1;
            const bool whole = weights.size() == 1 && weights.front().weight == kPixelUnits;
            for (; whole && runEnd - first < kRowsAColumnSumHolds && next != rows.end() && next->pixel == runEnd &&
                   next->cell == weights.front().cell && next->weight == kPixelUnits;
                 ++next)
                ++runEnd;
            std::fill(columnSums.begin(), columnSums.end(), uint16_t{0});
            for (int y = first; y < runEnd; ++y) AddToColumnSums(columnSums.data(), picture.constScanLine(y), rowBytes);
            WeighColumns(columnSums, weights, sums);
        }
    }

    void WeighColumns(const std::vector<uint16_t>& columnSums, const std::vector<RowWeight>& weights, CanvasSums& sums) const
    {
        const ByteOrder& order = *opaqueBytes;
        CanvasRow row{};
        for (std::size_t x = 0; x < kCanvasSize; ++x) {
            const auto full = AddUpPixels(columnSums.data(), std::size_t(columns[x].fullBegin), std::size_t(columns[x].fullEnd));
            for (std::size_t c = 0; c < 3; ++c) row[x][c] = kPixelUnits * uint64_t{full[order[c]]};
            for (const Overlap& o : columns[x].shared) {
                const uint16_t* pixel = columnSums.data() + std::size_t(o.pixel) * 4;
                for (std::size_t c = 0; c < 3; ++c) row[x][c] += o.weight * pixel[order[c]];
            }
        }
        for (const RowWeight& w : weights)
            for (std::size_t x = 0; x < kCanvasSize; ++x) AddWeighted(sums[w.cell][x], row[x], w.weight * kWiden);
    }
};

uint32_t ToColour(const Channels& sum, uint64_t totalWeight)
{
    const uint64_t denominator = totalWeight * kFull;
    uint32_t colour = 0;
    for (std::size_t c = 0; c < 3; ++c)
        colour |= static_cast<uint32_t>((sum[c] * 255 + denominator / 2) / denominator) << (8 * c);
    return colour;
}

}  // namespace

// The loader makes the display picture on another core meanwhile, so one thread sums the canvas.
ColourGrid CanvasFromImage(const QImage& picture)
{
    if (picture.isNull()) throw PictureError(Refusal::Damaged, "no picture");
    CanvasSums sums{};
    if (!CanvasPass(picture).AddRows(sums)) throw PictureError(Refusal::TooLarge, "picture too large");

    ColourGrid grid;
    const uint64_t totalWeight = static_cast<uint64_t>(picture.width()) * static_cast<uint64_t>(picture.height());
    for (std::size_t y = 0; y < kCanvasSize; ++y)
        for (std::size_t x = 0; x < kCanvasSize; ++x)
            grid.Set(static_cast<int>(x), static_cast<int>(y), ToColour(sums[y][x], totalWeight));
    return grid;
}

}  // namespace kestrova
