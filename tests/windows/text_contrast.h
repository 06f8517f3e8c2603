// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Contrast as the eye gets it, measured from drawn pixels.

#include <QColor>
#include <QImage>

namespace kestrova {

// The contrast ratio of two colours by their relative luminance, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The lowest contrast between a pixel of the `text` colour and any pixel next to it of another
// colour: what that text is read against. 21 when it touches no other colour; 0 when the
// picture holds none of it.
double LowestContrastAround(const QImage& picture, const QColor& text);

}  // namespace kestrova
