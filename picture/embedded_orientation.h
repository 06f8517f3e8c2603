// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The EXIF orientation that PNG (an eXIf chunk) and WebP (an EXIF chunk) pictures carry, which
// Qt's readers of those formats leave unapplied, and turning a picture upright by it exactly as
// Qt turns JPEG and TIFF pictures.

#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>

namespace kestrova {

// 1 to 8 as EXIF numbers them; 1 (upright) when the picture carries none.
int EmbeddedOrientation(const QByteArray& bytes, const QByteArray& format);

// The picture turned as Qt's readers turn it for these transformations.
QImage Turned(const QImage& picture, QImageIOHandler::Transformations turn);

// The picture turned upright from the given EXIF orientation.
QImage Upright(const QImage& picture, int orientation);

}  // namespace kestrova
