// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a picture comes from: a file, named by its path's bytes as the system holds them (a
// name need not be valid UTF-8), or the encoded bytes of a picture that came without a file.

#include <QByteArray>
#include <QString>

class QUrl;

namespace kestrova {

struct PictureSource {
    QByteArray path;   // a file's path, or empty
    QByteArray bytes;  // the picture itself when there is no file
    QString suffix;    // names the format of bytes without a signature, lower case
    QString fileName;  // what the horse is named after: the file's name, or one given

    bool IsFile() const { return !path.isEmpty(); }
};

PictureSource FileSource(const QString& path);
// A local file URL keeps its path's bytes exactly, percent-encoded or not.
PictureSource FileSource(const QUrl& localFile);
PictureSource DataSource(const QByteArray& bytes, const QString& suffix = {}, const QString& fileName = {});

// The file's name without its folder, as text: UTF-8 where the bytes are, Latin-1 otherwise.
QString FileNameOf(const QByteArray& path);

// The file's name without its folder and extension, cut to 18 Shift_JIS bytes.
QString HorseNameFromFileName(const QString& fileName);
QString HorseNameFromFile(const QByteArray& path);
QString HorseNameOf(const PictureSource& source);

// The lower-case extension of a file name, which names a format that has no signature.
QString SuffixOf(const QString& fileName);

}  // namespace kestrova
