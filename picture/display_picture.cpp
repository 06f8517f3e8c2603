// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/display_picture.h"

#include "picture/picture_limits.h"

#include <algorithm>

namespace kestrova {

QImage DisplayPicture(const QImage& picture, QSize box)
{
    if (box.isEmpty() || picture.isNull()) return {};
    const QSize size(std::min({picture.width(), box.width(), kMaxDisplaySide}),
                     std::min({picture.height(), box.height(), kMaxDisplaySide}));
    const QImage shown = size == picture.size() ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return shown.convertToFormat(shown.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

}  // namespace kestrova
