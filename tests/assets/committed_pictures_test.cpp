// SPDX-License-Identifier: GPL-3.0-or-later
// Sizes and colours the race drawing relies on, checked on the pictures the game carries.

#include "assets/asset_pictures.h"

#include <QFile>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The track colour of each surface, indexed like dirt: 0 turf, 1 dirt.
const QRgb kTrack[2] = {qRgb(0, 128, 0), qRgb(128, 128, 64)};

QImage load(const QString& path)
{
    // An unreadable picture is reported but still returned null, so the checks after it fail too.
    const QImage picture(path);
    EXPECT_FALSE(picture.isNull()) << path.toStdString();
    return picture;
}

QSet<QRgb> coloursOf(const QImage& picture)
{
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        // Alpha is forced opaque, so colours compare by RGB alone.
        for (int x = 0; x < picture.width(); ++x) colours.insert(picture.pixel(x, y) | 0xff000000u);
    }
    return colours;
}

// The colour type byte of a PNG's header: 2 truecolour without alpha, 3 palette.
int pngColourType(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    // A PNG's 8-byte signature, the chunk length and the "IHDR" tag fill bytes 0 to 15; width and
    // height take 16 to 23, bit depth byte 24, colour type byte 25. A short or unreadable file
    // gives -1.
    const QByteArray header = file.read(26);
    return header.size() == 26 ? static_cast<unsigned char>(header[25]) : -1;
}

}  // namespace

TEST(CommittedPictures, RacePicturesHaveTheirSizesAndAre24Bit)
{
    struct Case {
        QString (*path)(int);
        QSize size;
    };
    // The sprite sheet's 240 by 256 is five 48-pixel cells across and eight 32-pixel rows down,
    // matching cells 0 to 4 and the sprite size.
    const Case cases[] = {{picBabaPath, {85, 47}}, {picSakuPath, {64, 24}}, {picGoalPath, {32, 24}}, {picUmaAllPath, {240, 256}}};
    for (const Case& c : cases) {
        for (int s = 0; s <= 1; ++s) {
            const QImage picture = load(c.path(s));
            EXPECT_EQ(picture.size(), c.size) << c.path(s).toStdString();
            EXPECT_EQ(pngColourType(c.path(s)), 2) << c.path(s).toStdString();
        }
    }
}

TEST(CommittedPictures, SurfaceIsExactlyTheTrackColour)
{
    // Erasing a runner paints the track colour, so the surface picture may hold no other colour.
    for (int s = 0; s <= 1; ++s) EXPECT_EQ(coloursOf(load(picBabaPath(s))), QSet<QRgb>{kTrack[s]}) << "surface " << s;
}

// The rail row meets the plain track below it, so the tiles' bottom row is the track colour.
TEST(CommittedPictures, RailAndGoalRowsEndInTheTrackColour)
{
    for (int s = 0; s <= 1; ++s) {
        for (const QString& path : {picSakuPath(s), picGoalPath(s)}) {
            const QImage picture = load(path);
            const QImage bottom = picture.copy(0, picture.height() - 1, picture.width(), 1);
            // Only the last pixel row is checked.
            EXPECT_EQ(coloursOf(bottom), QSet<QRgb>{kTrack[s]}) << path.toStdString();
        }
    }
}

TEST(CommittedPictures, PlaceholdersAreGreyTextOnWhiteInSixteenColours)
{
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(::testing::Message() << "scale " << scale);
        // Scale 1 and 2 pictures must both be 127 by 125 times the scale, paletted, and of at most
        // 16 colours.
        const QString path = gatePlaceholderPath(scale);
        const QImage picture = load(path);
        EXPECT_EQ(picture.size(), QSize(127, 125) * scale);
        EXPECT_EQ(picture.devicePixelRatio(), scale) << "Qt loads a @2x picture at ratio 2";
        EXPECT_EQ(pngColourType(path), 3);
        EXPECT_LE(coloursOf(picture).size(), 16);
        int white = 0;
        int text = 0;
        int other = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb colour = picture.pixel(x, y);
                // Grey means equal channels; greys from 128 to 254 count as neither white nor
                // text.
                if (qRed(colour) != qGreen(colour) || qGreen(colour) != qBlue(colour)) ++other;
                else if (qRed(colour) == 255) ++white;
                else if (qRed(colour) < 128) ++text;
            }
        }
        EXPECT_EQ(other, 0) << "colours that are not grey";
        EXPECT_GT(white, picture.width() * picture.height() / 2) << "the background is not white";
        EXPECT_GT(text, 200 * scale * scale) << "too little dark grey text";
    }
}

// The 2x placeholder is the 1x drawing at twice the density: its text covers twice the 1x text's
// box, give or take a pixel of the 1x picture's glyph edges.
TEST(CommittedPictures, PlaceholderAt2xHasTheTextWhereThe1xHasIt)
{
    // The bounding box of every pixel darker than gray level 160.
    const auto textBox = [](const QImage& picture) {
        QRect box;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) < 160) box |= QRect(x, y, 1, 1);
        return box;
    };
    const QRect single = textBox(load(gatePlaceholderPath(1)));
    const QRect twice = textBox(load(gatePlaceholderPath(2)));
    ASSERT_FALSE(single.isEmpty());
    // The 1x box with its corner and size doubled.
    const QRect expected(single.topLeft() * 2, single.size() * 2);
    // Each edge of the 2x box may stray up to 2 pixels from the doubled one.
    for (const auto& [edge, expectedEdge] : {std::pair{twice.left(), expected.left()},
                                             {twice.top(), expected.top()},
                                             {twice.right(), expected.right()},
                                             {twice.bottom(), expected.bottom()}})
        EXPECT_NEAR(edge, expectedEdge, 2) << "text box " << twice.x() << "," << twice.y() << " " << twice.width() << "x"
                                           << twice.height();
}
