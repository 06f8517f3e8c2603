// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// HEIC files of a photograph, encoded with libheif's own HEVC encoder: one coded picture, or a
// grid of square tiles, each coded on its own, as phones save their photos.

#include <QByteArray>
#include <QImage>

namespace kestrova::bench {

QByteArray HeicOf(const QImage& photo);

// The photo cut into tiles of `tileSide` pixels (the last row and column padded with black,
// which the grid's own size crops off again).
QByteArray HeicGridOf(const QImage& photo, int tileSide);

}  // namespace kestrova::bench
