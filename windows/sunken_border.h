// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sunken two-pixel border of a picture box, whole at every device pixel ratio.

#include <QPalette>
#include <QRect>

class QPainter;

namespace kestrova {

// Draws the style's sunken panel (qDrawWinPanel) as filled rectangles along the inside of rect:
// the style draws its lines one device pixel wide, which at a higher ratio leaves the rest of
// the border unpainted.
void DrawSunkenBorder(QPainter& painter, const QRect& rect, const QPalette& palette);

}  // namespace kestrova
