// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/race_json.h"

#include "race/margin_words.h"
#include "race/race_state.h"

#include <QJsonArray>

namespace kestrova::tool {
namespace {

// Each value is widened to int, so every element type of a per-gate array becomes a plain JSON
// number.
template <typename T>
QJsonArray ArrayOf(const PerGate<T>& values)
{
    QJsonArray array;
    for (const T value : values) array.append(static_cast<int>(value));
    return array;
}

// k + 1 < kGateCount gives seven entries, 0 to 6, for eight gates: the margin behind places 1 to
// 7, each with its words.
QJsonArray MarginsJson()
{
    QJsonArray margins;
    for (std::size_t k = 0; k + 1 < kGateCount; ++k)
        margins.append(QJsonObject{{"margin", race.chakusa[k]}, {"words", ChakusaText(race.chakusa[k])}});
    return margins;
}

}  // namespace

// The gate index and name come from the game's entries; the remaining fields come from the race
// state as preparation left it.
QJsonArray PreparedRunnersJson()
{
    QJsonArray runners;
    for (std::size_t i = 0; i < kGateCount; ++i)
        runners.append(QJsonObject{{"gate", static_cast<int>(i)},
                                   {"name", game.umaEntry[i].name},
                                   {"raceSpe", race.raceSpe[i]},
                                   {"raceSpi", race.raceSpi[i]},
                                   {"raceSta", race.raceSta[i]},
                                   {"paceEarly", race.paceEarly[i]},
                                   {"paceLate", race.paceLate[i]},
                                   {"spurtBonus", race.spurtBonus[i]},
                                   {"moveEvery", race.moveEvery[i]}});
    return runners;
}

// The runners are passed in because they were captured before the run. steps is the frame count
// once the race has ended.
QJsonObject RaceResultJson(const QJsonArray& runners)
{
    const RaceConditions& course = game.raceConditions;
    return {{"course", CourseText(course.distance, course.dirt)},
            {"distance", course.distance},
            {"dirt", course.dirt},
            {"runners", runners},
            {"orderGate", ArrayOf(game.orderGate)},
            {"chakusa", MarginsJson()},
            {"steps", race.frameCount}};
}

// Draws are appended in the order the step consumed them.
QJsonObject StepJson(const std::vector<double>& draws)
{
    QJsonArray drawn;
    for (const double draw : draws) drawn.append(draw);
    return {{"frameCount", race.frameCount},      {"draws", drawn},
            {"umaDist", ArrayOf(race.umaDist)},   {"umaX", ArrayOf(race.umaX)},
            {"umaSpeed", ArrayOf(race.umaSpeed)}, {"raceSta", ArrayOf(race.raceSta)},
            {"spurtOn", ArrayOf(race.spurtOn)},   {"viewShift", game.viewShift},
            {"scrollTile", game.scrollTile},      {"scrollX", game.scrollX},
            {"goalShown", race.goalShown},        {"orderGate", ArrayOf(game.orderGate)},
            {"chakusaCount", race.chakusaCount}};
}

}  // namespace kestrova::tool
