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

// The placeholder in a language for screens of 1x or of 2x, named as Qt names its high-density
// pictures: gate_placeholder.png in Japanese, gate_placeholder_en@2x.png in English at 2x.
QString placeholderFileName(const QString& language, int scale);

}  // namespace art
