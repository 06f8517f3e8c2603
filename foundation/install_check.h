// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an install must hold for the game to run, checked before the first window opens, so that
// a broken install is named at start-up rather than at the first drop.

#include <QStringList>

namespace kestrova {

// The paths of the stud-book files in `folder` that are missing or cannot be read as regular files.
QStringList UnreadableStudBookFiles(const QString& folder);

// Whether `path` is a program the game can start: an executable regular file.
bool IsStartableProgram(const QString& path);

}  // namespace kestrova
