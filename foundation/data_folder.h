// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the stud-book files are found: the program's own folder, unless a test
// or the maintainer's tool points elsewhere.

#include "foundation/seam.h"

#include <QString>

namespace kestrova {

QString ProgramFolder();

// Until the guard goes, the stud book is read from `folder`; an empty folder is the program's own.
Seam<QString>::Replacement ReplaceDataFolder(const QString& folder);

QString DataFolder();

}  // namespace kestrova
