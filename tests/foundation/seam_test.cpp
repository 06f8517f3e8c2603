// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/seam.h"

#include <gtest/gtest.h>

#include <memory>

namespace kestrova {
namespace {

TEST(Seam, HoldsTheNewestLiveReplacementAndIsEmptyWhenNoneIsLeft)
{
    Seam<int> seam;
    EXPECT_EQ(seam.Current(), 0);
    {
        const Seam<int>::Replacement outer(seam, 1);
        {
            const Seam<int>::Replacement inner(seam, 2);
            EXPECT_EQ(seam.Current(), 2);
        }
        EXPECT_EQ(seam.Current(), 1);
    }
    EXPECT_EQ(seam.Current(), 0);
}

// Two race windows overlap: the older one goes first, and the newer one's value stays.
TEST(Seam, AnOlderReplacementEndingFirstLeavesTheNewerInForce)
{
    Seam<int> seam;
    auto older = std::make_unique<Seam<int>::Replacement>(seam, 1);
    auto newer = std::make_unique<Seam<int>::Replacement>(seam, 2);
    older.reset();
    EXPECT_EQ(seam.Current(), 2);
    newer.reset();
    EXPECT_EQ(seam.Current(), 0);
}

}  // namespace
}  // namespace kestrova
