// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/tick_counter.h"

#include <chrono>

namespace kestrova {
namespace {

Seam<TickSource>& Source()
{
    // A function-local static is built on first use, so it is ready even when called during other
    // static initialisation.
    static Seam<TickSource> seam;
    return seam;
}

std::chrono::milliseconds WholeMillisecondsNow()
{
    using namespace std::chrono;
    // Flooring means the count never runs ahead of the clock by a fraction of a millisecond.
    return floor<milliseconds>(steady_clock::now().time_since_epoch());
}

}  // namespace

uint32_t RealTickCount() { return static_cast<uint32_t>(WholeMillisecondsNow().count()); }

std::chrono::steady_clock::time_point RealTickStart(uint32_t tick)
{
    const std::chrono::milliseconds now = WholeMillisecondsNow();
    // The difference is read as signed 32 bits, so the nearest turn is chosen. With tick 5 and the
    // counter at 0xFFFFFFFE, ahead is 7.
    const auto ahead = static_cast<int32_t>(tick - static_cast<uint32_t>(now.count()));
    return std::chrono::steady_clock::time_point(now + std::chrono::milliseconds(ahead));
}

Seam<TickSource>::Replacement ReplaceTickSource(TickSource source) { return {Source(), std::move(source)}; }

uint32_t GetTickCount()
{
    const TickSource& source = Source().Current();
    // An empty source falls back to the real counter.
    return source ? source() : RealTickCount();
}

}  // namespace kestrova
