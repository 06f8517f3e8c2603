// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SVG pictures, drawn by QtSvg at their own size over white.

#include <QByteArray>
#include <QImage>

namespace kestrova {

// True when the bytes are XML whose root element is <svg>.
bool IsSvg(const QByteArray& bytes);

// The picture drawn at the size its view box or width and height give, shrunk to the largest
// picture decoded from any file. A picture that names anything outside itself (a file, an
// address) is refused, never fetched. Throws PictureError.
QImage RenderSvg(const QByteArray& bytes);

// The same picture drawn over white to fill `size`, as a box that shows it stretches it.
QImage RenderSvgAt(const QByteArray& bytes, QSize size);

}  // namespace kestrova
