// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 32-bit millisecond tick counter that paces the race. It wraps after about 49.7 days.

#include "foundation/seam.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace kestrova {

using TickSource = std::function<uint32_t()>;

// A monotonic count of milliseconds, truncated to 32 bits.
uint32_t RealTickCount();

// The instant at which the real counter turns to `tick`: the one nearest to now, before or
// after it, so a wait can end exactly as the counter turns rather than up to a millisecond later.
std::chrono::steady_clock::time_point RealTickStart(uint32_t tick);

// Until the guard goes, the counter reads from `source`; an empty source is the real counter.
Seam<TickSource>::Replacement ReplaceTickSource(TickSource source);

uint32_t GetTickCount();

}  // namespace kestrova
