// SPDX-License-Identifier: GPL-3.0-or-later
// The English the game carries, and the Japanese it keeps without a translation.

#include "translations/game_translation.h"

#include "foundation/fatal_error.h"
#include "foundation/text_helpers.h"
#include "race/margin_words.h"
#include "translations/language_choice.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

// Only English is listed as a translation; Japanese needs none, being the text the code itself
// carries.
TEST(GameTranslation, EnglishIsBuiltIn) { EXPECT_EQ(TranslatedLanguages(), QStringList{"en"}); }

TEST(GameTranslation, EnglishLastsAsLongAsItsObject)
{
    // With no GameTranslation alive, Japanese is shown; the object switches the language for its
    // lifetime, and its destruction at the end of the block switches it back.
    EXPECT_EQ(ShownLanguage(), kJapanese);
    {
        const GameTranslation english(kEnglish);
        EXPECT_EQ(ShownLanguage(), kEnglish);
        EXPECT_EQ(FatalErrorTitle(), "Run-time Error");
        EXPECT_EQ(FatalErrorText(), "An unexpected error has occurred.\r\nThe game will now close.");
    }
    EXPECT_EQ(ShownLanguage(), kJapanese);
    EXPECT_EQ(FatalErrorTitle(), "実行エラー");
}

TEST(GameTranslation, JapaneseIsTheCodesOwnText)
{
    const GameTranslation japanese(kJapanese);
    EXPECT_EQ(ShownLanguage(), kJapanese);
    EXPECT_EQ(ChakusaText(47), "2馬身");
    EXPECT_EQ(SeiStr(2, Wording::kAbbreviated), QString::fromUtf16(u"\uFF7E\uFF9D"));
}

TEST(GameTranslation, RacingWordsInEnglish)
{
    const GameTranslation english(kEnglish);
    // The pairs show the edges: 36 is still ¾ length and 37 is 1 length, 422 is 9 lengths and 423
    // is distance; -5 gives head, while 4 gives nose.
    const std::pair<int32_t, const char*> margins[] = {
        {0, "dead heat"}, {4, "nose"},      {8, "head"},       {12, "neck"},       {19, "¼ length"},  {28, "½ length"},
        {36, "¾ length"}, {37, "1 length"}, {47, "2 lengths"}, {422, "9 lengths"}, {423, "distance"}, {-5, "head"},
    };
    for (const auto& [d, words] : margins) EXPECT_EQ(ChakusaText(d), QString::fromUtf8(words)) << d;
    // The first argument is in hundreds of metres: 12 gives 1200m; the second picks turf for 0 and
    // dirt for 1.
    EXPECT_EQ(CourseText(12, 0), "Turf 1200m");
    EXPECT_EQ(CourseText(20, 1), "Dirt 2000m");
    EXPECT_EQ(SeiStr(0) + ' ' + SeiStr(1) + ' ' + SeiStr(2), "colt filly gelding");
    EXPECT_EQ(SeiStr(2, Wording::kAbbreviated), "g");
    EXPECT_EQ(KeiStr(0) + ", " + KeiStr(3) + ", " + KeiStr(4), "bay, grey, dark chestnut");
    EXPECT_EQ(KeiStr(1, Wording::kAbbreviated), "ch");
    // Coat 8 is past the last coat word, so the text is empty.
    EXPECT_TRUE(KeiStr(8).isEmpty());
}

}  // namespace
}  // namespace kestrova
