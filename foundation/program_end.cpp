// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/program_end.h"

#include <cstdio>
#include <cstdlib>

namespace kestrova {
namespace {

// Static destructors must not run while windows still exist, hence _Exit.
void ExitProcess(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}

Seam<ProgramEndHook>& Hook()
{
    static Seam<ProgramEndHook> seam;
    return seam;
}

}  // namespace

Seam<ProgramEndHook>::Replacement ReplaceProgramEndHook(ProgramEndHook hook) { return {Hook(), std::move(hook)}; }

void EndProgram(int status)
{
    const ProgramEndHook& hook = Hook().Current();
    (hook ? hook : ExitProcess)(status);
}

}  // namespace kestrova
