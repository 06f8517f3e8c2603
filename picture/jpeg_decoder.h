// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colour JPEGs decoded by libjpeg straight into Qt's 32-bit pixels: the same pixels Qt's own
// reader gives, which decodes a row to 24 bits and then converts it, a tenth slower.

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace kestrova {

// A JPEG of three colour components decoded at 1/`divisor` of its size, its top-left
// `decoded` pixels kept, as Qt's reader decodes it when clipped to a multiple of the divisor
// and scaled by it; not turned by its EXIF orientation. A null image for any other JPEG (grey
// or CMYK) and for any the library stops on, which Qt's reader is then left to decode or refuse.
QImage DecodeColourJpeg(const QByteArray& bytes, int divisor, QSize decoded);

}  // namespace kestrova
