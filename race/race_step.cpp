// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/race_step.h"

#include "race/finish_record.h"
#include "race/race_random.h"
#include "race/race_state.h"
#include "race/race_view.h"

#include <algorithm>
#include <cmath>

namespace kestrova {
namespace {

// Marks an empty place in orderGate during ranking; no gate number reaches it.
constexpr int16_t kUnranked = 999;

// Floors, so Int(2 * Rnd()) is 0 or 1 and Int(3 * Rnd() + 1) is 1 to 3.
int32_t Int(double value) { return static_cast<int32_t>(std::floor(value)); }

std::size_t At(int16_t gate) { return static_cast<std::size_t>(gate); }

// RaceStep calls this before RankRunners, so it gives the leader of the previous step.
int16_t Leader() { return game.orderGate[0]; }

// With stamina left the runner spends one unit and runs at its speed, otherwise at 13. The coin is
// always drawn, the second draw only when the rival's raceSpi is not higher and the coin is 0.
// Example: speed 24, bonus 4, coin 0 and a weaker rival give 28 to 30.
void SetSpurtSpeed(std::size_t i)
{
    race.spurtOn[i] = 1;
    race.umaSpeed[i] = 13;
    if (race.raceSta[i] != 0) {
        race.raceSta[i] -= 1;
        race.umaSpeed[i] = race.raceSpe[i];
    }
    const int32_t coin = Int(2 * Rnd());
    // The rival is whoever held the place numbered like this runner's gate at the previous step.
    const int16_t rival = game.orderGate[i];
    if (race.raceSpi[At(rival)] <= race.raceSpi[i] && coin == 0) race.umaSpeed[i] += Int(3 * Rnd() + race.spurtBonus[i]);
}

// Start moves are 13 to 15, middle ones Int(5 * Rnd() + 12) - 3, that is 9 to 13, and those past
// the gap 16 to 18.
void SetSpeed(std::size_t i)
{
    const int32_t dist = race.umaDist[i];
    if (dist <= kStartEnd) race.umaSpeed[i] = 12 + Int(3 * Rnd() + 1);
    else if (dist <= kEarlyEnd) race.umaSpeed[i] = race.paceEarly[i];
    else if (dist <= kMiddleEnd) race.umaSpeed[i] = Int(5 * Rnd() + 12) - 3;
    else if (dist <= kLateEnd) race.umaSpeed[i] = race.paceLate[i];
    else if (dist <= kSpurtEnd) SetSpurtSpeed(i);
    else if (dist > kGap) race.umaSpeed[i] = 15 + Int(3 * Rnd() + 1);
}

void ShowReadouts()
{
    CurrentRaceView().ShowReadouts(
        {race.umaX[0], race.umaX[1], race.umaSpeed[0], race.umaSpeed[1], game.viewShift, race.umaDist[0], race.umaDist[1]});
}

// While any runner is still inside the start section, RaceStep neither scrolls the rail nor checks
// for finishers.
bool InStartHold()
{
    return std::any_of(race.umaDist.begin(), race.umaDist.end(), [](int32_t dist) { return dist < kStartEnd; });
}

void RailOrGoal()
{
    // The goal can begin only while the rail shows tile 2; once DrawGoal has set tile 4 it keeps
    // being chosen.
    const bool goalMayStart = game.scrollTile == 2 || game.scrollTile == 4;
    if (race.umaDist[At(Leader())] > kGap && goalMayStart) DrawGoal();
    else ScrollSaku();
}

}  // namespace

void SetSpeeds()
{
    // Runners draw their random numbers in gate order, which fixes which draws each gets for a
    // given seed.
    for (std::size_t i = 0; i < kGateCount; ++i) SetSpeed(i);
}

// The leader of the previous step decides the view shift, before this step ranks the field.
void SetViewShift()
{
    const std::size_t leader = At(Leader());
    const int32_t dist = race.umaDist[leader];
    // For example a leader at 1000 gives a shift of 12.
    if (dist <= kStartEnd || dist > kFollowEnd + 1) game.viewShift = 0;
    else if (dist <= kFollowEnd) game.viewShift = 12;
    // The readouts show the shift before the catch-up below.
    ShowReadouts();
    // The limit follows gate 0's spurt state, not the leader's.
    const int32_t limit = race.spurtOn[0] == 1 ? 190 : 180;
    const int32_t next = race.umaSpeed[leader] + race.umaX[leader] - game.viewShift;
    // The shift grows by the overshoot, so the leader lands exactly on the limit: x 175, speed 20
    // and shift 0 give 195, the shift becomes 15, and MoveUma puts it at 175 + 20 - 15 = 180. It
    // stops once the goal is shown.
    if (next > limit && race.goalShown == kFalse) game.viewShift = static_cast<int16_t>(game.viewShift + (next - limit));
}

// A runner's place is the number of runners strictly ahead; a tie takes the next free place, so
// the lower gate ranks first. With gates 1 and 2 level in front, gate 1 gets place 0 and gate 2,
// finding it taken, place 1.
void RankRunners()
{
    game.orderGate.fill(kUnranked);
    for (int16_t gate = 0; gate < kGateCount; ++gate) {
        const int32_t dist = race.umaDist[At(gate)];
        auto place = static_cast<std::size_t>(
            std::count_if(race.umaDist.begin(), race.umaDist.end(), [dist](int32_t other) { return other > dist; }));
        while (game.orderGate[place] != kUnranked) ++place;
        game.orderGate[place] = gate;
    }
}

void MoveUma(int16_t gate)
{
    const std::size_t r = At(gate);
    RaceView& view = CurrentRaceView();
    view.EraseRunner(game.raceConditions.dirt, gate, race.umaX[r]);
    // The frame wraps before drawing, so cells cycle 0, 1, 2, with 4 taking the place of 0 once
    // the runner spurts.
    if (race.animFrame[r] == 3) race.animFrame[r] = 0;
    // The screen position moves by the speed less the view shift, while the distance moves by the
    // whole speed.
    race.umaX[r] += race.umaSpeed[r] - game.viewShift;
    race.umaDist[r] += race.umaSpeed[r];
    const int32_t cell = race.spurtOn[r] == 1 && race.animFrame[r] == 0 ? 4 : race.animFrame[r];
    view.DrawRunner(gate, race.umaX[r], cell);
    // Presenting after each runner shows every move on its own.
    view.Present();
    race.animFrame[r] += 1;
}

// scrollX steps by 8 and wraps at 32 to the next tile. On tile 3 postTile is taken before the tile
// resets at 24, so that column still comes from the post tile; the next step wraps to tile 1. The
// rail repeats two plain tiles, then one with a post.
void ScrollSaku()
{
    game.scrollX = static_cast<int16_t>(game.scrollX + 8);
    if (game.scrollX == 32) {
        game.scrollX = 0;
        game.scrollTile = static_cast<int16_t>(game.scrollTile + 1);
    }
    const bool postTile = game.scrollTile == 3;
    if (postTile && game.scrollX == 24) game.scrollTile = 0;
    RaceView& view = CurrentRaceView();
    view.ScrollRail(game.raceConditions.dirt, game.scrollX, postTile);
    view.Present();
}

// The first call switches to tile 4 at 8; calls then feed the columns at 8, 16 and 24, and the
// fourth call feeds nothing and marks the goal shown.
void DrawGoal()
{
    if (game.scrollTile != 4) {
        game.scrollTile = 4;
        game.scrollX = 8;
    }
    if (game.scrollX >= 32) {
        race.goalShown = kTrue;
        return;
    }
    game.scrollX = static_cast<int16_t>(game.scrollX + 8);
    CurrentRaceView().FeedGoalColumn(game.raceConditions.dirt, static_cast<int16_t>(game.scrollX - 8));
}

void RaceStep()
{
    // Speeds and the view shift use the previous step's ranking; only after that is the field
    // ranked again, and runners move leader first.
    SetSpeeds();
    SetViewShift();
    RankRunners();
    for (const int16_t gate : game.orderGate)
        if (race.frameCount % race.moveEvery[At(gate)] == 0) MoveUma(gate);
    if (InStartHold()) return;
    RailOrGoal();
    RecordFinishers();
    // orderGate[7] is last place, so the race ends only once the whole field is past the line.
    if (race.umaX[At(game.orderGate[7])] >= kFinishX) EndRace();
}

}  // namespace kestrova
