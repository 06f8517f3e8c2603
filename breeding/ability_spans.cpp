// SPDX-License-Identifier: GPL-3.0-or-later
#include "breeding/ability_spans.h"

#include "breeding/canvas_statistics.h"
#include "foundation/game_state.h"
#include "foundation/stud_book_format.h"
#include "foundation/stud_book_reader.h"

#include <algorithm>
#include <vector>

namespace kestrova {
namespace {

// ReadStudBook leaves each record in game.studBook, so records 0 to count - 1 are copied out one
// by one before the next read overwrites it.
std::vector<StudBookBuffers> ReadRecords(int16_t fileNo, int32_t count)
{
    std::vector<StudBookBuffers> records;
    for (int32_t i = 0; i < count; ++i) {
        ReadStudBook(fileNo, i);
        records.push_back(game.studBook);
    }
    return records;
}

// The sire's record with the four uma2 fields taken from the mare, so SpansOfParents sees both
// parents in one buffer.
StudBookBuffers Pair(StudBookBuffers sire, const StudBookBuffers& mare)
{
    sire.uma2Spe = mare.uma2Spe;
    sire.uma2Sta = mare.uma2Sta;
    sire.uma2Spi = mare.uma2Spi;
    sire.uma2Range = mare.uma2Range;
    return sire;
}

// The smaller low and the larger high: {5, 9} widened by {3, 7} becomes {3, 9}.
void Widen(AbilitySpan& span, const AbilitySpan& by)
{
    span.low = std::min(span.low, by.low);
    span.high = std::max(span.high, by.high);
}

}  // namespace

AbilitySpans StudBookAbilitySpans()
{
    // Both reads overwrite game.studBook, so its contents are saved here and restored once the
    // records are copied.
    const StudBookBuffers kept = game.studBook;
    const std::vector<StudBookBuffers> sires = ReadRecords(kStallionFile, kReachableSires);
    const std::vector<StudBookBuffers> mares = ReadRecords(kMareFile, kReachableMares);
    game.studBook = kept;
    // Starting from a real pair needs no neutral span; the loops meet that pair again without
    // effect, covering 33 × 32 = 1056 pairs in all.
    AbilitySpans widest = SpansOfParents(Pair(sires.front(), mares.front()));
    for (const StudBookBuffers& sire : sires) {
        for (const StudBookBuffers& mare : mares) {
            const AbilitySpans spans = SpansOfParents(Pair(sire, mare));
            Widen(widest.spe, spans.spe);
            Widen(widest.sta, spans.sta);
            Widen(widest.spi, spans.spi);
        }
    }
    return widest;
}

}  // namespace kestrova
