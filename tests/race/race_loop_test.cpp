// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/race_loop.h"
#include "foundation/tick_counter.h"
#include "race/race_hooks.h"
#include "race/race_preparation.h"
#include "race/race_random.h"
#include "tests/race/race_fixture.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

namespace kestrova::test {
namespace {

// Each pump call as (frameCount, msUntilDue).
using PumpLog = std::vector<std::pair<int32_t, uint32_t>>;

// Tests the race loop: how it paces steps against the clock, that it hands over once at the end,
// how the field is held at the start, that a seed reproduces a race, and how random fractions are
// made. The Pacing fixture enters a field and prepares a race before each test. Its Run helper
// replaces the tick source with a queue of readings and the event pump with a logger, then runs
// the race. The logger stops the loop by clearing raceOn once the requested number of pump calls
// is reached.
class Pacing : public RaceTest {
protected:
    void SetUp() override
    {
        RaceTest::SetUp();
        EnterHorses(Horse(1, 20, 25, 15));
        SetCourse(20, 0);
        PrepareRace();
    }
    // Runs the loop on the given clock readings, for as many passes.
    PumpLog Run(std::deque<uint32_t> readings, std::size_t passes)
    {
        // The queue is captured by value in a mutable lambda, so each clock read consumes the next
        // reading in order.
        const auto ticks = ReplaceTickSource([readings]() mutable {
            const uint32_t now = readings.front();
            readings.pop_front();
            return now;
        });
        PumpLog log;
        // Each pump call logs the frame count and the wait still due at that pass. Clearing raceOn
        // on the last wanted pass makes that pass the loop's final one.
        const auto pump = ReplaceEventPump([&log, passes](const StepDue& due) {
            log.emplace_back(race.frameCount, due.msUntilDue);
            if (log.size() == passes) race.raceOn = 0;
        });
        RunRace();
        return log;
    }
};

TEST_F(Pacing, StepsOnlyAfterMoreThanTheWaitSinceTheStampOfThePassAfterTheLastStep)
{
    // Traced: 100 is the stamp and 100 the first reading, so 11 ms are still due and a step needs
    // more than 10 ms. 110 leaves 1. At 111 the loop steps. The next 111 becomes the new stamp,
    // 115 leaves 7, and 122 steps again.
    const PumpLog log = Run({100, 100, 110, 111, 111, 115, 122}, 5);
    EXPECT_EQ(log, (PumpLog{{0, 11}, {0, 1}, {1, 0}, {1, 7}, {2, 0}}));
}

TEST_F(Pacing, AWrapOfTheCounterDoesNotStallTheLoop)
{
    // The elapsed time is taken by unsigned subtraction modulo 2^32, so 2 - 0xFFFFFFF8 gives 10
    // and leaves 1 due. At 3 the loop steps, the next 3 is the stamp, and 14 is 11 ms later and
    // steps.
    const PumpLog log = Run({0xFFFFFFF8u, 0xFFFFFFFCu, 2, 3, 3, 14}, 4);
    EXPECT_EQ(log, (PumpLog{{0, 7}, {0, 1}, {1, 0}, {2, 0}}));
}

TEST_F(RaceTest, ARaceRunsToItsEndAndHandsOverOnce)
{
    EnterHorses(Horse(2, 22, 30, 18));
    SetCourse(20, 0);
    int ends = 0;
    int32_t pumpsAfterEnd = 0;
    int32_t pumps = 0;
    const auto raceEnd = ReplaceRaceEndHook([&ends] {
        ++ends;
        EXPECT_EQ(race.raceOn, 0);
    });
    const auto pump = ReplaceEventPump([&](const StepDue&) {
        ++pumps;
        pumpsAfterEnd += ends;
    });
    // pumpsAfterEnd adds up the end count at each pump. A result of 1 means exactly one pump ran
    // after the end hook. pumps equal to frameCount means one pump per step.
    RunSeededRace(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(pumpsAfterEnd, 1);  // the events of the final step still run
    EXPECT_EQ(pumps, race.frameCount);
    EXPECT_EQ(race.chakusaCount, 7);
}

TEST_F(RaceTest, NobodyMovesBeforeStep5AndTheRailWaitsForTheWholeField)
{
    EnterHorses(Horse(0, 20, 30, 15));
    SetCourse(12, 0);
    std::vector<RaceState> steps;
    std::vector<int16_t> scrollX;
    const auto pump = ReplaceEventPump([&](const StepDue&) {
        steps.push_back(race);
        scrollX.push_back(game.scrollX);
    });
    // Each pump snapshots the state after its step, so steps[4] is step 5. Up to then nobody has
    // moved, and at step 5 each runner's distance is its first speed of 13 to 15.
    RunSeededRace(21);
    for (std::size_t step = 0; step < 4; ++step) EXPECT_EQ(steps[step].umaDist, PerGate<int32_t>{}) << step;
    for (std::size_t i = 0; i < kGateCount; ++i) {
        EXPECT_EQ(steps[4].umaDist[i], steps[4].umaSpeed[i]);
        EXPECT_GE(steps[4].umaSpeed[i], 13);
        EXPECT_LE(steps[4].umaSpeed[i], 15);
    }
    for (std::size_t step = 0; step < steps.size(); ++step) {
        const auto& dist = steps[step].umaDist;
        // The rail stays put (scrollX 0) for as long as any runner is below distance 149.
        if (*std::min_element(dist.begin(), dist.end()) < 149) {
            EXPECT_EQ(scrollX[step], 0) << step;
        }
    }
}

TEST_F(RaceTest, ASeedGivesTheSameRaceAndThePinnedOne)
{
    EnterHorses(Horse(1, 20, 28, 16));
    game.umaEntry[4] = Horse(3, 26, 35, 20);
    game.umaEntry[6] = Horse(0, 17, 22, 12, 1, 2);
    SetCourse(20, 1);
    std::vector<double> first;
    {
        // Each draw-log replacement is held only inside its own block, so the two races log into
        // separate vectors.
        const auto drawLog = ReplaceDrawLog(&first);
        RunSeededRace(2024);
    }
    std::vector<double> second;
    {
        const auto drawLog = ReplaceDrawLog(&second);
        RunSeededRace(2024);
    }
    EXPECT_EQ(second, first);
    EXPECT_EQ(race.frameCount, 1080);
    EXPECT_EQ(game.orderGate, (PerGate<int16_t>{4, 5, 1, 7, 2, 3, 0, 6}));
    EXPECT_EQ(race.chakusa, (PerGate<int32_t>{312, 39, 4, 2, 16, 103, 154, 0}));
}

TEST(RaceRandom, ConvertsTheStandardEngineTo53BitFractions)
{
    // The standard fixes the 10000th output of a default-seeded mt19937_64.
    Randomize(5489);
    for (int draw = 1; draw < 10000; ++draw) Rnd();
    // mt19937_64 seeded with 5489 must give 9981545732273789042 as its 10000th output. Rnd keeps
    // the top 53 bits and scales them by 2^-53, which gives a fraction in [0, 1).
    EXPECT_EQ(Rnd(), std::ldexp(static_cast<double>(9981545732273789042ULL >> 11), -53));
}

}  // namespace
}  // namespace kestrova::test
