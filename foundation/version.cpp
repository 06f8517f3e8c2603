// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/version.h"

namespace kestrova {

// QStringLiteral needs a literal, so the build must define KESTROVA_VERSION as a string literal.
QString GameVersion() { return QStringLiteral(KESTROVA_VERSION); }

QString VersionText(const QString& program)
{
    // The two-argument arg fills %1 and %2 in one pass, so a "%" in the program name is not
    // expanded again.
    return QStringLiteral(
               "%1 %2\n"
               "Copyright (C) 2026 The Kestrova developers\n"
               "License GPL-3.0-or-later <https://gnu.org/licenses/gpl.html>\n"
               "This is free software: you are free to change and redistribute it.\n"
               "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(program, GameVersion());
}

}  // namespace kestrova
