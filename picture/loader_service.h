// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture loader program's whole life: started by the game with a socket as descriptor
// 3, it raises its walls, says which stand, decodes the one picture it is asked for and ends.

#include "picture/loader_walls.h"

namespace kestrova {

constexpr int kLoaderSocketFd = 3;

// Returns the program's exit status; a loader whose walls do not all stand decodes nothing.
int RunPictureLoader(int argc, char** argv, const WallPlan& plan);

}  // namespace kestrova
