// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/art/art_source.h"

#include "tools/art/art_error.h"

namespace art {
namespace {

// Indexed by surface number, turf 0 and dirt 1; the same names are the block names in
// surfaces.txt.
const char* const kSurfaceNames[kSurfaceCount] = {"turf", "dirt"};

struct SourceFile {
    std::string path;
    std::vector<TextBlock> blocks;

    // The blocks are read as the file is opened, so every later lookup works from memory; the path
    // is kept for error messages.
    SourceFile(const std::string& folder, const std::string& name) : path(folder + "/" + name), blocks(readBlocks(path)) {}
    const TextBlock& block(const std::string& name) const { return findBlock(blocks, name, path); }
    PixelMap map(const std::string& name, int width, int height) const { return parseMap(block(name), width, height); }
};

// Every block "text <language>", in the order of the file.
std::vector<PlaceholderText> readPlaceholders(const SourceFile& file)
{
    const std::string prefix = "text ";
    std::vector<PlaceholderText> placeholders;
    for (const TextBlock& block : file.blocks) {
        if (!block.name.starts_with(prefix)) continue;
        PlaceholderText& text = placeholders.emplace_back();
        text.language = QString::fromStdString(block.name.substr(prefix.size()));
        for (const std::string& line : block.lines) text.paragraphs.push_back(QString::fromStdString(line));
    }
    // Only the first block's language is checked; the others may come in any order.
    if (placeholders.empty() || placeholders.front().language != u"ja")
        throw ArtError(file.path + ": the placeholder's Japanese text must come first");
    return placeholders;
}

}  // namespace

ArtSource loadArtSource(const std::string& folder)
{
    // Each of the six files is read in full before any block is parsed.
    const SourceFile surfaces(folder, "surfaces.txt");
    const SourceFile rail(folder, "rail.txt");
    const SourceFile goal(folder, "goal.txt");
    const SourceFile cells(folder, "horse_cells.txt");
    const SourceFile coats(folder, "coats.txt");
    const SourceFile silks(folder, "silks.txt");

    ArtSource source;
    for (int s = 0; s < kSurfaceCount; ++s) {
        source.surfaces[s] = parsePalette(surfaces.block(kSurfaceNames[s]));
        // Checked here so trackColour can look the colour up with no fallback.
        if (!source.surfaces[s].contains(kTrackLetter))
            throw ArtError(surfaces.path + ": surface " + kSurfaceNames[s] + " has no track colour");
    }
    source.railPlain = rail.map("plain", kTileWidth, kTileHeight);
    // The post and the goal are drawn over the plain rail, so railPlain must be parsed first.
    source.railPost = overlay(source.railPlain, rail.map("post", kTileWidth, kTileHeight));
    source.goal = overlay(source.railPlain, goal.map("goal", kTileWidth, kTileHeight));
    for (int k = 0; k < kCellCount; ++k) source.cells[k] = cells.map("cell " + std::to_string(k), kCellWidth, kCellHeight);
    for (int c = 0; c < kCoatCount; ++c) {
        source.coats[c] = parsePalette(coats.block("coat " + std::to_string(c)));
        // Coats and silks share one index, so each file needs one block per coat, numbered from 0.
        source.silks[c] = parsePalette(silks.block("silks " + std::to_string(c)));
    }
    source.rider = parsePalette(silks.block("rider"));
    source.placeholders = readPlaceholders(SourceFile(folder, "placeholder.txt"));
    return source;
}

// Expects a surface index below kSurfaceCount; loadArtSource has already made sure the track
// letter is there.
QRgb trackColour(const ArtSource& source, int surface) { return source.surfaces[surface].at(kTrackLetter); }

}  // namespace art
