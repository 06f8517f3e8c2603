// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the game speaks, chosen from the player's locale as gettext chooses a program's
// messages: Japanese, the game's own, a language it has a translation into, or else English.

#include <QString>
#include <QStringList>

namespace kestrova {

// Languages by their codes, as the translations are named: "ja", "en", "pt_BR".
inline const QString kJapanese = QStringLiteral("ja");
inline const QString kEnglish = QStringLiteral("en");

// The variables that name the player's language, as the process has them; an unset one is empty.
struct LocaleVariables {
    QString language;    // LANGUAGE: languages by preference, "de:ja"
    QString lcAll;       // LC_ALL
    QString lcMessages;  // LC_MESSAGES
    QString lang;        // LANG
};

LocaleVariables ProcessLocaleVariables();

// The messages' locale is the first set of LC_ALL, LC_MESSAGES and LANG. Unset, C or POSIX, it
// keeps the game Japanese, and LANGUAGE is ignored there, as gettext ignores it. Otherwise the
// first of LANGUAGE's entries, then of the locale itself, that is Japanese or one of the
// `translated` languages wins, by its language and territory ("pt_BR") or its language alone;
// with none, English, which `translated` must hold.
QString ChooseLanguage(const LocaleVariables& variables, const QStringList& translated);

}  // namespace kestrova
