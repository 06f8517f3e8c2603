// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/tick_counter.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

using namespace std::chrono_literals;

TEST(RealTickStart, IsTheWholeMillisecondAtWhichTheCounterTurns)
{
    // Ticks behind, at and ahead of the current count all map to a start on an exact millisecond.
    // Flooring that start and cutting it to 32 bits gives back the tick.
    for (int32_t ahead : {-5, 0, 1, 11, 100000}) {
        const uint32_t tick = RealTickCount() + static_cast<uint32_t>(ahead);
        const auto start = RealTickStart(tick).time_since_epoch();
        EXPECT_EQ(start % 1ms, 0ms) << ahead;
        EXPECT_EQ(static_cast<uint32_t>(std::chrono::floor<std::chrono::milliseconds>(start).count()), tick) << ahead;
    }
}

}  // namespace
}  // namespace kestrova
