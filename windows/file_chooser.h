// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the player chooses a picture file: the platform's file dialog, which goes through the
// desktop portal where there is one. Tests put a chooser of their own in its place.

#include "foundation/seam.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace kestrova {

// Returns the chosen files in the order the player chose them, none when the player chose none.
using FileChooser = std::function<QStringList(QWidget* parent, const QString& startFolder)>;

// Until the guard goes, files are chosen by `chooser`; an empty chooser is the file dialog.
Seam<FileChooser>::Replacement ReplaceFileChooser(FileChooser chooser);

QStringList ChoosePictureFiles(QWidget* parent, const QString& startFolder);

}  // namespace kestrova
