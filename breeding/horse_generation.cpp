// SPDX-License-Identifier: GPL-3.0-or-later
#include "breeding/horse_generation.h"

#include "breeding/debug_sheet_hook.h"
#include "breeding/generation_error.h"
#include "breeding/pedigree.h"
#include "foundation/stud_book_format.h"
#include "foundation/stud_book_reader.h"

namespace kestrova {

HorseWorkings DeriveHorse(const ColourGrid& grid, const QString& name, UmaEntry& horse)
{
    HorseWorkings workings;
    workings.canvas = MeasureCanvas(grid);
    // The two reads leave the sire's and the dam's fields in game.studBook, from the record
    // indexes the canvas chose.
    ReadStudBook(kStallionFile, workings.canvas.fRec);
    ReadStudBook(kMareFile, workings.canvas.mRec);
    // Copied at once: the pedigree walk reuses the record buffers.
    const StudBookBuffers parents = game.studBook;

    // Starts from a blank entry, so no field of a previous horse survives.
    horse = UmaEntry{};
    horse.name = name;
    horse.fNo = parents.uma1No;
    horse.fName = parents.uma1Name;
    horse.mNo = parents.uma2No;
    horse.mName = parents.uma2Name;
    // The pedigree must be built before DeriveAbilities, because DrawSettings reads its cross list
    // from game.pedigree.
    BuildPedigree(horse.fNo, horse.mNo);
    workings.draws = DeriveAbilities(workings.canvas, parents, horse);
    return workings;
}

void GenerateHorse(int16_t gate, const ColourGrid& grid, const QString& name)
{
    if (gate < 0 || gate >= kGateCount) throw GenerationError("no such gate");
    const int16_t previousMenuGate = game.menuGate;
    // Saved so that a throw leaves the game as it was; the horse is built locally and the gate
    // stays untouched until it succeeds.
    const PedigreeTables previousPedigree = game.pedigree;
    UmaEntry horse;
    try {
        game.menuGate = gate;
        DeriveHorse(grid, name, horse);
    } catch (...) {
        game.menuGate = previousMenuGate;
        game.pedigree = previousPedigree;
        throw;
    }
    // Reached only when DeriveHorse returned normally.
    game.umaEntry[static_cast<std::size_t>(gate)] = horse;
    RefreshDebugWindow();
}

}  // namespace kestrova
