// SPDX-License-Identifier: GPL-3.0-or-later
// Small committed pictures of several formats, with the horses they make from the game's own
// stud book. A change here changes the horse a player gets from the same file.

#include "breeding/horse_generation.h"
#include "foundation/data_folder.h"
#include "foundation/game_state.h"
#include "picture/picture_canvas.h"
#include "picture/picture_decoder.h"
#include "picture/picture_loader.h"
#include "tests/picture/picture_fixture.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

namespace kestrova::testing {
namespace {

QByteArray Digest(const ColourGrid& grid)
{
    QByteArray bytes;
    for (uint32_t colour : grid.colours) bytes.append(reinterpret_cast<const char*>(&colour), sizeof colour);
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

struct Golden {
    const char* label;
    const char* file;
    const char* canvasMd5;
    const char* name;
    int32_t fNo, mNo;
    int16_t sex, coat, qua, spe, sta, spi, teki, dart;
};

void PrintTo(const Golden& g, std::ostream* os) { *os << g.label; }

class GoldenPicture : public ::testing::TestWithParam<Golden> {
protected:
    void SetUp() override { ResetGameState(); }
    void TearDown() override { ResetGameState(); }

private:
    const Seam<QString>::Replacement dataFolder_ = ReplaceDataFolder(QStringLiteral(KESTROVA_SOURCE_DATA_DIR));
};

TEST_P(GoldenPicture, MakesItsHorse)
{
    const Golden& g = GetParam();
    const PictureSource file = FileSource(CommittedPicture(g.file));
    PictureLoader loader;
    const ColourGrid canvas = loader.Load(file, {}).canvas;
    EXPECT_EQ(Digest(canvas).toStdString(), g.canvasMd5);
    GenerateHorse(0, canvas, HorseNameFromFile(file.path));
    const UmaEntry& h = game.umaEntry[0];
    EXPECT_EQ(h.name, QString::fromUtf8(g.name));
    EXPECT_EQ(h.fNo, g.fNo);
    EXPECT_EQ(h.mNo, g.mNo);
    EXPECT_EQ((std::array<int16_t, 8>{h.sex, h.coat, h.qua, h.spe, h.sta, h.spi, h.teki, h.dart}),
              (std::array<int16_t, 8>{g.sex, g.coat, g.qua, g.spe, g.sta, g.spi, g.teki, g.dart}));

    GenerateHorse(0, loader.Load(file, {}).canvas, HorseNameFromFile(file.path));
    EXPECT_EQ(game.umaEntry[0], h) << "the same picture twice";
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, GoldenPicture,
    ::testing::Values(
        Golden{"png", "spots.png", "b773e7eb91c3ac5a51593d2a515cba6c", "spots", 459, 506, 0, 0, 2, 16, 28, 14, 0, 1},
        Golden{"jpg", "夕暮れの丘.jpg", "1e9e97cc0dbbcf72480c9986f12f95a5", "夕暮れの丘", 502, 450, 1, 0, 3, 17, 24, 19, 1, 2},
        Golden{"bmp", "tiles.bmp", "7537d60eadd9c034d8e0b2e234031712", "tiles", 449, 475, 0, 3, 2, 18, 31, 13, 0, 0},
        Golden{"gif", "stripes.gif", "ea451dcc09809dd8f3385f0e8bf26bdd", "stripes", 459, 477, 0, 3, 3, 19, 32, 16, 0, 0},
        Golden{"heic", "meadow.heic", "39459d9e8d148ef91494ec899edba6d8", "meadow", 513, 505, 1, 1, 2, 18, 28, 14, 0, 1},
        Golden{"avif", "meadow.avif", "1cb958361407fd8498205df43e84f452", "meadow", 448, 517, 1, 2, 2, 18, 23, 13, 0, 0},
        Golden{"svg", "flag.svg", "63693874506e37617926104574d1a4fe", "flag", 502, 477, 0, 3, 3, 22, 37, 19, 1, 1}),
    [](const auto& info) { return std::string(info.param.label); });

// Lossless AVIF keeps every pixel of the PNG it was made from, and so its horse.
TEST(GoldenPictures, LosslessAvifMakesThePngsHorse)
{
    PictureLoader loader;
    EXPECT_EQ(loader.Load(FileSource(CommittedPicture("meadow-lossless.avif")), {}).canvas,
              loader.Load(FileSource(CommittedPicture("meadow.png")), {}).canvas);
}

// A picture of more pixels than the loader once took (34 million, where 32 million was the most),
// made of 32 x 32 blocks of one colour each: every canvas cell is its block's colour exactly.
TEST(GoldenPictures, APictureOverTheFormerPixelLimitMakesTheCanvasOfItsBlocks)
{
    const QImage blocks = Colours({kCanvasSize, kCanvasSize}, 19);
    const QImage picture = blocks.scaled(kCanvasSize * 64, kCanvasSize * 520, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const ColourGrid canvas = CanvasFromImage(DecodePicture(Encoded(picture, "png"), {}));
    for (int y = 0; y < kCanvasSize; ++y)
        for (int x = 0; x < kCanvasSize; ++x) {
            const QRgb block = blocks.pixel(x, y);
            ASSERT_EQ(canvas.At(x, y), uint32_t(qRed(block) | qGreen(block) << 8 | qBlue(block) << 16)) << x << ", " << y;
        }
}

}  // namespace
}  // namespace kestrova::testing
