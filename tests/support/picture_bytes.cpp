// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/picture_bytes.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

namespace kestrova::testing {

QImage Colours(QSize size, int seed, QImage::Format format)
{
    // The picture is always drawn in RGB32 and converted only when another format is requested.
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 37 + seed * 11) % 256, (y * 59 + seed * 7) % 256, (x + y + seed) % 256));
    return format == QImage::Format_RGB32 ? picture : picture.convertToFormat(format);
}

QByteArray Encoded(const QImage& picture, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // A write that fails is reported as a test failure naming the format, and the bytes are still
    // returned.
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    EXPECT_TRUE(writer.write(picture)) << format;
    return bytes;
}

}  // namespace kestrova::testing
