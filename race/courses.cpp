// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/courses.h"

#include <QCoreApplication>
#include <QLatin1String>

namespace kestrova {

QString CourseCaption(const Course& course) { return QCoreApplication::translate("Course", course.caption); }

const Course* CourseNamed(QStringView name)
{
    // Tries the entries in table order, matching the tool name against each Latin-1 name, so the
    // first match wins.
    for (const Course& course : kCourses)
        if (name == QLatin1String(course.name)) return &course;
    return nullptr;
}

}  // namespace kestrova
