// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words for the sex and coat codes, the file-name-to-horse-name conversions,
// the race pacing test, and text from outside made safe to print.

#include <QString>

#include <cstdint>

namespace kestrova {

// How long a sex or coat word may be: whole, or abbreviated for a box of one or two characters
// (in English a racecard's "c", "ch"; Japanese words are short enough whole).
enum class Wording { kWhole, kAbbreviated };

// The words of the sex and coat codes, in the game's language; empty for a code without one.
QString SeiStr(int16_t sex, Wording wording = Wording::kWhole);
QString KeiStr(int16_t coat, Wording wording = Wording::kWhole);

// Cuts text to at most maxBytes bytes of Shift_JIS; the text passes through the code
// page both ways. A character the code page lacks becomes "?", one byte, as the Japanese
// Windows code-page conversion makes it ("Café" gives "Caf?").
QString LeftByByte(const QString& text, int32_t maxBytes);

// The file name before its last full stop (U+002E); a name without one, whole.
QString CutExt(const QString& fileName);

// True when later - earlier exceeds wait. The difference is taken modulo 2^32,
// so a wrap of the counter between the two readings changes nothing.
bool TickOver(int32_t earlier, int32_t later, int32_t wait);

// The text with every control character (C0, DEL and C1) written as \xHH, so that
// what another program said cannot steer a terminal or a log.
QString EscapedControls(const QString& text);

}  // namespace kestrova
