// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/art/palette.h"

#include "tools/art/art_error.h"

#include <sstream>

namespace art {
namespace {

// Reads three channels from the rest of the line; a fourth word is allowed only when it opens a
// "#" note. "r 255 0 0 # red" gives qRgb(255, 0, 0), while "r 255 0" and "r 300 0 0" both throw.
QRgb parseColour(std::istringstream& fields, const std::string& where)
{
    int channel[3] = {-1, -1, -1};
    for (int& value : channel) {
        if (!(fields >> value) || value < 0 || value > 255) throw ArtError(where + ": colour needs three values 0 to 255");
    }
    std::string rest;
    // Only the first leftover word is checked, so everything after a "#" is ignored.
    if (fields >> rest && !rest.starts_with("#")) throw ArtError(where + ": unexpected \"" + rest + "\"");
    return qRgb(channel[0], channel[1], channel[2]);
}

}  // namespace

Palette parsePalette(const TextBlock& block)
{
    Palette palette;
    for (const std::string& line : block.lines) {
        const std::string where = "palette " + block.name + ", line \"" + line + "\"";
        std::istringstream fields(line);
        std::string letter;
        fields >> letter;
        // The letter is the first whitespace-separated word, so "ab 1 2 3" and a line of only
        // spaces are both rejected.
        if (letter.size() != 1) throw ArtError(where + ": a colour is named by one letter");
        // emplace reports false when the letter is already present, which turns a repeated letter
        // into an error.
        if (!palette.emplace(letter.front(), parseColour(fields, where)).second) throw ArtError(where + ": letter defined twice");
    }
    return palette;
}

Palette mergePalettes(const Palette& first, const Palette& second)
{
    // Starts as a copy of first; a letter in both palettes throws even when the two colours are
    // equal.
    Palette merged = first;
    for (const auto& [letter, colour] : second) {
        if (!merged.emplace(letter, colour).second) throw ArtError(std::string("letter '") + letter + "' has two colours");
    }
    return merged;
}

}  // namespace art
