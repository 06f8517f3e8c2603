// SPDX-License-Identifier: GPL-3.0-or-later
#include "breeding/cross_bonus.h"

#include "foundation/game_state.h"

#include <algorithm>
#include <array>

namespace kestrova {
namespace {

// A record number with the bonus it gives to each ability.
struct Bonus {
    int32_t recordNo;
    int16_t spe, sta, spi;
};

// Searched from the front by record number; each of the 27 record numbers appears once.
constexpr std::array<Bonus, 27> kBonuses = {{
    {9, 0, 0, 3},   {11, 1, 0, 0},  {15, 3, 0, 0},  {39, 1, 0, 0},  {52, 2, 0, 2},  {60, 0, 1, 0},  {67, 1, 0, 0},
    {75, 0, 1, 0},  {90, 2, 0, 0},  {125, 1, 2, 1}, {131, 0, 2, 0}, {148, 1, 1, 0}, {161, 2, 1, 2}, {165, 1, 1, 0},
    {204, 2, 0, 0}, {228, 0, 1, 3}, {233, 1, 0, 0}, {236, 1, 0, 0}, {238, 1, 0, 0}, {240, 1, 3, 2}, {249, 1, 1, 1},
    {295, 0, 2, 0}, {311, 2, 0, 1}, {320, 2, 0, 0}, {361, 1, 1, 1}, {400, 1, 0, 0}, {456, 0, 1, 0},
}};

// Once in the third generation and once in the fourth; a larger share earns a point less.
constexpr double kFullBonusShare = 18.75;

// Returns null when the record number earns no bonus.
const Bonus* Find(int32_t recordNo)
{
    const auto it = std::find_if(kBonuses.begin(), kBonuses.end(), [&](const Bonus& b) { return b.recordNo == recordNo; });
    return it == kBonuses.end() ? nullptr : &*it;
}

// A positive bonus drops by one and zero stays zero: 3 becomes 2, 0 stays 0.
int16_t Reduced(int16_t bonus) { return bonus > 0 ? static_cast<int16_t>(bonus - 1) : bonus; }

}  // namespace

bool IsCrossBonusKey(int32_t recordNo) { return Find(recordNo) != nullptr; }

// Each ability's maximum is taken on its own, so the three can come from different records: spe 3
// from record 15, sta 3 from 240 and spi 3 from 9 give {3, 3, 3}.
CrossBonusTriple LargestCrossBonus()
{
    CrossBonusTriple largest;
    for (const Bonus& b : kBonuses) {
        largest.spe = std::max(largest.spe, b.spe);
        largest.sta = std::max(largest.sta, b.sta);
        largest.spi = std::max(largest.spi, b.spi);
    }
    return largest;
}

void CrossBonus()
{
    PedigreeTables& p = game.pedigree;
    // Only the first repeated ancestor counts; a record outside the table leaves all three at 0.
    const Bonus* bonus = Find(p.crossNo[0]);
    p.crossSpe = bonus ? bonus->spe : 0;
    p.crossSta = bonus ? bonus->sta : 0;
    p.crossSpi = bonus ? bonus->spi : 0;
    // The test is strict, so a share of exactly 18.75 keeps the full bonus; record 240 at 25 gives
    // {0, 2, 1} instead of {1, 3, 2}.
    if (p.crossBlood[0] > kFullBonusShare) {
        p.crossSpe = Reduced(p.crossSpe);
        p.crossSta = Reduced(p.crossSta);
        p.crossSpi = Reduced(p.crossSpi);
    }
}

}  // namespace kestrova
