// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures made by the tests themselves, and their encoded files.

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace kestrova::testing {

// A picture of smooth colours, different for every seed, in the given format.
QImage Colours(QSize size, int seed = 0, QImage::Format format = QImage::Format_RGB32);

// The picture encoded by Qt's writer for the format, at the quality given (-1: the writer's own).
QByteArray Encoded(const QImage& picture, const char* format, int quality = -1);

}  // namespace kestrova::testing
