// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/embedded_orientation.h"

#include "picture/byte_view.h"

#include <QImageIOHandler>
#include <QTransform>

#include <cstdint>

namespace kestrova {
namespace {

constexpr uint16_t kOrientationTag = 0x0112;
constexpr int kUpright = 1;

// The orientation entry of the first image directory of EXIF data (a TIFF header and its IFDs).
int OrientationOfExif(QByteArrayView exif)
{
    if (exif.startsWith("Exif\0\0")) exif = exif.sliced(6);
    const ByteView r(exif);
    if (!r.Has(0, 8)) return kUpright;
    const bool little = exif.startsWith("II");
    if (!little && !exif.startsWith("MM")) return kUpright;
    const auto u16 = [&](int64_t at) { return little ? r.Little16(at) : r.Big16(at); };
    const int64_t directory = little ? r.Little32(4) : r.Big32(4);
    if (!r.Has(directory, 2)) return kUpright;
    const int entries = u16(directory);
    for (int i = 0; i < entries && r.Has(directory + 2 + 12 * i, 12); ++i) {
        const int64_t entry = directory + 2 + 12 * i;
        if (u16(entry) != kOrientationTag) continue;
        const int orientation = u16(entry + 8);
        return orientation >= 1 && orientation <= 8 ? orientation : kUpright;
    }
    return kUpright;
}

// PNG chunks: length, type, data, check value; the eXIf chunk comes before the image data.
QByteArrayView PngExif(const ByteView& r)
{
    for (int64_t at = 8; r.Has(at, 8);) {
        const int64_t length = r.Big32(at);
        const QByteArrayView type = r.Slice(at + 4, 4);
        if (type == "IDAT" || !r.Has(at + 8, length)) break;
        if (type == "eXIf") return r.Slice(at + 8, length);
        at += 12 + length;
    }
    return {};
}

// WebP chunks after the RIFF header: four-character code, little-endian size, data padded to even.
QByteArrayView WebpExif(const ByteView& r)
{
    for (int64_t at = 12; r.Has(at, 8);) {
        const int64_t size = r.Little32(at + 4);
        if (!r.Has(at + 8, size)) break;
        if (r.Slice(at, 4) == "EXIF") return r.Slice(at + 8, size);
        at += 8 + size + (size & 1);
    }
    return {};
}

}  // namespace

int EmbeddedOrientation(const QByteArray& bytes, const QByteArray& format)
{
    const ByteView r(bytes);
    if (format == "png") return OrientationOfExif(PngExif(r));
    if (format == "webp") return OrientationOfExif(WebpExif(r));
    return kUpright;
}

// The same steps as Qt's own turn of a JPEG: mirror first, then a quarter turn.
QImage Turned(const QImage& picture, QImageIOHandler::Transformations turn)
{
    if (turn == QImageIOHandler::TransformationNone) return picture;
    if (turn == QImageIOHandler::TransformationRotate270) return picture.transformed(QTransform().rotate(270));
    QImage turned = picture.mirrored(turn & QImageIOHandler::TransformationMirror, turn & QImageIOHandler::TransformationFlip);
    return turn & QImageIOHandler::TransformationRotate90 ? turned.transformed(QTransform().rotate(90)) : turned;
}

QImage Upright(const QImage& picture, int orientation)
{
    static constexpr QImageIOHandler::Transformation kTransformations[] = {
        QImageIOHandler::TransformationNone,     QImageIOHandler::TransformationNone,
        QImageIOHandler::TransformationMirror,   QImageIOHandler::TransformationRotate180,
        QImageIOHandler::TransformationFlip,     QImageIOHandler::TransformationFlipAndRotate90,
        QImageIOHandler::TransformationRotate90, QImageIOHandler::TransformationMirrorAndRotate90,
        QImageIOHandler::TransformationRotate270};
    return Turned(picture, kTransformations[orientation >= 1 && orientation <= 8 ? orientation : 0]);
}

}  // namespace kestrova
