// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's version, set once in the build, and the text both programs answer --version with.

#include <QString>

namespace kestrova {

QString GameVersion();

// "<program> <version>", then the copyright and licence lines, as GNU programs print them.
QString VersionText(const QString& program);

}  // namespace kestrova
