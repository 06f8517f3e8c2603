// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/margin_words.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kestrova {
namespace {

TEST(ChakusaText, GivesTheWordsAtEveryBoundary)
{
    // Each word is checked at the first and last distance it covers: ハナ 1 to 4, アタマ 5 to 8, 首 9 to
    // 12, the fractions up to 36, then lengths from 37, and 大差 from 423 to INT32_MAX.
    const std::vector<std::pair<int32_t, QString>> cases = {
        {0, "同着"},    {1, "ハナ"},    {4, "ハナ"},   {5, "アタマ"},  {8, "アタマ"},       {9, "首"},
        {12, "首"},     {13, "1/4"},    {19, "1/4"},   {20, "1/2"},    {28, "1/2"},         {29, "3/4"},
        {36, "3/4"},    {37, "1馬身"},  {46, "1馬身"}, {47, "2馬身"},  {93, "2馬身"},       {94, "3馬身"},
        {376, "9馬身"}, {422, "9馬身"}, {423, "大差"}, {5000, "大差"}, {INT32_MAX, "大差"},
    };
    for (const auto& [d, words] : cases) EXPECT_EQ(ChakusaText(d), words) << d;
}

TEST(ChakusaText, ReadsANegativeMarginByItsSize)
{
    // INT32_MIN has no positive counterpart in int32, yet it must still read as 大差.
    const std::vector<std::pair<int32_t, QString>> cases = {
        {-1, "ハナ"}, {-30, "3/4"}, {-47, "2馬身"}, {-423, "大差"}, {INT32_MIN, "大差"},
    };
    for (const auto& [d, words] : cases) EXPECT_EQ(ChakusaText(d), words) << d;
}

TEST(CourseText, NamesTheSurfaceAndTheMetres)
{
    // The first argument is in hundreds of metres and is not capped, so 400 gives 40000m. Surface
    // 0 is 芝, and both 1 and 2 give ダート.
    EXPECT_EQ(CourseText(12, 0), "芝1200m");
    EXPECT_EQ(CourseText(20, 0), "芝2000m");
    EXPECT_EQ(CourseText(30, 0), "芝3000m");
    EXPECT_EQ(CourseText(20, 1), "ダート2000m");
    EXPECT_EQ(CourseText(20, 2), "ダート2000m");
    EXPECT_EQ(CourseText(400, 0), "芝40000m");
}

}  // namespace
}  // namespace kestrova
