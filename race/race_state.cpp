// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/race_state.h"

namespace kestrova {

RaceState race;

void ResetRaceState() { race = RaceState{}; }

}  // namespace kestrova
