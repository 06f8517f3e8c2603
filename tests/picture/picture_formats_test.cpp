// SPDX-License-Identifier: GPL-3.0-or-later
// The formats beyond Qt's own: TGA of every kind, PNG and WebP turned by their EXIF
// orientation, and HEIF, AVIF and SVG files made to hurt, each refused within the bounds.

#include "picture/picture_canvas.h"
#include "picture/picture_decoder.h"
#include "picture/picture_error.h"
#include "picture/picture_loader.h"
#include "tests/picture/picture_fixture.h"
#include "tests/support/big_endian.h"
#include "tests/support/heif_bytes.h"

#include <QTransform>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

namespace kestrova::testing {
namespace {

QByteArray Little16(int value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian<quint16>(static_cast<quint16>(value), bytes.data());
    return bytes;
}

// Bottom row first, as TGA stores it unless told otherwise.
QByteArray TgaHeader(int type, int depth, const QImage& picture, int mapLength = 0)
{
    // Bytes left zero give an empty id field and a zero descriptor, which keeps the origin at the
    // bottom left. A colour map, when given, starts at entry 0 with 24-bit entries.
    QByteArray header(18, '\0');
    header[1] = static_cast<char>(mapLength > 0 ? 1 : 0);
    header[2] = static_cast<char>(type);
    header.replace(5, 2, Little16(mapLength));
    header[7] = static_cast<char>(mapLength > 0 ? 24 : 0);
    header.replace(12, 2, Little16(picture.width()));
    header.replace(14, 2, Little16(picture.height()));
    header[16] = static_cast<char>(depth);
    return header;
}

QByteArray Bgr(QRgb pixel)
{
    // TGA stores true-colour pixels blue first, and the pixel's alpha is dropped.
    const char bytes[] = {char(qBlue(pixel)), char(qGreen(pixel)), char(qRed(pixel))};
    return QByteArray(bytes, 3);
}

// Each pixel's bytes, bottom row first.
QByteArray TgaPixels(const QImage& picture, const std::function<QByteArray(QRgb)>& bytesOf)
{
    QByteArray pixels;
    for (int y = picture.height() - 1; y >= 0; --y)
        for (int x = 0; x < picture.width(); ++x) pixels += bytesOf(picture.pixel(x, y));
    return pixels;
}

// Runs of equal pixels as run packets, the rest as raw packets of one.
QByteArray TgaRuns(const QImage& picture)
{
    QByteArray runs;
    for (int y = picture.height() - 1; y >= 0; --y)
        for (int x = 0; x < picture.width();) {
            // Each run stops at the end of its row or at 128 pixels, the most one packet can
            // count.
            int length = 1;
            while (x + length < picture.width() && length < 128 && picture.pixel(x + length, y) == picture.pixel(x, y)) ++length;
            // A run packet's header is 0x80 plus one less than its length, so three equal pixels
            // become 0x82 followed by one BGR triple. A lone pixel gets header 0, a raw packet
            // holding one pixel.
            runs += char(length > 1 ? 0x80 | (length - 1) : 0) + Bgr(picture.pixel(x, y));
            x += length;
        }
    return runs;
}

QImage Blocks()
{
    // Red splits at x 6, green steps by 30 per row, and blue steps every three columns through 0,
    // 60, 120 and 180, so each row is four runs of three equal pixels.
    QImage picture(12, 7, QImage::Format_RGB32);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 12; ++x) picture.setPixel(x, y, qRgb(x < 6 ? 200 : 30, y * 30, (x / 3) * 60));
    return picture;
}

// An empty suffix leaves the decoder to tell the format from the bytes alone.
ColourGrid CanvasOf(const QByteArray& bytes, const QString& suffix = {}) { return CanvasFromImage(DecodePicture(bytes, suffix)); }

TEST(TgaPictures, EveryKindReadsAsThePictureItHolds)
{
    const QImage picture = Blocks();
    // Going through grey and back gives an RGB32 picture with three equal channels, so its red
    // byte alone is the grey level.
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
    QByteArray palette;
    // The mapped case is compared with this indexed picture rather than with Blocks, since
    // threshold dithering to a palette may change colours.
    QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    for (QRgb colour : indexed.colorTable()) palette += Bgr(colour);
    QByteArray indexes;
    // Only width bytes are taken from each scan line, which drops any padding at the end of Qt's
    // rows, and rows go bottom first to match the header.
    for (int y = indexed.height() - 1; y >= 0; --y)
        indexes += QByteArray(reinterpret_cast<const char*>(indexed.constScanLine(y)), indexed.width());

    const ColourGrid expected = CanvasFromImage(picture);
    // Types 2, 10, 1 and 3 are TGA's uncompressed true colour, run-length true colour,
    // colour-mapped and grey images.
    EXPECT_EQ(CanvasOf(TgaHeader(2, 24, picture) + TgaPixels(picture, Bgr), QStringLiteral("tga")), expected) << "true colour";
    EXPECT_EQ(CanvasOf(TgaHeader(2, 24, picture) + TgaPixels(picture, Bgr)), expected) << "without its name";
    EXPECT_EQ(CanvasOf(TgaHeader(10, 24, picture) + TgaRuns(picture), QStringLiteral("tga")), expected) << "run-length coded";
    EXPECT_EQ(
        CanvasOf(TgaHeader(1, 8, indexed, static_cast<int>(indexed.colorCount())) + palette + indexes, QStringLiteral("tga")),
        CanvasFromImage(indexed))
        << "colour mapped";
    EXPECT_EQ(CanvasOf(TgaHeader(3, 8, grey) + TgaPixels(grey, [](QRgb p) { return QByteArray(1, char(qRed(p))); }),
                       QStringLiteral("tga")),
              CanvasFromImage(grey))
        << "grey";
}

TEST(TgaPictures, RealIconsAndCursorsStillReadAsSuch)
{
    // The ICO bytes must decode to the icon whether or not the suffix names them.
    const QImage icon = Colours({16, 16}, 3);
    EXPECT_EQ(CanvasOf(Encoded(icon, "ico")), CanvasFromImage(icon));
    EXPECT_EQ(CanvasOf(Encoded(icon, "ico"), QStringLiteral("ico")), CanvasFromImage(icon));
}

// EXIF data holding one entry, the orientation.
QByteArray Exif(int orientation)
{
    // A big-endian TIFF header whose first directory sits at offset 8, right after the header. The
    // entry's value field holds the orientation in its second byte, and a zero next-directory
    // offset ends the chain.
    return QByteArray("MM\0*", 4) + Big32(8) + QByteArray("\0\x01\x01\x12\0\x03\0\0\0\x01", 10) + char(0) + char(orientation) +
           QByteArray(2, '\0') + Big32(0);
}

QByteArray PngWithExif(const QImage& stored, int orientation)
{
    const QByteArray png = Encoded(stored, "png");
    // The 8-byte PNG signature and the 25-byte IHDR chunk (length, type, 13 data bytes, CRC) come
    // first, so the EXIF chunk goes straight after them.
    constexpr int kAfterHeader = 8 + 25;
    return png.left(kAfterHeader) + PngChunk("eXIf", Exif(orientation)) + png.mid(kAfterHeader);
}

QByteArray RiffChunk(const char* type, const QByteArray& data)
{
    QByteArray size(4, '\0');
    qToLittleEndian<quint32>(static_cast<quint32>(data.size()), size.data());
    // The size counts the data only, and odd-sized data gets one zero pad byte, so 5 bytes of data
    // make a 14-byte chunk.
    return QByteArray(type, 4) + size + data + (data.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}

// A lossless WebP in the extended layout, which carries EXIF data.
QByteArray WebpWithExif(const QImage& stored, int orientation)
{
    const QByteArray simple = Encoded(stored, "webp", 100);
    QByteArray features(10, '\0');
    features[0] = 0x08;  // EXIF present
    qToLittleEndian<quint32>(static_cast<quint32>(stored.width() - 1), features.data() + 4);
    qToLittleEndian<quint32>(static_cast<quint32>(stored.height() - 1), features.data() + 7);
    // mid(12) drops the simple file's 12-byte RIFF header and keeps its image chunk, which is
    // placed between the VP8X chunk and the EXIF chunk.
    const QByteArray chunks = RiffChunk("VP8X", features.left(10)) + simple.mid(12) + RiffChunk("EXIF", Exif(orientation));
    QByteArray size(4, '\0');
    qToLittleEndian<quint32>(static_cast<quint32>(4 + chunks.size()), size.data());
    return "RIFF" + size + "WEBP" + chunks;
}

// How a camera held each of the eight ways stores the upright picture.
QImage Stored(const QImage& upright, int orientation)
{
    const auto turned = [&](int degrees) { return upright.transformed(QTransform().rotate(degrees)); };
    switch (orientation) {
        case 2:
            return upright.mirrored(true, false);
        case 3:
            return upright.mirrored(true, true);
        case 4:
            return upright.mirrored(false, true);
        // Orientations 5 to 8 involve a quarter turn, so the 5 x 3 test picture is stored as 3 x 5
        // and must come back with its sides swapped.
        case 5:
            return turned(90).mirrored(true, false);
        case 6:
            return turned(270);
        case 7:
            return turned(90).mirrored(false, true);
        case 8:
            return turned(90);
        // Orientation 1, and any value outside 2 to 8, stores the picture as it is.
        default:
            return upright;
    }
}

TEST(OrientedPictures, EightWaysOfStoringOnePngOrWebpComeOutUpright)
{
    const QImage upright = Colours({5, 3}, 9);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QImage stored = Stored(upright, orientation);
        // Exact equality with the upright picture needs every pixel kept, and converting to RGB32
        // first keeps the pixel format out of the comparison.
        EXPECT_EQ(DecodePicture(PngWithExif(stored, orientation), {}).convertToFormat(QImage::Format_RGB32), upright)
            << "PNG " << orientation;
        EXPECT_EQ(DecodePicture(WebpWithExif(stored, orientation), {}).convertToFormat(QImage::Format_RGB32), upright)
            << "WebP " << orientation;
    }
}

// meadow.heic with every image spatial extent in it said to be width x height.
QByteArray HeicClaiming(quint32 width, quint32 height)
{
    QByteArray heic = FileBytes(CommittedPicture("meadow.heic"));
    // After its type, each ispe box carries four bytes of version and flags, then width and height
    // as big-endian 32-bit values at 8 and 12 bytes past the type. The search resumes one byte
    // after each match.
    for (qsizetype extents = heic.indexOf("ispe"); extents >= 0; extents = heic.indexOf("ispe", extents + 1)) {
        heic.replace(extents + 8, 4, Big32(width));
        heic.replace(extents + 12, 4, Big32(height));
    }
    return heic;
}

// Ten generations of ten uses each: a billion squares, if anything drew them all.
QByteArray SvgOfABillionSquares()
{
    QByteArray svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="10" height="10"><defs>)"
        R"(<g id="g0"><rect width="1" height="1"/></g>)";
    // Level k holds ten uses of level k-1, so g9 expands to ten to the ninth rectangles, which the
    // final use draws once.
    for (int level = 1; level <= 9; ++level) {
        svg += "<g id=\"g" + QByteArray::number(level) + "\">";
        for (int copy = 0; copy < 10; ++copy) svg += "<use xlink:href=\"#g" + QByteArray::number(level - 1) + "\"/>";
        svg += "</g>";
    }
    return svg + R"(</defs><use xlink:href="#g9"/></svg>)";
}

