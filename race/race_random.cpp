// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/race_random.h"

#include <chrono>
#include <random>

namespace kestrova {
namespace {

std::mt19937_64& Engine()
{
    // One engine serves every draw; it is built on first use and keeps the default seed until
    // Randomize is called.
    static std::mt19937_64 engine;
    return engine;
}

// Ticks of the system clock since its epoch; their unit is the clock's own period.
uint64_t ClockSeed() { return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()); }

Seam<SeedSource>& Seeds()
{
    static Seam<SeedSource> seam;
    return seam;
}

Seam<std::vector<double>*>& DrawLog()
{
    static Seam<std::vector<double>*> seam;
    return seam;
}

}  // namespace

void Randomize(uint64_t seed) { Engine().seed(seed); }

void RandomizeFromClock()
{
    const SeedSource& source = Seeds().Current();
    // An empty std::function tests false, so an empty source falls back to the clock.
    Randomize(source ? source() : ClockSeed());
}

Seam<SeedSource>::Replacement ReplaceSeedSource(SeedSource source) { return {Seeds(), std::move(source)}; }

double Rnd()
{
    // Dropping the low 11 bits leaves 53, which a double holds exactly; scaled by 2^-53 the
    // largest result is (2^53 - 1) / 2^53, just below 1.
    constexpr double kTwoToMinus53 = 1.0 / 9007199254740992.0;
    const double value = static_cast<double>(Engine()() >> 11) * kTwoToMinus53;
    // The value is logged after conversion, so the log holds exactly what callers receive.
    if (std::vector<double>* log = DrawLog().Current()) log->push_back(value);
    return value;
}

Seam<std::vector<double>*>::Replacement ReplaceDrawLog(std::vector<double>* log) { return {DrawLog(), log}; }

}  // namespace kestrova
