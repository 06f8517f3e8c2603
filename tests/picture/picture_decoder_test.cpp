// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding in the calling process, as the loader does it: by content, upright, bounded, and
// never taking a cut-off file for a whole one.

#include "picture/picture_decoder.h"
#include "picture/heif_derived_size.h"
#include "picture/picture_canvas.h"
#include "picture/picture_error.h"
#include "tests/picture/picture_fixture.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

#include <libheif/heif.h>

#include <gtest/gtest.h>

namespace kestrova::testing {
namespace {

void ExpectRefused(const QByteArray& bytes, const char* why, const QString& suffix = {})
{
    try {
        DecodePicture(bytes, suffix);
        ADD_FAILURE() << "was decoded; expected \"" << why << "\"";
    } catch (const PictureError& error) {
        EXPECT_NE(std::string(error.what()).find(why), std::string::npos) << error.what();
    }
}

// A 4 x 2 bitmap of two palette colours whose pixels are run-length codes.
QByteArray RunLengthBmp(bool fourBit, const QByteArray& codes)
{
    constexpr int kPaletteBytes = 2 * 4;
    QByteArray bytes(54 + kPaletteBytes, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    qToLittleEndian<quint32>(54 + kPaletteBytes, bytes.data() + 10);
    qToLittleEndian<quint32>(40, bytes.data() + 14);
    qToLittleEndian<qint32>(4, bytes.data() + 18);
    qToLittleEndian<qint32>(2, bytes.data() + 22);
    qToLittleEndian<quint16>(1, bytes.data() + 26);
    qToLittleEndian<quint16>(fourBit ? 4 : 8, bytes.data() + 28);
    qToLittleEndian<quint32>(fourBit ? 2 : 1, bytes.data() + 30);
    qToLittleEndian<quint32>(2, bytes.data() + 46);
    qToLittleEndian<quint32>(0x00FF0000, bytes.data() + 58);  // colour 1: red
    return bytes + codes;
}

TEST(DecodePicture, RefusesEmptyFilesAndOtherData)
{
    ExpectRefused({}, "empty file");
    ExpectRefused("no picture here\n", "not a picture");
    ExpectRefused(QByteArray("\x89PNG\r\n\x1a\n and nothing more"), "cannot decode");
}

TEST(DecodePicture, RefusesCutOffPictures)
{
    for (const char* name : {"spots.png", "夕暮れの丘.jpg", "tiles.bmp", "stripes.gif"}) {
        const QByteArray whole = FileBytes(CommittedPicture(name));
        for (qsizetype keep : {whole.size() / 2, whole.size() - 16})
            EXPECT_THROW(DecodePicture(whole.left(keep), {}), PictureError) << name << " cut to " << keep;
    }
}

TEST(DecodePicture, RefusesCutOffRunLengthBitmapsAndReadsWholeOnes)
{
    for (bool fourBit : {false, true}) {
        const QByteArray runs =
            fourBit ? QByteArray("\x04\x11\x00\x00\x04\x00\x00\x00", 8) : QByteArray("\x04\x01\x00\x00\x04\x00\x00\x00", 8);
        const QImage whole = DecodePicture(RunLengthBmp(fourBit, runs + QByteArray("\x00\x01", 2)), {});
        EXPECT_EQ(whole.size(), QSize(4, 2)) << fourBit;
        EXPECT_EQ(whole.pixel(0, 1), qRgb(255, 0, 0)) << "the bottom row comes first";
        for (qsizetype keep : {2, 4, 6}) ExpectRefused(RunLengthBmp(fourBit, runs.left(keep)), "truncated");
    }
}

TEST(DecodePicture, RefusesAnXbmWhoseBitsAreMissing)
{
    ExpectRefused("#define big_width 5000\n#define big_height 6000\nstatic char big_bits[] = { 0x00 };\n", "truncated", "xbm");
    const QImage small = DecodePicture("#define s_width 8\n#define s_height 2\nstatic char s_bits[] = { 0x0f, 0xf0 };\n", "xbm");
    EXPECT_EQ(small.size(), QSize(8, 2));
}

// A small JPEG whose frame header claims width x height; its data stay those of 16 x 16.
QByteArray JpegClaiming(quint16 width, quint16 height)
{
    QByteArray bytes = Encoded(Colours({16, 16}), "jpeg", 90);
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    qToBigEndian(height, bytes.data() + frame + 5);
    qToBigEndian(width, bytes.data() + frame + 7);
    return bytes;
}

// Each header claims one row more than its format's limit: refused on the header alone.
TEST(DecodePicture, RefusesHugePicturesBeforeDecoding)
{
    ExpectRefused(PngClaiming(30000, 30000), "too large");
    ExpectRefused(PngClaiming(8192, 8193), "too large");
    ExpectRefused(JpegClaiming(16384, 16385), "too large");
    ExpectRefused(BoundlessBmp(), "truncated");
}

TEST(DecodePicture, ReadsByContentWhateverTheSuffix)
{
    EXPECT_EQ(DecodePicture(FileBytes(CommittedPicture("spots.png")), QStringLiteral("jpg")).size(), QSize(24, 20));
}

// Stored 6 x 2 with a blue top-left pixel and the EXIF orientation "rotate 90 degrees clockwise".
TEST(DecodePicture, TurnsThePictureUpright)
{
    const QImage picture = DecodePicture(FileBytes(CommittedPicture("upright.jpg")), {});
    ASSERT_EQ(picture.size(), QSize(2, 6));
    EXPECT_GT(qBlue(picture.pixel(1, 0)), 200);
    EXPECT_GT(qRed(picture.pixel(0, 0)), 200);
}

// 4.4 million pixels decode at half size; the odd last column and row are left out.
TEST(DecodePicture, DecodesALargeJpegAtReducedSizeTheSameWayEveryTime)
{
    QImage large(2601, 1701, QImage::Format_RGB32);
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); ++x) large.setPixel(x, y, qRgb(x * 255 / 2600, y * 255 / 1700, (x + y) % 200));
    const QByteArray bytes = Encoded(large, "jpeg", 90);

