// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which decoder a picture goes to: by its content first, by its file suffix only where a
// format has no signature.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kestrova {

struct PictureFormat {
    enum class Decoder { Qt, Heif, Svg, Tga };
    Decoder decoder;
    QByteArray name;  // Qt's name of the format, for the Qt decoder; empty when nothing reads it
};

PictureFormat FormatOf(const QByteArray& bytes, const QString& suffix);

// The file suffixes of every format the intake reads, lower case, for a file dialog's filter.
QStringList PictureFileSuffixes();

}  // namespace kestrova
