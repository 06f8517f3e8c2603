// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/window_protocol.h"

#include "foundation/game_state.h"
#include "foundation/program_end.h"

namespace kestrova {

void Main(const std::function<void()>& showMainWindow)
{
    // No gate holds a horse at start-up.
    game.gateLoaded.fill(kFalse);
    showMainWindow();
}

void MarkWindowLoaded() { game.endOnUnload = kTrue; }

void CloseByProgram(const std::function<void()>& close)
{
    // While the flag is kFalse, an unload triggered by close does not end the program; it is set
    // back afterwards.
    game.endOnUnload = kFalse;
    close();
    game.endOnUnload = kTrue;
}

bool EndProgramIfClosedByPlayer()
{
    if (game.endOnUnload != kTrue) return false;
    // EndProgram returns only under a test's hook, and then this reports that the end was
    // requested.
    EndProgram(0);
    return true;
}

}  // namespace kestrova
