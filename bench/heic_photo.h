// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// HEIC files of a photograph, encoded with libheif's own HEVC encoder: one coded picture, or a
// grid of square tiles, each coded on its own, as phones save their photos; and AVIF files.

#include <QByteArray>
#include <QImage>

#include <libheif/heif.h>

namespace kestrova::bench {

QByteArray HeicOf(const QImage& photo);

// One coded picture of any kind libheif encodes: AV1 makes an AVIF.
QByteArray HeifOf(const QImage& photo, heif_compression_format compression);

// The photo cut into tiles of `tileSide` pixels (the last row and column padded with black,
// which the grid's own size crops off again).
QByteArray HeicGridOf(const QImage& photo, int tileSide);

}  // namespace kestrova::bench
