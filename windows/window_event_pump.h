// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The race loop's event pump for a program with windows, on the real tick counter.

#include "race/race_hooks.h"

namespace kestrova {

// Handles every pending window event; then, while the next race step is not yet due, sleeps
// until an event arrives or the counter turns to the due tick, whichever is first.
void ProcessWindowEvents(const StepDue& due);

}  // namespace kestrova
