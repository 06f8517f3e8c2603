// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A decoded picture becomes the 32 x 32 analysis canvas whose colours make its horse.

#include "foundation/colour_grid.h"

#include <QImage>

namespace kestrova {

// The picture laid over white and averaged onto the 32 x 32 canvas: each cell is the exact
// area average of the picture it covers, rounded once. Throws PictureError for a null image.
ColourGrid CanvasFromImage(const QImage& picture);

}  // namespace kestrova
