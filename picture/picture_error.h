// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture the intake refuses, with the reason: the drop that brought it fails and its gate
// stays as it was.

#include <stdexcept>

namespace kestrova {

struct PictureError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace kestrova
