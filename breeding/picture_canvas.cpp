// SPDX-License-Identifier: GPL-3.0-or-later
#include "breeding/picture_canvas.h"

#include "foundation/text_helpers.h"

#include <QFileInfo>

namespace kestrova {

constexpr int32_t kHorseNameBytes = 18;

QString HorseNameFromFile(const QString& path) { return LeftByByte(CutExt(QFileInfo(path).fileName()), kHorseNameBytes); }

// LoadPicture already refuses a null picture, so CanvasFromImage's null check never fires on this
// path.
ColourGrid CanvasFromFile(const QString& path) { return CanvasFromImage(LoadPicture(path)); }

}  // namespace kestrova
