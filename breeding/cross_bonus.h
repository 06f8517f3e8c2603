// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The inbreeding bonus: certain foundation sires, when they are the first repeated
// ancestor and stand on both sides of the pedigree, widen the ability draws.

#include <cstdint>

namespace kestrova {

// Sets crossSpe, crossSta and crossSpi from crossNo(0) and crossBlood(0).
void CrossBonus();

bool IsCrossBonusKey(int32_t recordNo);

struct CrossBonusTriple {
    int16_t spe = 0, sta = 0, spi = 0;
};

// The largest bonus of each ability over every repeated ancestor that earns one.
CrossBonusTriple LargestCrossBonus();

}  // namespace kestrova
