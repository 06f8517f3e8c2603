// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four courses a race is run on, in the order the main window offers them: the one table
// the course choice, the maintainer's tool and the tests read.

#include "foundation/game_state.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>

namespace kestrova {

struct Course {
    const char* name;     // the tool's name for it
    const char* caption;  // the main window's choice, in Japanese
    RaceConditions conditions;
};

inline constexpr std::array<Course, 4> kCourses = {{
    {"turf1200", QT_TRANSLATE_NOOP("Course", "芝1200m"), {12, 0}},
    {"turf2000", QT_TRANSLATE_NOOP("Course", "芝2000m"), {20, 0}},
    {"turf3000", QT_TRANSLATE_NOOP("Course", "芝3000m"), {30, 0}},
    {"dirt2000", QT_TRANSLATE_NOOP("Course", "ﾀﾞｰﾄ2000m"), {20, 1}},
}};

// The main window's choice of the course, in the game's language.
QString CourseCaption(const Course& course);

// The course of that tool name; nullptr when there is none.
const Course* CourseNamed(QStringView name);

}  // namespace kestrova
