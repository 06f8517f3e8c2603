// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture file read exactly as a drop on a gate reads it, through the picture loader.

#include "foundation/colour_grid.h"

#include <QString>

namespace kestrova::tool {

struct PictureCanvas {
    ColourGrid canvas;
    QString horseName;
};

// Throws ToolError naming the file and why it was refused.
PictureCanvas ReadPictureCanvas(const QString& path);

}  // namespace kestrova::tool
