// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows/text_contrast.h"

#include <algorithm>
#include <cmath>

namespace kestrova {
namespace {

// Undoes the sRGB gamma of one 0–255 channel by the WCAG 2 formula, its 0.03928 cut-off included;
// 255 gives 1, 0 gives 0.
double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) { return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue()); }

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // Lighter over darker, each plus 0.05, so argument order does not matter: white on black is
    // 1.05 / 0.05 = 21, any colour on itself 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double LowestContrastAround(const QImage& picture, const QColor& text)
{
    // RGB32 pixels carry alpha 0xff, as QColor::rgb() does, so an exact compare finds the ink.
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb ink = text.rgb();
    double lowest = 0;
    bool found = false;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            if (pixels.pixel(x, y) != ink) continue;
            // The first ink pixel lifts the result from 0, meaning no ink, to the ceiling 21,
            // which only neighbours can lower.
            if (!found) lowest = 21;
            found = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // All eight neighbours, diagonals included; off-picture ones and ink ones are
                    // skipped, so smoothed edge pixels count as what the text is read against.
                    if (!pixels.valid(x + dx, y + dy) || pixels.pixel(x + dx, y + dy) == ink) continue;
                    lowest = std::min(lowest, ContrastRatio(text, QColor(pixels.pixel(x + dx, y + dy))));
                }
        }
    return lowest;
}

}  // namespace kestrova
