// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the wall probe tells what became of its hostile action.

namespace kestrova::testing::ProbeExit {

constexpr int kActionWorked = 0;
constexpr int kUsage = 2;
constexpr int kActionRefused = 10;  // the call failed; the filter kills the probe instead where it rules
constexpr int kWallsDown = 20;      // a wall the loader requires did not stand

}  // namespace kestrova::testing::ProbeExit
