// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/picture_format.h"

#include "picture/byte_view.h"
#include "picture/heif_decoder.h"
#include "picture/svg_decoder.h"
#include "picture/tga_decoder.h"

#include <QBuffer>
#include <QImageReader>

namespace kestrova {
namespace {

constexpr int64_t kIcoHeaderBytes = 6, kIcoEntryBytes = 16;

// Every image an icon or cursor directory lists lies inside the file.
bool IsIconDirectory(const ByteView& b)
{
    if (!b.Has(0, kIcoHeaderBytes)) return false;
    const int64_t count = b.Little16(4);
    const int64_t entriesEnd = kIcoHeaderBytes + count * kIcoEntryBytes;
    if (count == 0 || entriesEnd > b.Size()) return false;
    for (int64_t i = 0; i < count; ++i) {
        const int64_t entry = kIcoHeaderBytes + i * kIcoEntryBytes;
        const int64_t size = b.Little32(entry + 8), offset = b.Little32(entry + 12);
        if (offset < entriesEnd || size == 0 || offset + size > b.Size()) return false;
    }
    return true;
}

// A TGA has no signature, and its usual header reads as a cursor's: a file named .tga, or one
// that is not a whole icon or cursor but is a whole TGA, is read as TGA.
bool ReadAsTga(const QByteArray& bytes, const QByteArray& guessed, const QString& suffix)
{
    if (guessed == "tga") return true;
    if (guessed != "ico" && guessed != "cur" && !guessed.isEmpty()) return false;
    return suffix == QLatin1String("tga") || (!IsIconDirectory(bytes) && IsTga(bytes));
}

PictureFormat BySuffix(const QString& suffix)
{
    if (suffix == QLatin1String("svg")) return {PictureFormat::Decoder::Svg, {}};
    if (suffix == QLatin1String("heic") || suffix == QLatin1String("heif") || suffix == QLatin1String("avif"))
        return {PictureFormat::Decoder::Heif, {}};
    return {PictureFormat::Decoder::Qt, suffix.toLatin1()};
}

}  // namespace

PictureFormat FormatOf(const QByteArray& bytes, const QString& suffix)
{
    if (IsHeif(bytes)) return {PictureFormat::Decoder::Heif, {}};
    if (IsSvg(bytes)) return {PictureFormat::Decoder::Svg, {}};
    QByteArray data = bytes;  // QBuffer wants a non-const array; this shares, never copies
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray guessed = QImageReader(&buffer).format();
    if (guessed == "svg" || guessed == "svgz") return {PictureFormat::Decoder::Qt, {}};  // only plain SVG, read above
    if (ReadAsTga(bytes, guessed, suffix)) return {PictureFormat::Decoder::Tga, {}};
    return guessed.isEmpty() ? BySuffix(suffix) : PictureFormat{PictureFormat::Decoder::Qt, guessed};
}

QStringList PictureFileSuffixes()
{
    QStringList suffixes = {QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("avif"), QStringLiteral("svg"),
                            QStringLiteral("tga")};
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        if (format != "svgz") suffixes << QString::fromLatin1(format);
    suffixes.removeDuplicates();
    suffixes.sort();
    return suffixes;
}

}  // namespace kestrova