TEST(HostileFormats, AreRefusedWithinTheBounds)
{
    const QByteArray heic = FileBytes(CommittedPicture("meadow.heic"));
    const QByteArray avif = FileBytes(CommittedPicture("meadow.avif"));
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    PictureLoader loader;
    for (
        const Case& c :
        {Case{"HEIC of 100000 x 100000", HeicClaiming(100000, 100000)}, Case{"HEIC of 30000 x 30000", HeicClaiming(30000, 30000)},
         Case{"HEIC cut in half", heic.left(heic.size() / 2)}, Case{"HEIC cut short", heic.left(heic.size() - 16)},
         Case{"AVIF cut in half", avif.left(avif.size() / 2)}, Case{"HEIF of 5000 items", HeifOfManyItems(5000)},
         Case{"SVG of a billion squares", SvgOfABillionSquares()},
         Case{
             "SVG naming a file",
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"><image href="file:///etc/hostname" width="9" height="9"/></svg>)"},
         Case{
             "SVG naming an address",
             R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"><rect fill="url(http://example.com/p.svg#x)" width="9" height="9"/></svg>)svg"}}) {
        // Each case must throw PictureError; any other exception or a normal return fails it, and
        // the failure message names the case.
        EXPECT_THROW(loader.Load(DataSource(c.bytes), {64, 64}), PictureError) << c.name;
    }
    // One loader served every case, so this shows it still reads the untouched HEIC after all the
    // refusals.
    EXPECT_NO_THROW(loader.Load(DataSource(heic), {64, 64})) << "and the game goes on";
}

}  // namespace
}  // namespace kestrova::testing
