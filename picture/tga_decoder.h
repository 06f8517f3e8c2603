// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TGA pictures, of every kind games and paint programs write: true colour, grey and colour
// mapped, plain or run-length coded, with or without the TGA 2.0 footer. Qt reads only one of
// these kinds, so stb_image reads them all.

#include <QByteArray>
#include <QImage>

namespace kestrova {

// True when the bytes begin with a TGA header that describes a picture, and for uncompressed
// pictures, when all its pixels are there. A TGA has no signature; this is all there is.
bool IsTga(const QByteArray& bytes);

// Throws PictureError.
QImage DecodeTga(const QByteArray& bytes);

}  // namespace kestrova
