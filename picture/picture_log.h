// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture intake's log: each refused picture at info, with its reason; each wall of a
// loader that does not stand at warning. QT_LOGGING_RULES="kestrova.picture.info=true" shows all.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPicture)
