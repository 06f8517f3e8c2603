// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/finish_record.h"

#include "race/race_hooks.h"
#include "race/race_state.h"

#include <algorithm>
#include <vector>

namespace kestrova {
namespace {

bool Finished(int16_t gate)
{
    // Only the first finishCount entries are placed; the rest of finishGate is not read.
    const auto end = race.finishGate.begin() + race.finishCount;
    return std::find(race.finishGate.begin(), end, gate) != end;
}

// Farther first, the lower gate first when level: the order of the ranking.
std::vector<int16_t> UnfinishedWhere(bool (*crossing)(int16_t gate))
{
    std::vector<int16_t> gates;
    // Gates are gathered in ascending order, and the stable sort keeps that order among equal
    // distances, so the lower gate comes first when level.
    for (int16_t gate = 0; gate < kGateCount; ++gate)
        if (!Finished(gate) && crossing(gate)) gates.push_back(gate);
    std::stable_sort(gates.begin(), gates.end(), [](int16_t a, int16_t b) {
        return race.umaDist[static_cast<std::size_t>(a)] > race.umaDist[static_cast<std::size_t>(b)];
    });
    return gates;
}

void Finish(int16_t gate)
{
    const auto place = static_cast<std::size_t>(race.finishCount);
    if (place > 0) {
        const int16_t ahead = race.finishGate[place - 1];
        // Both distances come from the snapshot taken when the runner ahead finished, so the
        // margin is the gap at that moment.
        race.chakusa[place - 1] =
            race.finishDist[static_cast<std::size_t>(ahead)] - race.finishDist[static_cast<std::size_t>(gate)];
        race.chakusaCount = static_cast<int16_t>(place);
    }
    race.finishGate[place] = gate;
    race.finishCount = static_cast<int16_t>(place + 1);
    // The fresh snapshot is what the next finisher's margin is measured from.
    race.finishDist = race.umaDist;
}

bool AtTheLine(int16_t gate) { return race.umaX[static_cast<std::size_t>(gate)] >= kFinishX; }

bool Anywhere(int16_t) { return true; }

}  // namespace

void RecordFinishers()
{
    for (const int16_t gate : UnfinishedWhere(AtTheLine)) Finish(gate);
}

void EndRace()
{
    // Setting raceOn to 0 ends RunRace's loop, which runs only while it is -1.
    race.raceOn = 0;
    for (const int16_t gate : UnfinishedWhere(Anywhere)) Finish(gate);
    // The order is copied before the hook so the result window reads the final ranking.
    game.orderGate = race.finishGate;
    RunRaceEndHook();
}

}  // namespace kestrova
