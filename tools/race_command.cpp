// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/game_state.h"
#include "foundation/tick_counter.h"
#include "race/courses.h"
#include "race/race_hooks.h"
#include "race/race_loop.h"
#include "race/race_preparation.h"
#include "race/race_random.h"
#include "race/race_state.h"
#include "tools/race_horses.h"
#include "tools/race_json.h"
#include "tools/tool_command.h"
#include "tools/tool_error.h"

#include <QJsonDocument>

#include <cstdio>
#include <vector>

namespace kestrova::tool {
namespace {

const char* const kUsage =
    "kestrova-tool race --course COURSE --seed N [--trace] HORSES\n"
    "kestrova-tool race --course COURSE --seed N [--trace] [--data DIR] PICTURE x 8\n"
    "    Runs one race headless, exactly as the game runs it, with the random numbers\n"
    "    seeded by N (0 to 2^64 - 1) instead of the clock. COURSE is turf1200, turf2000,\n"
    "    turf3000 or dirt2000. HORSES is a file (\"-\" for standard input) of eight JSON\n"
    "    objects, one a line, for gates 0 to 7, as \"kestrova-tool horse\" prints them; each\n"
    "    needs name and the whole numbers sex coat qua spe sta spi teki dart. Eight\n"
    "    pictures instead become the horses of gates 0 to 7 as drops would, with the\n"
    "    stud-book files in DIR (default: the game's own).\n"
    "    Prints one JSON object on one line: course (the course text), distance, dirt;\n"
    "    runners, per gate: gate name raceSpe raceSpi raceSta paceEarly paceLate spurtBonus\n"
    "    moveEvery as preparation set them; orderGate, the gates in finishing order;\n"
    "    chakusa, 7 objects {margin, words}: the margin in course units (47 to a length)\n"
    "    behind places 1 to 7 and its words; steps, the number of race steps.\n"
    "    --trace first prints one JSON line per step: frameCount; draws, the random numbers\n"
    "    the step consumed, in order; umaDist umaX umaSpeed raceSta spurtOn, per gate;\n"
    "    viewShift scrollTile scrollX goalShown orderGate chakusaCount after the step.\n";

// An unknown name throws with every name in kCourses listed, joined by commas.
RaceConditions CourseConditions(const QString& name)
{
    if (const Course* course = CourseNamed(name)) return course->conditions;
    QStringList names;
    for (const Course& course : kCourses) names << QLatin1String(course.name);
    throw ToolError{QStringLiteral("race: --course must be one of %1").arg(names.join(QStringLiteral(", ")))};
}

// Anything toULongLong cannot read as an unsigned 64-bit number, including values past 2^64 - 1,
// is refused.
uint64_t SeedOf(const QString& text)
{
    bool ok = false;
    const qulonglong seed = text.toULongLong(&ok);
    if (!ok) throw ToolError{QStringLiteral("race: --seed needs a whole number from 0 to 2^64 - 1")};
    return seed;
}

// Taken by value so the options can be removed from this copy. A single argument is always treated
// as a JSON horses file, before --data is looked for. The data-folder result stays in a local
// until return, across all eight picture reads.
void EnterHorses(QStringList arguments)
{
    if (arguments.size() == 1) return EnterHorsesFromJson(arguments[0]);
    // "--data DIR" is taken before the pictures are counted: it is none of them.
    const auto dataFolder = TakeDataFolderOption(arguments);
    // Any count other than eight left after --data is removed falls through to the error.
    if (arguments.size() == kGateCount) return EnterHorsesFromPictures(arguments);
    throw ToolError{QStringLiteral("race needs a horses file or eight pictures; see kestrova-tool help")};
}

// Compact JSON is one line; the newline is added here.
void PrintLine(const QJsonObject& json) { std::printf("%s\n", QJsonDocument(json).toJson(QJsonDocument::Compact).constData()); }

// The game's own loop, on a clock that moves 11 ms at every reading: every pass runs a
// step, and the pump, which runs after each pass, sees every step.
void RunTracedRace(bool trace)
{
    // Draws are only logged with --trace. The pump prints the step's line and then clears the
    // vector, so each line holds only the draws of its own step. All three replacements are held
    // in locals for the whole of RunRace.
    std::vector<double> draws;
    const auto drawLog = ReplaceDrawLog(trace ? &draws : nullptr);
    // The clock reads 11, 22, 33 and so on, one jump per reading.
    const auto ticks = ReplaceTickSource([now = uint32_t{0}]() mutable { return now += 11; });
    const auto pump = ReplaceEventPump([trace, &draws](const StepDue&) {
        if (!trace) return;
        PrintLine(StepJson(draws));
        draws.clear();
    });
    RunRace();
}

// The seed source is replaced only for the length of PrepareRace.
void PrepareSeededRace(uint64_t seed)
{
    const auto seeds = ReplaceSeedSource([seed] { return seed; });
    PrepareRace();
}

// Options are removed first so that what remains is only the horses. The seed is parsed before any
// horse file is read, so a bad seed fails early. The runners are captured between preparation and
// the run, so they hold what preparation set.
int Run(const QStringList& given)
{
    QStringList arguments = given;
    const QString course = TakeOption(arguments, QStringLiteral("--course"));
    const QString seed = TakeOption(arguments, QStringLiteral("--seed"));
    const bool trace = TakeFlag(arguments, QStringLiteral("--trace"));
    // An empty value, whether missing or given as empty text, is refused here.
    if (course.isEmpty() || seed.isEmpty()) throw ToolError{QStringLiteral("race needs --course and --seed")};
    // The course is set before the horses are entered and the race prepared.
    game.raceConditions = CourseConditions(course);
    const uint64_t pinned = SeedOf(seed);
    EnterHorses(arguments);
    PrepareSeededRace(pinned);
    const QJsonArray runners = PreparedRunnersJson();
    RunTracedRace(trace);
    PrintLine(RaceResultJson(runners));
    return 0;
}

}  // namespace

// Built once, on the first call, and shared by every later call.
const ToolCommand& RaceCommand()
{
    static const ToolCommand command{"race", kUsage, Run};
    return command;
}

}  // namespace kestrova::tool
