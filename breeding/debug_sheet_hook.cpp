// SPDX-License-Identifier: GPL-3.0-or-later
#include "breeding/debug_sheet_hook.h"

#include <utility>

namespace kestrova {
namespace {

Seam<DebugSheetRefresher>& Refresher()
{
    // A function-local static, so the seam is built on first use from either function.
    static Seam<DebugSheetRefresher> seam;
    return seam;
}

}  // namespace

Seam<DebugSheetRefresher>::Replacement ReplaceDebugSheetRefresher(DebugSheetRefresher refresher)
{
    return {Refresher(), std::move(refresher)};
}

void RefreshDebugWindow()
{
    // An empty std::function tests false, so nothing runs until a refresher is installed.
    if (const DebugSheetRefresher& refresher = Refresher().Current()) refresher();
}

}  // namespace kestrova
