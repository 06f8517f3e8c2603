// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a drag, a drop or the clipboard offers a gate: local files, or the bytes of a picture
// that came without a file (from a web browser, a screenshot tool). Remote addresses are never
// fetched; they only lend a picture its name.

#include "picture/picture_source.h"

#include <QList>

class QMimeData;

namespace kestrova {

// True when the data holds a local file or a picture's bytes.
bool OffersPictures(const QMimeData* data);

// The local files, in the order the data lists them; failing those, the picture's bytes, named
// after the last segment of the address that came with them, or "名無し" and the post number.
QList<PictureSource> OfferedPictures(const QMimeData* data, int gate);

}  // namespace kestrova
