// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one random-number generator of the program. The engine and the conversion to
// [0, 1) are fixed here, not left to the standard library's distributions, so that a
// seed gives the same race with every compiler on every machine.

#include "foundation/seam.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace kestrova {

using SeedSource = std::function<uint64_t()>;

void Randomize(uint64_t seed);

// Re-seeds from the seed source, by default the wall clock.
void RandomizeFromClock();

// Until the guard goes, RandomizeFromClock seeds from `source`; an empty source is the clock.
Seam<SeedSource>::Replacement ReplaceSeedSource(SeedSource source);

// Uniform in [0, 1), 53 random bits.
double Rnd();

// Until the guard goes, every draw is appended to log; nullptr logs nothing.
Seam<std::vector<double>*>::Replacement ReplaceDrawLog(std::vector<double>* log);

}  // namespace kestrova
