// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/race/race_fixture.h"

#include "foundation/tick_counter.h"
#include "race/race_hooks.h"
#include "race/race_loop.h"
#include "race/race_preparation.h"
#include "race/race_random.h"

namespace kestrova::test {

void RecordingView::DrawStartingPicture(int16_t dirt, const PerGate<int16_t>& coats)
{
    // Coat numbers are appended with no separator, so coats 1 to 8 read coats=12345678.
    std::string line = "start dirt=" + std::to_string(dirt) + " coats=";
    for (int16_t coat : coats) line += std::to_string(coat);
    requests.push_back(line);
}

void RecordingView::ShowReadouts(const RaceReadouts& r)
{
    // The seven readouts come in a fixed order separated by spaces, so a test can compare the
    // whole line.
    requests.push_back("readouts " + std::to_string(r.umaX0) + " " + std::to_string(r.umaX1) + " " + std::to_string(r.umaSpeed0) +
                       " " + std::to_string(r.umaSpeed1) + " " + std::to_string(r.viewShift) + " " + std::to_string(r.umaDist0) +
                       " " + std::to_string(r.umaDist1));
}

void RecordingView::EraseRunner(int16_t dirt, int16_t gate, int32_t x)
{
    requests.push_back("erase " + std::to_string(gate) + " x=" + std::to_string(x) + " dirt=" + std::to_string(dirt));
}

void RecordingView::DrawRunner(int16_t gate, int32_t x, int32_t cell)
{
    requests.push_back("draw " + std::to_string(gate) + " x=" + std::to_string(x) + " cell=" + std::to_string(cell));
}

void RecordingView::ScrollRail(int16_t, int16_t sourceX, bool postTile)
{
    // The dirt argument is not recorded; only the tile kind and the source x are.
    requests.push_back(std::string("rail ") + (postTile ? "post " : "plain ") + std::to_string(sourceX));
}

void RecordingView::FeedGoalColumn(int16_t, int16_t offset) { requests.push_back("goal " + std::to_string(offset)); }

void RecordingView::Present() { requests.push_back("present"); }

UmaEntry Horse(int16_t qua, int16_t spe, int16_t sta, int16_t spi, int16_t teki, int16_t dart)
{
    // Only these six fields are set, and the rest keep UmaEntry's defaults.
    UmaEntry horse;
    horse.qua = qua;
    horse.spe = spe;
    horse.sta = sta;
    horse.spi = spi;
    horse.teki = teki;
    horse.dart = dart;
    return horse;
}

void RaceTest::SetUp()
{
    // Resetting both before and after each test keeps the shared game and race state from leaking
    // between tests.
    ResetGameState();
    ResetRaceState();
}

void RaceTest::TearDown()
{
    ResetGameState();
    ResetRaceState();
}

// Every gate gets a copy of the same horse.
void RaceTest::EnterHorses(const UmaEntry& horse) { game.umaEntry.fill(horse); }

void RaceTest::SetCourse(int16_t distance, int16_t dirt) { game.raceConditions = {distance, dirt}; }

void RaceTest::RunSeededRace(uint64_t seed)
{
    // The seed replacement stays in force through both PrepareRace and RunRace, since its holder
    // lives until the function returns.
    const auto seeds = ReplaceSeedSource([seed] { return seed; });
    PrepareRace();
    // This clock is installed only after preparation, and it returns 11, 22, 33 and so on,
    // advancing 11 ms at each reading.
    const auto ticks = ReplaceTickSource([now = uint32_t{0}]() mutable { return now += 11; });
    RunRace();
}

}  // namespace kestrova::test
