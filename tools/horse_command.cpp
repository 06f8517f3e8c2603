// SPDX-License-Identifier: GPL-3.0-or-later
#include "breeding/generation_error.h"
#include "breeding/horse_generation.h"
#include "picture/picture_source.h"
#include "tools/grid_file.h"
#include "tools/horse_json.h"
#include "tools/picture_canvas_file.h"
#include "tools/tool_command.h"
#include "tools/tool_error.h"

#include <cstdio>

namespace kestrova::tool {
namespace {

// The text printed as this command's help.
const char* const kUsage =
    "kestrova-tool horse [--data DIR] PICTURE...\n"
    "    Turns each picture into a horse as a drop on a gate does: the picture over white,\n"
    "    averaged onto the 32 x 32 canvas; the name from the file name; the parents and\n"
    "    pedigree from the stud-book files in DIR (default: the game's own). Prints one\n"
    "    JSON object per horse, one line each. A picture that cannot be read is reported on\n"
    "    standard error, the others are still printed, and the exit status is 2.\n"
    "kestrova-tool horse [--data DIR] --grid FILE [--name NAME]\n"
    "    The same from a canvas given as a grid file: 32 lines of 32 hexadecimal colours\n"
    "    BBGGRR (red in the low byte, at most FFFFFF, an optional 0x), separated by spaces\n"
    "    or commas; line y holds the colours for x = 0..31 from the left. NAME defaults to\n"
    "    the grid file's name made into a horse name.\n"
    "    Each object holds: source (the file); name; sex coat qua spe sta spi teki dart fNo\n"
    "    mNo fName mName; seiStr and keiStr, the words for sex and coat; the working values\n"
    "    leftEdgeSum topEdgeSum colorKinds histWeight fPick mPick colorTotal absTotal fRec\n"
    "    mRec hist5Sum hist7Sum hist11Sum coatKey dartKey quaKey speNum staNum speMid spiMid\n"
    "    speSpread staSpread spiSpread inbred; hyoNo hyoName hyoCross, 30 elements, slot s at\n"
    "    element s-1; crossNo crossKind crossBlood, crossCount elements, and crossCount; grid,\n"
    "    the canvas as the 32 lines of its grid file.\n";

// Throws ToolError naming the source when no horse can be made of it.
void PrintHorse(const QString& source, const ColourGrid& grid, const QString& name)
{
    UmaEntry horse;
    HorseWorkings workings;
    try {
        // DeriveHorse fills horse and returns the intermediate values; a GenerationError is
        // rethrown as a ToolError prefixed with the source, so callers catch only one error type.
        workings = DeriveHorse(grid, name, horse);
    } catch (const GenerationError& error) {
        throw ToolError{QStringLiteral("%1: %2").arg(source, QString::fromStdString(error.what()))};
    }
    QJsonObject json = HorseJson(horse, workings, game.pedigree, grid);
    // Added after the other keys; QJsonObject keeps its keys sorted, so this does not change where
    // "source" appears in the printed line.
    json[QStringLiteral("source")] = source;
    // One compact line per horse, so each object can be read line by line.
    std::printf("%s\n", HorseJsonLine(json).constData());
}

// Taken by value because TakeOption removes "--name" and its value from the list.
int FromGrid(QStringList arguments, const QString& gridPath)
{
    QString name = TakeOption(arguments, QStringLiteral("--name"));
    // After --name is removed, any argument left over is a second file or a stray word, and is an
    // error.
    if (!arguments.isEmpty()) throw ToolError{QStringLiteral("horse --grid takes one file; unexpected \"%1\"").arg(arguments[0])};
    // An empty or absent --name falls back to a name made from the grid file's name.
    if (name.isEmpty()) name = HorseNameOf(FileSource(gridPath));
    PrintHorse(gridPath, ReadGridFile(gridPath), name);
    return 0;
}

int FromPictures(const QStringList& pictures)
{
    // Running with no pictures and no --grid is a usage error rather than an empty run.
    if (pictures.isEmpty()) throw ToolError{QStringLiteral("horse needs a picture or --grid FILE; see kestrova-tool help")};
    int status = 0;
    for (const QString& path : pictures) {
        // Each picture is handled on its own, so one bad file does not stop the others from being
        // printed.
        try {
            const PictureCanvas picture = ReadPictureCanvas(path);
            PrintHorse(path, picture.canvas, picture.horseName);
        } catch (const ToolError& error) {
            // Flushes the horses already printed, so that on a shared terminal or log they come
            // before the error line.
            std::fflush(stdout);
            std::fprintf(stderr, "kestrova-tool: horse: %s\n", qUtf8Printable(error.message));
            // Once set, the status stays set for the rest of the loop, even if later pictures
            // succeed.
            status = kToolErrorStatus;
        }
    }
    return status;
}

int Run(const QStringList& given)
{
    QStringList arguments = given;
    // Options are removed from the list in order: --data, then --grid; whatever remains is either
    // --name or the pictures.
    const auto dataFolder = TakeDataFolderOption(arguments);
    const QString gridPath = TakeOption(arguments, QStringLiteral("--grid"));
    if (!gridPath.isEmpty()) return FromGrid(arguments, gridPath);
    // --name only makes sense with --grid; here it would otherwise be taken for a picture path.
    if (arguments.contains(QStringLiteral("--name"))) throw ToolError{QStringLiteral("--name goes with --grid")};
    return FromPictures(arguments);
}

}  // namespace

const ToolCommand& HorseCommand()
{
    // A function-local static, built on the first call; every call returns the same object.
    static const ToolCommand command{"horse", kUsage, Run};
    return command;
}

}  // namespace kestrova::tool
