// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/inbreeding_stats.h"

#include "breeding/cross_bonus.h"
#include "breeding/pedigree.h"
#include "foundation/game_state.h"
#include "foundation/stud_book_format.h"
#include "foundation/stud_book_reader.h"

#include <set>
#include <vector>

namespace kestrova::tool {
namespace {

// Reads records 0 to count - 1 in turn; ReadStudBook leaves each record in game.studBook, from
// which the stallion file gives uma1No and any other file gives uma2No. The call at 64 sits inside
// the sire loop, so the mare file is read again for every sire.
std::vector<int32_t> RecordNumbers(int16_t fileNo, int count)
{
    std::vector<int32_t> numbers;
    for (int i = 0; i < count; ++i) {
        ReadStudBook(fileNo, i);
        numbers.push_back(fileNo == kStallionFile ? game.studBook.uma1No : game.studBook.uma2No);
    }
    return numbers;
}

// Slot 0 is not checked; slots 1 to kPedigreeSlots - 1 must all hold a non-zero number, and a zero
// counts as an empty slot.
bool AllSlotsFilled(const PedigreeTables& p)
{
    for (int slot = 1; slot < kPedigreeSlots; ++slot)
        if (p.hyoNo[slot] == 0) return false;
    return true;
}

}  // namespace

InbreedingStats MeasureInbreeding(int stallions, int mares)
{
    // Aggregate order follows the struct: stallions, mares, pairings, inbred, bonusFirstCross,
    // bonusKeysAsFirstCross, completePedigrees.
    InbreedingStats stats{stallions, mares, 0, 0, 0, 0, 0};
    std::set<int32_t> keysSeen;
    // BuildPedigree takes no arguments and refills game.pedigree, so this reference always reads
    // the latest pairing's tables.
    const PedigreeTables& p = game.pedigree;
    for (int32_t sire : RecordNumbers(kStallionFile, stallions)) {
        for (int32_t dam : RecordNumbers(kMareFile, mares)) {
            // These three fields are the inputs this loop sets before each build: gate 0's entry
            // with this sire and dam.
            game.menuGate = 0;
            game.umaEntry[0].fNo = sire;
            game.umaEntry[0].mNo = dam;
            BuildPedigree();
            ++stats.pairings;
            // The bool adds 0 or 1.
            stats.completePedigrees += AllSlotsFilled(p);
            // A pairing with no cross counts as neither inbred nor bonus.
            if (p.crossCount == 0) continue;
            ++stats.inbred;
            // Only the first cross is examined; kind 2 with a bonus key counts, and the key goes
            // into a set so repeats are counted once at 79.
            if (p.crossKind[0] == 2 && IsCrossBonusKey(p.crossNo[0])) {
                ++stats.bonusFirstCross;
                keysSeen.insert(p.crossNo[0]);
            }
        }
    }
    stats.bonusKeysAsFirstCross = static_cast<int>(keysSeen.size());
    return stats;
}

std::vector<StatTarget> TargetsOf(const InbreedingStats& s)
{
    // With no pairings the divisor is 1, so every percentage comes out 0 instead of dividing by
    // zero.
    const double pairings = s.pairings > 0 ? s.pairings : 1;
    // Each entry is {what, value, low, high}; a high of 1e9 leaves no practical ceiling, and the
    // last target demands exactly 100. Example: 1024 pairings with 512 inbred give 50, inside
    // 35..65.
    return {
        {"stallions", double(s.stallions), 33, 1e9},
        {"mares", double(s.mares), 32, 1e9},
        {"pairings with a repeated ancestor (%)", 100.0 * s.inbred / pairings, 35, 65},
        {"pairings whose first cross is on both sides and a bonus key (%)", 100.0 * s.bonusFirstCross / pairings, 10, 100},
        {"bonus keys seen as that first cross", double(s.bonusKeysAsFirstCross), 20, 27},
        {"pairings with all thirty slots filled (%)", 100.0 * s.completePedigrees / pairings, 100, 100},
    };
}

}  // namespace kestrova::tool
