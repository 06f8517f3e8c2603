// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the windows layer supplies to the race engine: where the coat codes of the
// starting picture come from, how pending window events are processed, and what
// happens when the race ends. The defaults run a race with no window at all.

#include "foundation/seam.h"

#include <cstdint>
#include <functional>

namespace kestrova {

// The coat code whose sprite row a gate's runner wears. Default: the gate's UmaEntry coat.
using CoatSource = std::function<int16_t(int16_t gate)>;
// When the next race step is due, counted from the loop's latest reading of the tick counter.
struct StepDue {
    uint32_t now;         // that reading
    uint32_t msUntilDue;  // 0 when the next pass must read the counter at once
};
// Processes the pending window events. The pump may wait for events until the counter
// reads now + msUntilDue, but not longer. Default: nothing to process.
using EventPump = std::function<void(const StepDue& due)>;
// Opens the result window at the race window's place and closes the race window.
// Default: nothing.
using RaceEndHook = std::function<void()>;

// Each holds until its guard goes; an empty function is the default.
Seam<CoatSource>::Replacement ReplaceCoatSource(CoatSource source);
Seam<EventPump>::Replacement ReplaceEventPump(EventPump pump);
Seam<RaceEndHook>::Replacement ReplaceRaceEndHook(RaceEndHook hook);

int16_t CoatOf(int16_t gate);
void ProcessPendingEvents(const StepDue& due);
void RunRaceEndHook();

}  // namespace kestrova
