// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// HEIF pictures, HEIC photos from phones and AVIF pictures from the web, through libheif.

#include <QByteArray>
#include <QImage>

namespace kestrova {

// True when the bytes begin as a HEIF file that libheif reads.
bool IsHeif(const QByteArray& bytes);

// The primary image, turned and mirrored as the file says, at 8 bits a channel, red first.
// The sizes the file declares, its own and those of the grids and overlays it is made from, are
// checked before anything is decoded. Throws PictureError.
QImage DecodeHeif(const QByteArray& bytes);

// Loads libheif's codecs now, while their files can still be opened.
void LoadHeifCodecs();

}  // namespace kestrova
