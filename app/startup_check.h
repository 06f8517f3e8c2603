// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The install checked before the main window opens. A stud book that cannot be read takes the
// reader's fatal path at once, its message box naming the files in its details, rather than at
// the first drop; a picture loader that cannot start is logged, and each drop then says so.

#include "foundation/data_folder.h"

#include <optional>

namespace kestrova {

// The exit status to end the game with, or none when it can go on.
std::optional<int> CheckInstall(const GameFolders& folders);

}  // namespace kestrova
