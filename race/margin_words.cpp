// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/margin_words.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>

namespace kestrova {

QString ChakusaText(int32_t d)
{
    // A gap between two horses has no direction: read a negative margin by its size
    // rather than let it fall through to a count of "0馬身" or fewer.
    const int64_t size = std::llabs(static_cast<int64_t>(d));
    if (size == 0) return QCoreApplication::translate("Margin", "同着");
    if (size <= 4) return QCoreApplication::translate("Margin", "ハナ");
    if (size <= 8) return QCoreApplication::translate("Margin", "アタマ");
    if (size <= 12) return QCoreApplication::translate("Margin", "首");
    if (size <= 19) return QCoreApplication::translate("Margin", "1/4");
    if (size <= 28) return QCoreApplication::translate("Margin", "1/2");
    if (size <= 36) return QCoreApplication::translate("Margin", "3/4");
    const double lengths = std::floor(static_cast<double>(size) / kHorseLength) + 1.0;
    if (lengths >= 10) return QCoreApplication::translate("Margin", "大差");
    // %n takes the count and, in a language with plurals, the plural form.
    const int count = static_cast<int>(lengths);
    return QCoreApplication::translate("Margin", "%n馬身", nullptr, count);
}

QString CourseText(int16_t distance, int16_t dirt)
{
    const QString metres = QString::number(static_cast<int32_t>(distance) * 100);
    if (dirt == 0) return QCoreApplication::translate("Course", "芝%1m").arg(metres);
    return QCoreApplication::translate("Course", "ダート%1m").arg(metres);
}

}  // namespace kestrova
