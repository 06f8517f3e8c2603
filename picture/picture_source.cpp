// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/picture_source.h"

#include "foundation/text_helpers.h"

#include <QFile>
#include <QStringDecoder>
#include <QUrl>

namespace kestrova {
namespace {

// The limit LeftByByte cuts a horse's name to, counted in bytes.
constexpr int32_t kHorseNameBytes = 18;

// Everything after the last slash: a path with none has lastIndexOf give -1, so mid(0) returns it
// whole, and a path ending in a slash gives an empty name.
QByteArray LastSegment(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

// The suffix comes from the name alone, so a dot in a folder never counts, and bytes stay empty,
// which makes IsFile true.
PictureSource FileAt(const QByteArray& path)
{
    const QString name = FileNameOf(path);
    return {path, {}, SuffixOf(name), name};
}

}  // namespace

PictureSource FileSource(const QString& path) { return FileAt(QFile::encodeName(path)); }

PictureSource FileSource(const QUrl& localFile)
{
    // Percent-decoding the fully encoded path gives back its raw bytes, so a name that is not
    // UTF-8 passes through unchanged.
    return FileAt(QByteArray::fromPercentEncoding(localFile.path(QUrl::FullyEncoded).toLatin1()));
}

PictureSource DataSource(const QByteArray& bytes, const QString& suffix, const QString& fileName)
{
    // Lowered here because the suffix is matched against lower-case format names.
    return {{}, bytes, suffix.toLower(), fileName};
}

// Most file names are UTF-8; one that is not was most likely written on a Latin-1 system,
// and reading it so keeps every character it holds.
QString FileNameOf(const QByteArray& path)
{
    const QByteArray name = LastSegment(path);
    // Stateless, so hasError speaks of this one name only.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(name);
    return utf8.hasError() ? QString::fromLatin1(name) : text;
}

QString HorseNameFromFileName(const QString& fileName) { return LeftByByte(CutExt(fileName), kHorseNameBytes); }

QString HorseNameFromFile(const QByteArray& path) { return HorseNameFromFileName(FileNameOf(path)); }

QString HorseNameOf(const PictureSource& source) { return HorseNameFromFileName(source.fileName); }

QString SuffixOf(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const qsizetype slash = fileName.lastIndexOf(u'/');
    // The dot must follow the last slash: "dir.v1/name" has its dot at 3 and slash at 6, so no
    // suffix, and with neither, -1 > -1 fails too.
    return dot > slash ? fileName.mid(dot + 1).toLower() : QString();
}

}  // namespace kestrova
