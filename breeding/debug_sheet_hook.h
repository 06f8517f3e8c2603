// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hidden data sheet is a window; breeding only knows the hook that rewrites it,
// so it builds and runs without widgets.

#include "foundation/seam.h"

#include <functional>

namespace kestrova {

using DebugSheetRefresher = std::function<void()>;

// Installed by the main window for its life; an empty refresher is none.
Seam<DebugSheetRefresher>::Replacement ReplaceDebugSheetRefresher(DebugSheetRefresher refresher);

// Rewrites all eight columns of the data sheet from the gate table; nothing when
// no refresher is installed.
void RefreshDebugWindow();

}  // namespace kestrova
