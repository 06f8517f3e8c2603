// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole messages over a stream socket, waiting no longer than a deadline.

#include <chrono>
#include <cstddef>

namespace kestrova {

using Deadline = std::chrono::steady_clock::time_point;
constexpr Deadline kNoDeadline = Deadline::max();

// Throw PictureError when the other side has gone, or the deadline passes first.
void WriteExactly(int socket, const void* data, std::size_t size, Deadline deadline = kNoDeadline);
void ReadExactly(int socket, void* data, std::size_t size, Deadline deadline = kNoDeadline);

}  // namespace kestrova
