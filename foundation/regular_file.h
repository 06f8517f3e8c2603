// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a file without trusting its name: whatever the name points to when it is opened is
// what gets checked and read, and nothing it points to can block or be disturbed.

#include "foundation/unique_fd.h"

#include <QByteArray>

#include <cstdint>

namespace kestrova {

enum class OpenFailure { None, Missing, NotRegular, CannotOpen };

struct RegularFile {
    UniqueFd fd;  // open for reading when failure is None
    int64_t size = 0;
    OpenFailure failure = OpenFailure::None;
};

// `path` is the name's bytes as the system holds them.
RegularFile OpenRegularFile(const QByteArray& path);

}  // namespace kestrova
