// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/art/text_blocks.h"

#include "tools/art/art_error.h"

#include <fstream>

namespace art {

std::vector<TextBlock> readBlocks(const std::string& path)
{
    std::ifstream in(path);
    if (!in) throw ArtError("cannot open " + path);
    std::vector<TextBlock> blocks;
    std::string line;
    while (std::getline(in, line)) {
        // Strips the carriage return of Windows line endings, which would otherwise count as one
        // extra letter in a map row.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Comments and blank lines are skipped everywhere, including inside a block.
        if (line.empty() || line.front() == '#') continue;
        // A header starts a new, empty block whose name is everything after "= ".
        if (line.starts_with("= ")) {
            blocks.push_back({line.substr(2), {}});
            continue;
        }
        // A non-header line needs an open block to belong to.
        if (blocks.empty()) throw ArtError(path + ": text before the first \"= name\" header");
        blocks.back().lines.push_back(line);
    }
    return blocks;
}

const TextBlock& findBlock(const std::vector<TextBlock>& blocks, const std::string& name, const std::string& path)
{
    // When two blocks share a name, the first one wins; path is used only in the error message.
    for (const TextBlock& block : blocks) {
        if (block.name == name) return block;
    }
    throw ArtError(path + ": no block \"" + name + "\"");
}

}  // namespace art
