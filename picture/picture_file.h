// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening and reading a picture file.

#include "foundation/unique_fd.h"

#include <QByteArray>

namespace kestrova {

// Opens the file at `path` (the name's bytes as the system holds them) for reading. Refuses
// with PictureError what is missing, not a regular file, empty or larger than a picture may be.
UniqueFd OpenPictureFile(const QByteArray& path);

// The whole of an opened picture file, at most the largest size a picture may have, mapped
// into memory for as long as the process lives. A file cut short while it is read ends the
// process with SIGBUS, which its caller takes as a refusal.
QByteArray MapPictureFile(int fd);

}  // namespace kestrova
