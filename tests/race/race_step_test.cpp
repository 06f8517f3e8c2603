// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/race_step.h"
#include "race/race_random.h"
#include "tests/race/race_fixture.h"

#include <array>

namespace kestrova::test {
namespace {

// Runners are sorted by distance, farthest first, and ties keep gate order. 320 goes to gates 1, 2
// and 4, then 310 to gate 5, 300 to gates 0 and 6, 280 to gate 3 and 250 to gate 7.
TEST_F(RaceTest, RankingPutsTheFarthestFirstAndLevelRunnersInGateOrder)
{
    race.umaDist = {300, 320, 320, 280, 320, 310, 300, 250};
    RankRunners();
    EXPECT_EQ(game.orderGate, (PerGate<int16_t>{1, 2, 4, 5, 0, 6, 3, 7}));
    race.umaDist.fill(0);
    RankRunners();
    EXPECT_EQ(game.orderGate, (PerGate<int16_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// Whole-field positions in the early section, no draws: gate 0 leads at x 178.
class ViewHold : public RaceTest {
protected:
    // All runners sit where the early pace applies, which rules out draws. frameCount 5 makes the
    // next RaceStep a moving step.
    void SetUp() override
    {
        RaceTest::SetUp();
        race.paceEarly.fill(16);
        race.moveEvery.fill(5);
        for (std::size_t i = 0; i < kGateCount; ++i) {
            race.umaDist[i] = 400 - 10 * static_cast<int32_t>(i);
            race.umaX[i] = 178 - 10 * static_cast<int32_t>(i);
        }
        RankRunners();
        race.frameCount = 5;
    }
};

TEST_F(ViewHold, HoldsTheLeaderAtTheLimitAndShiftsTheFieldAsMuch)
{
    // Gate 0 moves 16 from 178 to 194. The usual shift of 12 would leave it at 182, past the limit
    // of 180, so the shift grows to 14 and every x falls by 14. Distances still advance the full
    // 16.
    RaceStep();
    EXPECT_EQ(game.viewShift, 14);
    EXPECT_EQ(race.umaX[0], 180);
    EXPECT_EQ(race.umaX[7], 108 + 16 - 14);
    EXPECT_EQ(race.umaDist[7], 330 + 16);
}

TEST_F(ViewHold, MovesTheLimitTo190OnceGate0Spurts)
{
    race.spurtOn[0] = 1;
    // With the limit at 190, 182 is allowed, so only the usual shift of 12 applies.
    RaceStep();
    EXPECT_EQ(game.viewShift, 12);
    EXPECT_EQ(race.umaX[0], 182);
}

TEST_F(ViewHold, LetsTheLeaderGoOnceTheGoalIsShown)
{
    race.goalShown = kTrue;
    RaceStep();
    EXPECT_EQ(game.viewShift, 12);
    EXPECT_EQ(race.umaX[0], 182);
}

// Only steps that are multiples of five move anyone. Step 4 leaves x and distance as they were.
TEST_F(ViewHold, MovesNobodyOnAStepThatIsNotAMultipleOfFive)
{
    const RaceState before = race;
    race.frameCount = 4;
    RaceStep();
    EXPECT_EQ(race.umaX, before.umaX);
    EXPECT_EQ(race.umaDist, before.umaDist);
}

TEST_F(RaceTest, SectionsGiveTheirSpeedsAndDrawInGateOrder)
{
    race.paceEarly.fill(17);
    race.paceLate.fill(19);
    race.umaSpeed.fill(-5);
    race.umaDist = {0, 149, 150, 640, 641, 1241, 2741, 2742};
    std::vector<double> draws;
    const auto drawLog = ReplaceDrawLog(&draws);
    Randomize(11);
    // Draws come from one stream in gate order, so they land on gates 0, 1, 4 and 7. Gates 2 and 3
    // take paceEarly 17 and gate 5 takes paceLate 19, without drawing.
    SetSpeeds();
    // Seed 11 draws 0.16571, 0.77343, 0.37803, 0.69863, worked by hand: gate 0 at the start,
    // 12 + floor(3 x 0.16571 + 1) = 13; gate 1, 12 + floor(3 x 0.77343 + 1) = 15; gate 4 early,
    // floor(5 x 0.37803 + 12) - 3 = 10; gate 7 spurting, 15 + floor(3 x 0.69863 + 1) = 18.
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(race.umaSpeed, (PerGate<int32_t>{13, 15, 17, 17, 10, 19, -5, 18}));  // gate 6, exactly at the gap: kept
    // Even gate 7 past the gap gets no spurt flag, since it has no reserve to spend.
    for (std::size_t i = 0; i < kGateCount; ++i) EXPECT_EQ(race.spurtOn[i], 0) << i;
}

// Gate 2 in the spurt section, everybody else at the gap (no draws); place 2 of the
// previous ranking is held by gate 5.
class SpurtComparison : public RaceTest {
protected:
    // orderGate is set by hand so the previous ranking is known. Gate 2 itself sits at place 5 of
    // it.
    void SetUp() override
    {
        RaceTest::SetUp();
        race.umaDist.fill(kGap);
        race.umaDist[2] = 2000;
        game.orderGate = {0, 1, 5, 3, 4, 2, 6, 7};
        race.raceSpe[2] = 24;
        race.raceSpi[2] = 20;
        race.spurtBonus[2] = 4;
    }
    // draws is declared before drawLog_, so the vector exists before the replacement points at it
    // and outlives it.
    std::vector<double> draws;
    const Seam<std::vector<double>*>::Replacement drawLog_ = ReplaceDrawLog(&draws);
};

TEST_F(SpurtComparison, AStrongerRivalLeavesOnlyTheCoinDrawn)
{
    race.raceSpi[5] = 21;
    // The outcome is the same for every seed. The reserve is reset to 50 in each pass because one
    // SetSpeeds spends 1 of it.
    for (uint64_t seed = 0; seed < 20; ++seed) {
        Randomize(seed);
        draws.clear();
        race.raceSta[2] = 50;
        SetSpeeds();
        EXPECT_EQ(draws.size(), 1u);
        EXPECT_EQ(race.umaSpeed[2], 24);
        EXPECT_EQ(race.raceSta[2], 49);
        EXPECT_EQ(race.spurtOn[2], 1);
    }
}

TEST_F(SpurtComparison, AnEqualRivalGivesTheBonusWhenTheCoinShows0)
{
    race.raceSpi[5] = 20;
    // Per seed 0 to 19: 13 with no reserve left, and a bonus of 4 to 6 where the coin shows 0,
    // which takes a second draw.
    constexpr std::array<int32_t, 20> kSpeeds = {19, 17, 13, 13, 13, 13, 13, 13, 19, 13, 13, 19, 18, 13, 13, 13, 19, 13, 19, 13};
    // Against an equal rival with no reserve, the base spurt speed is 13. Where the coin shows 0,
    // a second draw adds 4 to 6, which gives 17 to 19.
    for (uint64_t seed = 0; seed < kSpeeds.size(); ++seed) {
        SCOPED_TRACE(seed);
        Randomize(seed);
        draws.clear();
        race.raceSta[2] = 0;
        SetSpeeds();
        EXPECT_EQ(race.umaSpeed[2], kSpeeds[seed]);
        EXPECT_EQ(draws.size(), kSpeeds[seed] > 13 ? 2u : 1u);
        EXPECT_EQ(race.raceSta[2], 0);
    }
}

// The first tile fed is the rest of plain tile 1; then tiles 2 (plain) and 3 (post),
// and from there on plain, plain, post.
TEST_F(RaceTest, RailFeedsFromTheThirdColumnOfTheFirstTileAndPostsEveryThirdTile)
{
    RecordingView view;
    const auto installed = ReplaceRaceView(&view);
    game.scrollTile = 1;
    game.scrollX = 0;
    // 3 + 24 calls cover the 3 remaining columns of tile 1 and then six whole tiles of 4 columns
    // each.
    for (int column = 0; column < 3 + 24; ++column) ScrollSaku();
    std::vector<std::string> want;
    for (int x : {8, 16, 24}) want.insert(want.end(), {"rail plain " + std::to_string(x), "present"});
    for (const char* tile : {"plain ", "post ", "plain ", "plain ", "post ", "plain "})
        for (int x : {0, 8, 16, 24}) want.insert(want.end(), {"rail " + std::string(tile) + std::to_string(x), "present"});
    EXPECT_EQ(view.requests, want);
    // scrollTile runs 1, 2, 3 and wraps, with the post on tile 3. After the sixth whole tile it is
    // back at 1.
    EXPECT_EQ(game.scrollTile, 1);
}

TEST_F(RaceTest, GoalFeedsThreeColumnsThenIsShown)
{
    RecordingView view;
    const auto installed = ReplaceRaceView(&view);
    game.scrollTile = 2;
    game.scrollX = 16;
    // The goal feeds columns 8, 16 and 24 on its first three calls, whatever scrollX is. The later
    // calls request nothing.
    for (int call = 0; call < 3; ++call) DrawGoal();
    EXPECT_EQ(race.goalShown, kFalse);
    DrawGoal();
    DrawGoal();
    EXPECT_EQ(race.goalShown, kTrue);
    // The goal finishes with scrollTile at 4, outside the rail's 1 to 3 cycle.
    EXPECT_EQ(game.scrollTile, 4);
    EXPECT_EQ(view.requests, (std::vector<std::string>{"goal 8", "goal 16", "goal 24"}));
}

TEST_F(RaceTest, MoveErasesDrawsPresentsAndCyclesTheSpriteCells)
{
    RecordingView view;
    const auto installed = ReplaceRaceView(&view);
    game.raceConditions.dirt = 1;
    race.umaSpeed[3] = 10;
    race.animFrame[3] = 2;
    // Each move erases at the old x on the course surface, draws at x + speed, and then presents.
    for (int move = 0; move < 3; ++move) MoveUma(3);
    race.spurtOn[3] = 1;
    // While spurting, cell 0 is shown as cell 4. The frame advances 2, 0, 1, 2, 0, 1 and is back
    // at 2 after six moves.
    for (int move = 0; move < 3; ++move) MoveUma(3);
    EXPECT_EQ(view.requests, (std::vector<std::string>{
                                 "erase 3 x=0 dirt=1",
                                 "draw 3 x=10 cell=2",
                                 "present",
                                 "erase 3 x=10 dirt=1",
                                 "draw 3 x=20 cell=0",
                                 "present",
                                 "erase 3 x=20 dirt=1",
                                 "draw 3 x=30 cell=1",
                                 "present",
                                 "erase 3 x=30 dirt=1",
                                 "draw 3 x=40 cell=2",
                                 "present",
                                 "erase 3 x=40 dirt=1",
                                 "draw 3 x=50 cell=4",
                                 "present",
                                 "erase 3 x=50 dirt=1",
                                 "draw 3 x=60 cell=1",
                                 "present",
                             }));
    EXPECT_EQ(race.animFrame[3], 2);
}

}  // namespace
}  // namespace kestrova::test
