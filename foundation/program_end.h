// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ending the program at once, from any handler. The game exits the process;
// tests install a hook that only records the request.

#include "foundation/seam.h"

#include <functional>

namespace kestrova {

using ProgramEndHook = std::function<void(int status)>;

// Until the guard goes, EndProgram runs `hook`; an empty hook is the default, which exits the process.
Seam<ProgramEndHook>::Replacement ReplaceProgramEndHook(ProgramEndHook hook);

// Runs the hook. The game's hook never returns; a test's hook records the request and
// returns, and the caller then stops what it was doing.
void EndProgram(int status);

}  // namespace kestrova
