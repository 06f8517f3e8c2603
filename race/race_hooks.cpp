// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/race_hooks.h"

#include "foundation/game_state.h"

namespace kestrova {
namespace {

Seam<CoatSource>& Coats()
{
    // Each seam is a function-local static, made on first use and shared by its Replace function
    // and its reader.
    static Seam<CoatSource> seam;
    return seam;
}

Seam<EventPump>& Pump()
{
    static Seam<EventPump> seam;
    return seam;
}

Seam<RaceEndHook>& EndHook()
{
    static Seam<RaceEndHook> seam;
    return seam;
}

}  // namespace

Seam<CoatSource>::Replacement ReplaceCoatSource(CoatSource source) { return {Coats(), std::move(source)}; }

Seam<EventPump>::Replacement ReplaceEventPump(EventPump pump) { return {Pump(), std::move(pump)}; }

Seam<RaceEndHook>::Replacement ReplaceRaceEndHook(RaceEndHook hook) { return {EndHook(), std::move(hook)}; }

int16_t CoatOf(int16_t gate)
{
    const CoatSource& source = Coats().Current();
    // With no replacement the coat comes from the gate's entry in the game state.
    return source ? source(gate) : game.umaEntry[static_cast<std::size_t>(gate)].coat;
}

void ProcessPendingEvents(const StepDue& due)
{
    // With no pump nothing waits, and the race loop goes straight to its next pass.
    if (const EventPump& pump = Pump().Current()) pump(due);
}

void RunRaceEndHook()
{
    if (const RaceEndHook& hook = EndHook().Current()) hook();
}

}  // namespace kestrova
