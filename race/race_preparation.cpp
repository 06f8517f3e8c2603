// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/race_preparation.h"

#include "race/race_hooks.h"
#include "race/race_random.h"
#include "race/race_state.h"
#include "race/race_view.h"

namespace kestrova {
namespace {

// Early and late speeds of one running style; SetSpeed uses them as the runner's course units per
// move in the early and late sections.
struct Paces {
    int16_t early;
    int16_t late;
};

// A running style outside 0 to 3 (the sire's table can give up to 9, the data sheet
// anything) has no row of its own; such a runner runs evenly, as style 1 does, so that
// it still has positive paces and every race ends.
Paces PacesOfStyle(int32_t qua)
{
    // Style 0 front-loads (18 then 15), style 3 back-loads (12 then 21), style 2 sits between;
    // style 1 falls to the default with 16 in both.
    switch (qua) {
        case 0:
            return {18, 15};
        case 2:
            return {14, 19};
        case 3:
            return {12, 21};
        default:
            return {16, 16};
    }
}

// Gathers each gate's coat code through CoatOf and hands them to the installed view with the
// surface; under the null view nothing is drawn.
void DrawStartingPicture()
{
    PerGate<int16_t> coats{};
    for (int16_t gate = 0; gate < kGateCount; ++gate) coats[static_cast<std::size_t>(gate)] = CoatOf(gate);
    CurrentRaceView().DrawStartingPicture(game.raceConditions.dirt, coats);
}

// Copies the entered horses' abilities into the race tables, so the adjustments that follow change
// only these copies and never game.umaEntry; it must run before ApplySurface and
// ApplyStyleAndDistance.
void CopyAbilities()
{
    for (std::size_t i = 0; i < kGateCount; ++i) {
        const UmaEntry& entry = game.umaEntry[i];
        race.raceSpe[i] = entry.spe;
        race.raceSta[i] = entry.sta;
        race.raceSpi[i] = entry.spi;
        race.raceDart[i] = entry.dart;
        race.raceTeki[i] = entry.teki;
        race.raceQua[i] = entry.qua;
    }
}

// Puts positions, margins, the finishing order and the rail scroll back to a fresh start;
// umaSpeed, animFrame and goalShown are not touched here.
void ClearMovingState()
{
    game.scrollTile = 1;
    game.scrollX = 0;
    race.umaX.fill(0);
    race.umaDist.fill(0);
    race.chakusa.fill(0);
    race.chakusaCount = 0;
    race.finishGate.fill(0);
    race.finishCount = 0;
    race.finishDist.fill(0);
    // With RaceStep's test frameCount % moveEvery, a runner moves only on frames that are
    // multiples of 5.
    race.moveEvery.fill(5);
    game.viewShift = 0;
    race.spurtOn.fill(0);
}

// Adds the three deltas to runner i's speed, stamina and raceSpi values.
void Adjust(std::size_t i, int32_t spe, int32_t sta, int32_t spi)
{
    race.raceSpe[i] += spe;
    race.raceSta[i] += sta;
    race.raceSpi[i] += spi;
}

void AdjustPaces(std::size_t i, int16_t early, int16_t late)
{
    // int16_t plus int16_t is computed as int, so the sum is cast back to the table's type.
    race.paceEarly[i] = static_cast<int16_t>(race.paceEarly[i] + early);
    race.paceLate[i] = static_cast<int16_t>(race.paceLate[i] + late);
}

// Reads stamina after the distance is taken off: a shortfall of 3 to 9 costs 2 of late pace, 10 to
// 100 costs 5, and 1, 2 or more than 100 cost nothing. For example stamina 20 on distance 27 gives
// -7, so the late pace drops by 2.
void ApplyShortfall(std::size_t i)
{
    const int32_t sta = race.raceSta[i];
    if (sta >= -9 && sta <= -3) AdjustPaces(i, 0, -2);
    else if (sta >= -100 && sta <= -10) AdjustPaces(i, 0, -5);
}

// Runs after stamina has been scaled by 10, so 250 means 25 above the distance; only runners whose
// raceTeki is 0 are slowed. For example 32 above gives 320, which costs 5 of each pace and 3 of
// speed.
void ApplySurplus(std::size_t i)
{
    const int32_t sta = race.raceSta[i];
    if (race.raceTeki[i] != 0 || sta <= 250) return;
    if (sta <= 300) {
        AdjustPaces(i, -2, -2);
        race.raceSpe[i] -= 2;
    } else if (sta <= 400) {
        AdjustPaces(i, -5, -5);
        race.raceSpe[i] -= 3;
    } else {
        AdjustPaces(i, -6, -6);
        race.raceSpe[i] -= 4;
    }
}

// The bonus class is read from the speed after surface and surplus changes; anything below 19 or
// above 100 gets 2. SetSpurtSpeed later adds from this value up to two more.
int16_t SpurtBonusOf(int32_t spe)
{
    if (spe >= 19 && spe <= 22) return 3;
    if (spe >= 23 && spe <= 26) return 4;
    if (spe >= 27 && spe <= 100) return 5;
    return 2;
}

}  // namespace

// On dirt, aptitude codes 0 and 3 gain and code 2 loses; on turf only code 3 loses. Every other
// pairing is left as it is, and the three conditions never overlap.
void ApplySurface()
{
    const int16_t dirt = game.raceConditions.dirt;
    for (std::size_t i = 0; i < kGateCount; ++i) {
        const int16_t dart = race.raceDart[i];
        if (dirt == 1 && (dart == 0 || dart == 3)) Adjust(i, 2, 1, 4);
        if (dirt == 1 && dart == 2) Adjust(i, -3, -2, -5);
        if (dirt == 0 && dart == 3) Adjust(i, -2, 0, -3);
    }
}

// The order inside the loop matters: the shortfall is judged before the clamp, the surplus after
// scaling, and the spurt bonus from the speed the surplus may have lowered. Example: stamina 40 on
// distance 10 gives 30, then 300, so both paces and the speed drop by 2.
void ApplyStyleAndDistance()
{
    for (std::size_t i = 0; i < kGateCount; ++i) {
        const Paces paces = PacesOfStyle(race.raceQua[i]);
        race.paceEarly[i] = paces.early;
        race.paceLate[i] = paces.late;
        race.raceSta[i] -= game.raceConditions.distance;
        ApplyShortfall(i);
        // A runner short of stamina starts with an empty reserve, which SetSpurtSpeed meets with a
        // flat speed of 13.
        if (race.raceSta[i] < 0) race.raceSta[i] = 0;
        // Each spurt move spends one unit, so every unit above the distance buys ten moves at full
        // speed.
        race.raceSta[i] *= 10;
        ApplySurplus(i);
        race.spurtBonus[i] = SpurtBonusOf(race.raceSpe[i]);
    }
}

void PrepareRace()
{
    // The picture depends only on the coats and the surface, so it can come before the abilities
    // are set up.
    DrawStartingPicture();
    CopyAbilities();
    ClearMovingState();
    ApplySurface();
    ApplyStyleAndDistance();
    // Seeding comes last, so when a test fixes the seed through ReplaceSeedSource the race's first
    // draw is the first value after that seed.
    RandomizeFromClock();
}

}  // namespace kestrova
