// SPDX-License-Identifier: GPL-3.0-or-later
// The intake as the game uses it: every picture through a loader process, refused for what
// it is, never for how it is named, and shown from a small copy.

#include "picture/picture_loader.h"
#include "picture/display_picture.h"
#include "picture/picture_canvas.h"
#include "picture/picture_decoder.h"
#include "picture/picture_error.h"
#include "picture/svg_decoder.h"
#include "tests/picture/picture_fixture.h"

#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrova::testing {
namespace {

class PictureLoaderTest : public ::testing::Test {
protected:
    void ExpectRefused(const PictureSource& source, const char* why)
    {
        try {
            loader.Load(source, {});
            ADD_FAILURE() << source.path.constData() << " was read";
        } catch (const PictureError& error) {
            EXPECT_NE(std::string(error.what()).find(why), std::string::npos) << error.what();
        }
    }

    PictureLoader loader;
    PictureFolder folder;
};

TEST_F(PictureLoaderTest, MakesTheCanvasTheDecoderMakes)
{
    const QString path = CommittedPicture("spots.png");
    const ColourGrid inProcess = CanvasFromImage(DecodePicture(FileBytes(path), {}));
    const LoadedPicture loaded = loader.Load(FileSource(path), {});
    EXPECT_EQ(loaded.canvas, inProcess);
    EXPECT_GT(loaded.loaderPeakKilobytes, 0u) << "the loader reads its own peak memory within its walls";
    EXPECT_EQ(loader.Load(DataSource(FileBytes(path)), {}).canvas, inProcess) << "the same picture as bytes";
}

TEST_F(PictureLoaderTest, RefusesWhatIsNotARegularFile)
{
    ExpectRefused(FileSource(folder.Path(QStringLiteral("missing.png"))), "no such file");
    ExpectRefused(FileSource(folder.Path({})), "not a regular file");
    const QString fifo = folder.Path(QStringLiteral("pipe.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ExpectRefused(FileSource(fifo), "not a regular file");  // and does not wait for a writer
    ExpectRefused(FileSource(QStringLiteral("/dev/zero")), "not a regular file");
    ExpectRefused(FileSource(folder.Write(QStringLiteral("empty.png"), {})), "empty file");
    ExpectRefused(DataSource({}), "empty");
}

// A name swapped between a picture and a FIFO while the drops go on: each drop reads
// whatever the name held when it was opened, and none waits for a writer.
TEST_F(PictureLoaderTest, ANameSwappedToAFifoCannotBlock)
{
    const QString picture = folder.Write(QStringLiteral("real.png"), FileBytes(CommittedPicture("spots.png")));
    const QString fifo = folder.Path(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString name = folder.Path(QStringLiteral("swapped.png"));
    for (int round = 0; round < 6; ++round) {
        ASSERT_TRUE(QFile::remove(name) || round == 0);
        ASSERT_TRUE(QFile::link(round % 2 ? fifo : picture, name));
        if (round % 2) ExpectRefused(FileSource(name), "not a regular file");
        else EXPECT_NO_THROW(loader.Load(FileSource(name), {}));
    }
}

TEST_F(PictureLoaderTest, ReadsAFileWhoseNameIsNotUtf8)
{
    const QByteArray latin1Name = QFile::encodeName(folder.Path(QStringLiteral("caf"))) + "\xe9.png";
    const QByteArray bytes = FileBytes(CommittedPicture("spots.png"));
    FILE* file = std::fopen(latin1Name.constData(), "wb");  // the name's bytes exactly as they are
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file);
    std::fclose(file);

    EXPECT_NO_THROW(loader.Load(PictureSource{latin1Name, {}, QStringLiteral("png"), {}}, {}));
    const QUrl url = QUrl::fromEncoded("file://" + latin1Name.toPercentEncoding("/"));
    EXPECT_EQ(FileSource(url).path, latin1Name);
    EXPECT_NO_THROW(loader.Load(FileSource(url), {}));
    EXPECT_EQ(FileNameOf(latin1Name), QStringLiteral("café.png"));
    EXPECT_EQ(HorseNameFromFile(latin1Name), QStringLiteral("caf?"));
    ::unlink(latin1Name.constData());  // a name Qt cannot hold is one its folder cannot remove
}

TEST(HorseNameFromFile, FileNameWithoutFolderAndExtensionCutToEighteenBytes)
{
    struct Case {
        const char* path;
        const char* name;
    };
    for (const Case& c : {Case{"pictures/horse.bmp", "horse"}, Case{"a.b.jpg", "a.b"}, Case{"x.y/README", "README"},
                          Case{"gates/一二三四五六七八九十十一十二.png", "一二三四五六七八九"}})
        EXPECT_EQ(HorseNameFromFile(QByteArray(c.path)), QString::fromUtf8(c.name)) << c.path;
}

TEST_F(PictureLoaderTest, DisplayPictureFitsTheBoxAndIsNeverGrown)
{
    const QString large = folder.Write(QStringLiteral("large.png"), Encoded(Colours({2000, 900}), "png"));
    EXPECT_EQ(loader.Load(FileSource(large), {262, 258}).display.size(), QSize(262, 258));
    EXPECT_EQ(loader.Load(FileSource(large), {2000, 2000}).display.size(), QSize(512, 512)) << "the largest display side";
    EXPECT_EQ(loader.Load(FileSource(CommittedPicture("spots.png")), {262, 258}).display.size(), QSize(24, 20));
    EXPECT_TRUE(loader.Load(FileSource(large), {}).display.isNull());
}

// What shows of a picture is what its horse is made of: the picture over white.
TEST_F(PictureLoaderTest, ATransparentPictureShowsOverWhite)
{
    QImage seeThrough(40, 40, QImage::Format_ARGB32);
    seeThrough.fill(qRgba(0, 160, 0, 0));
    for (int y = 20; y < 40; ++y)
        for (int x = 0; x < 40; ++x) seeThrough.setPixel(x, y, qRgba(255, 0, 0, 128));
    const LoadedPicture loaded = loader.Load(DataSource(Encoded(seeThrough, "png")), {20, 20});
    EXPECT_FALSE(loaded.display.hasAlphaChannel());
    EXPECT_EQ(loaded.display.pixel(5, 2), qRgb(255, 255, 255));
    EXPECT_EQ(loaded.display.pixel(5, 17), qRgb(255, 127, 127));
    EXPECT_EQ(loaded.canvas.At(3, 3), 0x00FFFFFFu) << "the horse was always made over white";
}

// A 16-pixel icon, its left half black: drawn again at the gate's size, its edge stays one pixel
// wide, while its canvas is the one its own size gives.
TEST_F(PictureLoaderTest, AVectorPictureIsDrawnAtTheSizeItIsShown)
{
    const QByteArray icon = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)"
                            R"(<rect width="8" height="16" fill="black"/></svg>)";
    const LoadedPicture loaded = loader.Load(DataSource(icon, QStringLiteral("svg")), {131, 129});
    ASSERT_EQ(loaded.display.size(), QSize(131, 129));
    int grey = 0;
    for (int x = 0; x < 131; ++x) {
        const int level = qGray(loaded.display.pixel(x, 60));
        grey += level > 16 && level < 240;
    }
    EXPECT_LE(grey, 1);
    EXPECT_EQ(loaded.canvas, CanvasFromImage(RenderSvg(icon)));
}

// A large picture is shrunk by a whole factor first, a picture that Qt would convert whole a band
// at a time: what shows is Qt's scaling but for rounding, whatever the format.
TEST(DisplayPicture, ShrinksAnyFormatAsQtScalesIt)
{
    QImage gradient(1100, 1030, QImage::Format_ARGB32);
    for (int y = 0; y < gradient.height(); ++y)
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, y, qRgba(x * 255 / 1100, y * 255 / 1030, (x + y) * 255 / 2130, 128 + x * 127 / 1100));
    for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGBA64, QImage::Format_RGB888, QImage::Format_RGB32,
                                        QImage::Format_ARGB32_Premultiplied}) {
        const QImage picture = gradient.convertToFormat(format);
        const QImage shown = DisplayPicture(picture, {262, 258});
        ASSERT_EQ(shown.size(), QSize(262, 258)) << format;
        // Qt's scaling of a format it reads as it is (of 16-bit pictures with alpha, Qt 6.4's own is wrong).
        const QImage byQt =
            picture.convertToFormat(shown.format()).scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int worst = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y), b = byQt.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        EXPECT_LE(worst, 3) << format;
    }
}

}  // namespace
}  // namespace kestrova::testing
