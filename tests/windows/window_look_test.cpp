// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/window_look.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

TEST(Twips, RoundToTheNearestPixel)
{
    const std::pair<int, int> cases[] = {{0, 0},   {7, 0},     {8, 1},     {15, 1},    {22, 1},  {23, 2},
                                         {252, 17}, {852, 57}, {1452, 97}, {4104, 274}, {-7, 0}, {-8, -1}};
    for (const auto& [twips, pixels] : cases) EXPECT_EQ(TwipsToPixels(twips), pixels) << twips;
    EXPECT_EQ(TwipRect(5640, 240, 852, 252), QRect(376, 16, 57, 17));
}

}  // namespace
}  // namespace kestrova
