// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/sunken_border.h"

#include <QPainter>

namespace kestrova {

void DrawSunkenBorder(QPainter& painter, const QRect& rect, const QPalette& palette)
{
    const int x = rect.x();
    const int y = rect.y();
    const int w = rect.width();
    const int h = rect.height();
    // The outer ring: dark above and on the left, light below and on the right.
    painter.fillRect(x, y, w - 1, 1, palette.dark());
    painter.fillRect(x, y + 1, 1, h - 2, palette.dark());
    painter.fillRect(x, y + h - 1, w, 1, palette.light());
    painter.fillRect(x + w - 1, y, 1, h - 1, palette.light());
    // The inner ring: shadow above and on the left, midlight below and on the right.
    painter.fillRect(x + 1, y + 1, w - 3, 1, palette.shadow());
    painter.fillRect(x + 1, y + 2, 1, h - 4, palette.shadow());
    painter.fillRect(x + 1, y + h - 2, w - 2, 1, palette.midlight());
    painter.fillRect(x + w - 2, y + 1, 1, h - 3, palette.midlight());
}

}  // namespace kestrova
