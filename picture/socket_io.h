// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole messages over a stream socket, waiting no longer than a deadline.

#include "foundation/seam.h"

#include <chrono>
#include <cstddef>
#include <functional>

namespace kestrova {

using Deadline = std::chrono::steady_clock::time_point;
// Why a read or write failed when the other side had closed its end.
constexpr const char* kPeerStopped = "the picture loader stopped";
constexpr Deadline kNoDeadline = Deadline::max();

// Called every few milliseconds while a read or a write waits: a window repaints meanwhile.
using WaitingHook = std::function<void()>;
Seam<WaitingHook>::Replacement ReplaceWaitingHook(WaitingHook hook);

// Throw PictureError when the other side has gone, or the deadline passes first.
void WriteExactly(int socket, const void* data, std::size_t size, Deadline deadline = kNoDeadline);
void ReadExactly(int socket, void* data, std::size_t size, Deadline deadline = kNoDeadline);
// Reads what has come, up to `size` bytes; 0 when the other side has closed its end.
std::size_t ReadSome(int socket, void* data, std::size_t size, Deadline deadline);

}  // namespace kestrova
