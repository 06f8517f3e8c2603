// SPDX-License-Identifier: GPL-3.0-or-later
// What a player or packager reports when pictures will not load: which of the picture
// loader's walls stand on this machine, as a loader started here says.

#include "picture/loader_walls.h"
#include "picture/picture_error.h"
#include "picture/picture_loader.h"
#include "tools/tool_command.h"
#include "tools/tool_error.h"

#include <cstdio>

namespace kestrova::tool {
namespace {

const char* const kUsage =
    "kestrova-tool walls\n"
    "    Starts a picture loader as the game does and prints which of its walls stand:\n"
    "    limits, no new privileges, namespaces, Landlock, system-call filter. Each is\n"
    "    \"stands\", \"not offered by this kernel\" (namespaces and Landlock only; the\n"
    "    loader then goes on without them) or \"DOES NOT STAND\". The exit status is 0\n"
    "    when the game can decode pictures here, 1 when a required wall is missing.";

// An unoffered wall reads "not offered by this kernel" only when it is in kOptionalWalls. A
// required wall that the kernel lacks reads "DOES NOT STAND".
const char* StateOf(const WallReport& walls, Wall wall)
{
    if (walls.Stands(wall)) return "stands";
    return walls.IsUnoffered(wall) && (kOptionalWalls & static_cast<uint32_t>(wall)) != 0 ? "not offered by this kernel"
                                                                                          : "DOES NOT STAND";
}

int Run(const QStringList& arguments)
{
    if (!arguments.isEmpty()) throw ToolError{QStringLiteral("walls takes no arguments")};
    WallReport walls;
    try {
        // Asks a freshly started loader for its report. A PictureError becomes a ToolError, so
        // main prints it and exits with status 2.
        walls = GamePictureLoader().Walls();
    } catch (const PictureError& error) {
        throw ToolError{QString::fromStdString(error.what())};
    }
    // Visits each single bit from 1 up to kEveryWall and prints one line per wall, its name padded
    // to 20 columns.
    for (uint32_t bit = 1; bit <= kEveryWall; bit <<= 1) {
        const auto wall = static_cast<Wall>(bit);
        std::printf("%-20s%s\n", qUtf8Printable(WallName(wall)), StateOf(walls, wall));
    }
    // The exit status rests on Missing() alone, not on the printed states: 0 when nothing is
    // missing, otherwise 1. Both differ from the error status 2.
    return walls.Missing() == 0 ? 0 : 1;
}

}  // namespace

const ToolCommand& WallsCommand()
{
    static const ToolCommand command{"walls", kUsage, Run};
    return command;
}

}  // namespace kestrova::tool
