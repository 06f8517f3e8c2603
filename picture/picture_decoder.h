// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decodes one picture in the calling process. Only the loader process calls this for a
// player's pictures; the fuzzers and tests call it directly.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>

namespace kestrova {

// The first (or primary) picture of the bytes, turned upright by its EXIF orientation or its
// HEIF transformations; an SVG is drawn at its own size over white. The format is found by
// content; `suffix` (a file name's extension, lower case) names it only for formats without a
// signature. Very large JPEGs are decoded at a reduced size. Throws PictureError for anything
// that is not a readable picture: not a picture, cut off, too large, or failing to decode.
// `starting`, if given, is told how many bytes the decoded picture will take just before its
// decoder runs, where that is known from the header.
using DecodeStarting = std::function<void(int64_t decodedBytes)>;
QImage DecodePicture(const QByteArray& bytes, const QString& suffix, const DecodeStarting& starting = {});

// What the windows show of the decoded picture: shrunk to at most `box` and laid over white; an
// SVG drawn again to fill the box, so that it stays sharp however small its own size.
QImage ShownPicture(const QByteArray& bytes, const QString& suffix, const QImage& decoded, QSize box);

// The divisor by which a JPEG of this stored size is decoded: 1, 2, 4 or 8. It depends on
// the size alone, so the same file always decodes the same way.
int JpegDecodeDivisor(QSize stored);

}  // namespace kestrova
