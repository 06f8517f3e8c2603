// SPDX-License-Identifier: GPL-3.0-or-later
// The runners' sprites: which cell each move shows, and what reaches the view near its edges.

#include "tests/race_view/view_fixture.h"

#include "race/race_state.h"
#include "race/race_step.h"

#include <vector>

namespace kestrova::test {
namespace {

// A lane and a coat row picked so that the tests read one known stripe of the sprite sheet.
constexpr int16_t kGate = 3;
constexpr int16_t kCoat = 5;

class RunnerDrawingTest : public RaceViewTest {
protected:
    // The sheet holds 48 x 32 cells, with columns by cell number and rows by coat.
    QRect Cell(int cell) const { return {48 * cell, 32 * kCoat, 48, 32}; }

    // The lane shows exactly the cell at x and the track everywhere else.
    ::testing::AssertionResult LaneShows(int x, int cell)
    {
        // Checks the whole 384-pixel lane: the sprite at x, and the track colour to its left and
        // right.
        const QImage& image = view.Image();
        const int y = LaneY(kGate);
        if (auto same = SamePixels(image, {x, y}, store.picUmaAll(dirt), Cell(cell)); !same) return same;
        if (auto left = AllPixels(image, {0, y, x, 32}, TrackColour()); !left) return left;
        return AllPixels(image, {x + 48, y, 384 - x - 48, 32}, TrackColour());
    }
};

struct CellCase {
    int32_t leftByLastRace;
    bool spurting;
    std::vector<int> cells;
};

TEST_F(RunnerDrawingTest, CellsCycleZeroOneTwoFromWhereTheLastRaceLeftThem)
{
    // A stored frame of 3 starts at cell 0. While spurting, cell 0 shows as cell 4.
    const CellCase cases[] = {
        {0, false, {0, 1, 2, 0, 1}}, {1, false, {1, 2, 0, 1}},   {2, false, {2, 0, 1, 2}},
        {3, false, {0, 1, 2, 0}},    {0, true, {4, 1, 2, 4, 1}}, {2, true, {2, 4, 1, 2}},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "left at " << c.leftByLastRace << (c.spurting ? ", spurting" : ""));
        // animFrame is set before Prepare because preparation keeps it.
        race.animFrame[kGate] = c.leftByLastRace;
        Prepare(1, PerGate<int16_t>{kCoat, kCoat, kCoat, kCoat, kCoat, kCoat, kCoat, kCoat});
        race.spurtOn[kGate] = c.spurting ? 1 : 0;
        // At 30 a move, even five moves stay inside the view, reaching x 150.
        race.umaSpeed[kGate] = 30;
        for (std::size_t move = 0; move < c.cells.size(); ++move) {
            MoveUma(kGate);
            EXPECT_TRUE(LaneShows(race.umaX[kGate], c.cells[move])) << "move " << move;
        }
    }
}

TEST_F(RunnerDrawingTest, SpriteIsCutAtTheViewsEdges)
{
    Prepare(0, PerGate<int16_t>{kCoat, kCoat, kCoat, kCoat, kCoat, kCoat, kCoat, kCoat});
    const QImage& image = view.Image();
    const int y = LaneY(kGate);
    // Covers sprites wholly off each side (-48, 384, 400), partly off (-47, -20, 350, 383) and
    // flush at the edges.
    for (const int x : {-48, -47, -20, 0, 336, 350, 383, 384, 400}) {
        SCOPED_TRACE(::testing::Message() << "x = " << x);
        const QImage before = image.copy();
        view.DrawRunner(kGate, x, 1);
        // The drawn part is [max(x, 0), min(x + 48, 384)), taken from the cell starting at column
        // left - x.
        const int left = std::max(x, 0);
        const int right = std::min(x + 48, 384);
        QImage expected = before.copy();
        if (right > left) {
            const QImage cell = store.picUmaAll(dirt).copy(Cell(1)).copy(left - x, 0, right - left, 32);
            for (int j = 0; j < 32; ++j)
                for (int i = 0; i < cell.width(); ++i) expected.setPixel(left + i, y + j, cell.pixel(i, j));
        }
        EXPECT_EQ(image, expected);
        // Erasing at the same x must restore exactly the image as it was before the draw, clipped
        // part included.
        view.EraseRunner(dirt, kGate, x);
        EXPECT_EQ(image, before);
    }
}

}  // namespace
}  // namespace kestrova::test