    const QImage reduced = DecodePicture(bytes, {});
    EXPECT_EQ(reduced.size(), QSize(1300, 850));
    const ColourGrid canvas = CanvasFromImage(reduced);
    EXPECT_EQ(CanvasFromImage(DecodePicture(bytes, {})), canvas);

    QImage full;
    ASSERT_TRUE(full.loadFromData(bytes));
    const ColourGrid fullCanvas = CanvasFromImage(full);
    for (std::size_t i = 0; i < canvas.colours.size(); ++i)
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(int(canvas.colours[i] >> shift & 0xFF), int(fullCanvas.colours[i] >> shift & 0xFF), 4) << i;
}

// A grid's planes are interleaved by the intake itself, on every core: each pixel must be the
// one libheif's own conversion of the whole picture gives.
TEST(DecodePicture, MakesAHeifGridOfTheVeryPixelsLibheifMakes)
{
    const QByteArray file = FileBytes(CommittedPicture("meadow.heic"));
    ASSERT_TRUE(PrimaryIsGrid(file));
    heif_context* context = heif_context_alloc();
    heif_image_handle* handle = nullptr;
    heif_image* image = nullptr;
    ASSERT_EQ(heif_context_read_from_memory_without_copy(context, file.constData(), std::size_t(file.size()), nullptr).code,
              heif_error_Ok);
    ASSERT_EQ(heif_context_get_primary_image_handle(context, &handle).code, heif_error_Ok);
    ASSERT_EQ(heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr).code, heif_error_Ok);
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
    const QImage libheifs(plane, heif_image_get_width(image, heif_channel_interleaved),
                          heif_image_get_height(image, heif_channel_interleaved), stride, QImage::Format_RGBX8888);
    const QImage ours = DecodePicture(file, {});
    EXPECT_EQ(ours.format(), QImage::Format_RGBX8888);
    EXPECT_EQ(ours, libheifs);
    heif_image_release(image);
    heif_image_handle_release(handle);
    heif_context_free(context);
}

// Qt's reader, asked as the game asked it before it decoded colour JPEGs itself.
QImage ReadByQt(const QByteArray& bytes)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoTransform(true);
    reader.setQuality(100);
    const QSize stored = reader.size();
    if (const int divisor = JpegDecodeDivisor(stored); divisor > 1) {
        reader.setClipRect(QRect(0, 0, stored.width() - stored.width() % divisor, stored.height() - stored.height() % divisor));
        reader.setScaledSize(QSize(stored.width() / divisor, stored.height() / divisor));
    }
    return reader.read();
}

QByteArray ProgressiveJpeg(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(true);
    writer.write(picture);
    return bytes;
}

// Colour JPEGs are decoded by libjpeg straight into 32-bit pixels: each must be the one Qt's
// reader gives, for every kind of JPEG, reduced (here to a row one pixel narrower than libjpeg's)
// and turned upright; grey ones are still Qt's.
TEST(DecodePicture, MakesAJpegOfTheVeryPixelsQtsReaderMakes)
{
    QImage photo(2601, 1703, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x % 256, y * 255 / 1702, (x * 7 + y * 13) % 256));
    const QImage small = photo.copy(0, 0, 301, 203);
    struct Case {
        const char* kind;
        QByteArray bytes;
    };
    for (const Case& c : {Case{"baseline", Encoded(small, "jpeg", 90)}, Case{"progressive", ProgressiveJpeg(small)},
                          Case{"reduced", Encoded(photo, "jpeg", 90)},
                          Case{"grey", Encoded(small.convertToFormat(QImage::Format_Grayscale8), "jpeg", 90)},
                          Case{"upright", FileBytes(CommittedPicture("upright.jpg"))}}) {
        const QImage qts = ReadByQt(c.bytes);
        ASSERT_FALSE(qts.isNull()) << c.kind;
        EXPECT_EQ(DecodePicture(c.bytes, {}), qts) << c.kind;
    }
}

TEST(JpegDecodeDivisor, DependsOnTheStoredSizeOnly)
{
    struct Case {
        QSize stored;
        int divisor;
    };
    for (const Case& c : {Case{{640, 480}, 1}, Case{{2048, 2048}, 1}, Case{{2049, 2048}, 2}, Case{{4000, 3000}, 2},
                          Case{{8000, 6000}, 4}, Case{{30000, 30000}, 8}, Case{{65535, 100}, 2}, Case{{65535, 63}, 1}})
        EXPECT_EQ(JpegDecodeDivisor(c.stored), c.divisor) << c.stored.width() << "x" << c.stored.height();
}

}  // namespace
}  // namespace kestrova::testing
