// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The copy of a picture that the windows show: scaled once, smoothly, to what the largest box
// that shows it needs, so that no window keeps a full-size picture.

#include <QImage>
#include <QSize>

namespace kestrova {

// The picture shrunk on each side to at most `box` (never grown, each side at most the largest
// display side), its aspect given up as the boxes that show it stretch it anyway. An empty
// box gives a null picture: nothing will show it.
QImage DisplayPicture(const QImage& picture, QSize box);

// The picture laid over white, as its horse is made from it: what shows of a transparent picture.
QImage OverWhite(const QImage& picture);

}  // namespace kestrova
