// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/picture_log.h"

// The one definition of lcPicture, which the header only declares.
Q_LOGGING_CATEGORY(lcPicture, "kestrova.picture")
