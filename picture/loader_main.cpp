// SPDX-License-Identifier: GPL-3.0-or-later
// kestrova-picture: decodes one picture for the game, inside walls the kernel keeps.

#include "picture/loader_service.h"

int main(int argc, char** argv) { return kestrova::RunPictureLoader(argc, argv, kestrova::LoaderWallPlan()); }
