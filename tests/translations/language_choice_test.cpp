// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/language_choice.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

TEST(LanguageChoice, FollowsTheLocaleVariablesAsGettextDoes)
{
    const QStringList translated = {"en", "pt_BR"};
    const struct {
        LocaleVariables variables;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        QString language;
    } cases[] = {
        {{"", "", "", ""}, "ja"},  // nothing set: the C locale
        {{"", "", "", "C"}, "ja"},
        {{"", "", "", "POSIX"}, "ja"},
        {{"", "", "", "C.UTF-8"}, "ja"},
        {{"en", "", "", "C.UTF-8"}, "ja"},  // LANGUAGE counts for nothing under C
        {{"", "", "", "ja_JP.UTF-8"}, "ja"},
        {{"", "", "", "en_US.UTF-8"}, "en"},
        {{"", "", "", "en_GB.ISO-8859-1@euro"}, "en"},
        {{"", "", "", "de_DE.UTF-8"}, "en"},  // no German: English, not Japanese
        {{"", "", "", "zh_CN.UTF-8"}, "en"},
        {{"", "ja_JP.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"}, "ja"},  // LC_ALL first
        {{"", "", "en_US.UTF-8", "ja_JP.UTF-8"}, "en"},             // then LC_MESSAGES
        {{"", "", "", "ja_JP.UTF-8"}, "ja"},                        // then LANG
        {{"", "C", "", "en_US.UTF-8"}, "ja"},                       // a C LC_ALL wins over LANG
        {{"en", "", "", "ja_JP.UTF-8"}, "en"},                      // LANGUAGE before the locale
        {{"de:ja", "", "", "de_DE.UTF-8"}, "ja"},                   // the first the game has
        {{"de:fr", "", "", "ja_JP.UTF-8"}, "ja"},                   // none: the locale itself
        {{"de:fr", "", "", "de_DE.UTF-8"}, "en"},
        {{"pt_BR:en", "", "", "pt_BR.UTF-8"}, "pt_BR"},  // a language with a territory of its own
        {{"pt", "", "", "pt_PT.UTF-8"}, "en"},
        {{"::ja:", "", "", "en_US.UTF-8"}, "ja"},  // empty entries are skipped
    };
    for (const auto& c : cases) {
        const LocaleVariables& v = c.variables;
        EXPECT_EQ(ChooseLanguage(v, translated), c.language) << qPrintable(
            QStringLiteral("LANGUAGE=%1 LC_ALL=%2 LC_MESSAGES=%3 LANG=%4").arg(v.language, v.lcAll, v.lcMessages, v.lang));
    }
}

}  // namespace
}  // namespace kestrova
