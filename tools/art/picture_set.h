// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/art/art_source.h"

#include <QImage>
#include <QString>

#include <vector>

namespace art {

struct NamedPicture {
    QString fileName;
    QImage picture;
};

// Every race picture under the file name the game's resources give it.
std::vector<NamedPicture> renderRacePictures(const ArtSource& source);

// The placeholder for screens of 1x and of 2x, named as Qt names its high-density pictures.
inline const QString kPlaceholderFileName = QStringLiteral("gate_placeholder.png");
inline const QString kPlaceholder2xFileName = QStringLiteral("gate_placeholder@2x.png");

}  // namespace art
