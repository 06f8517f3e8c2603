// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/race_view/view_fixture.h"

#include "race/race_state.h"

#include <vector>

namespace kestrova::test {
namespace {

// Parameterised on the race surface handed to Prepare, so every check below runs once for each
// value instantiated at the end of the file.
class StartingPictureTest : public RaceViewTest, public ::testing::WithParamInterface<int16_t> {};

TEST_P(StartingPictureTest, RailRowTrackAndEveryGatesStrip)
{
    std::vector<QImage> presented;
    // Each presented frame is kept as its own copy, so the test can inspect it after preparation
    // has finished drawing.
    view.SetPresentHandler([&](const QImage& image, const QRegion&) { presented.push_back(image.copy()); });
    const PerGate<int16_t> coats = {7, 3, 0, 3, 5, 1, 6, 2};
    Prepare(GetParam(), coats);

    const QImage& image = view.Image();
    for (int k = 0; k < 12; ++k) {
        // The rail row is twelve 32-pixel tiles. Tiles 2, 5, 8 and 11 come from the rail picture's
        // second 32-pixel column and the rest from its first; for example, tile 5 at x = 160 is
        // compared with source x 32..63.
        const int sx = k == 2 || k == 5 || k == 8 || k == 11 ? 32 : 0;
        EXPECT_TRUE(SamePixels(image, {32 * k, 0}, store.picSaku(dirt), {sx, 0, 32, 24})) << "tile " << k;
    }
    // Under the 24-pixel rail row, the remaining 384 x 326 block is a single flat track colour.
    EXPECT_TRUE(AllPixels(image, {0, 24, 384, 326}, TrackColour()));
    for (int16_t gate = 0; gate < kGateCount; ++gate) {
        const int coat = coats[static_cast<std::size_t>(gate)];
        // A gate's strip is the 240 x 32 band of the all-horses picture at y = 32 × coat; gate 0,
        // with coat 7, is compared with rows 224..255.
        EXPECT_TRUE(SamePixels(view.Picture1(gate), {0, 0}, store.picUmaAll(dirt), {0, 32 * coat, 240, 32})) << "gate " << gate;
    }
    // Presented once, with the rail row in place and before the track is painted.
    ASSERT_EQ(presented.size(), 1U);
    // Only one frame is presented, and it already holds the finished rail row, while its pixel at
    // (0, 24) is still not the track colour.
    EXPECT_TRUE(SamePixels(presented[0], {0, 0}, image, {0, 0, 384, 24}));
    EXPECT_NE(presented[0].pixel(0, 24), TrackColour());
}

// The two values are the surfaces. Prepare stores the value in dirt, which selects the rail, track
// and horse pictures.
INSTANTIATE_TEST_SUITE_P(BothSurfaces, StartingPictureTest, ::testing::Values(int16_t{0}, int16_t{1}));

}  // namespace
}  // namespace kestrova::test
