// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the running model goes headless: single race steps, and whole races
// through the paced loop on a clock that makes every pass a step.

#include "foundation/game_state.h"
#include "foundation/tick_counter.h"
#include "race/race_loop.h"
#include "race/race_preparation.h"
#include "race/race_random.h"
#include "race/race_state.h"
#include "race/race_step.h"

#include <benchmark/benchmark.h>

namespace kestrova {
namespace {

// Fills every gate with the same field on each call: qua and dart cycle 0 to 3 by gate, and spe,
// sta and spi rise by one per gate from 18, 24 and 14, so gate 5 gets qua 1, spe 23, sta 29, spi
// 19.
void EnterField()
{
    for (int16_t gate = 0; gate < kGateCount; ++gate) {
        UmaEntry& horse = game.umaEntry[static_cast<std::size_t>(gate)];
        horse.qua = static_cast<int16_t>(gate % 4);
        horse.spe = static_cast<int16_t>(18 + gate);
        horse.sta = static_cast<int16_t>(24 + gate);
        horse.spi = static_cast<int16_t>(14 + gate);
        horse.dart = static_cast<int16_t>(gate % 4);
    }
    game.raceConditions = {20, 0};
}

void PrepareSeeded(uint64_t seed)
{
    {
        // The seed source is replaced only inside this block, so PrepareRace draws from `seed` and
        // the earlier source returns when `seeds` goes out of scope.
        const auto seeds = ReplaceSeedSource([seed] { return seed; });
        PrepareRace();
    }
    // Resets the fields the stepping loop reads, so each seeded race starts at frame 0 with raceOn
    // at -1.
    race.raceOn = -1;
    race.frameCount = 0;
    race.goalShown = kFalse;
}

void RaceSteps(benchmark::State& state)
{
    EnterField();
    uint64_t seed = 0;
    PrepareSeeded(seed);
    for (auto _ : state) {
        // RaceStep is called directly rather than through RunRace, so the frame count is advanced
        // here.
        race.frameCount += 1;
        RaceStep();
        // A raceOn of 0 ends the race; the next race (seeds 0, 1, 2, ...) is prepared with timing
        // paused, so only steps are measured.
        if (race.raceOn == 0) {
            state.PauseTiming();
            PrepareSeeded(++seed);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RaceSteps);

void WholeRaces(benchmark::State& state)
{
    EnterField();
    // Kept for the whole benchmark; each read returns 11 more than the last: 11, 22, 33, ...
    const auto ticks = ReplaceTickSource([now = uint32_t{0}]() mutable { return now += 11; });
    uint64_t seed = 0;
    int64_t steps = 0;
    for (auto _ : state) {
        {
            const auto seeds = ReplaceSeedSource([seed] { return seed; });
            PrepareRace();
        }
        ++seed;
        RunRace();
        // frameCount after RunRace is that race's step count; here preparation is timed too,
        // unlike in RaceSteps.
        steps += race.frameCount;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["stepsPerRace"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
}
BENCHMARK(WholeRaces);

}  // namespace
}  // namespace kestrova

BENCHMARK_MAIN();
