// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/language_choice.h"

#include <QRegularExpression>

namespace kestrova {
namespace {

// "pt_BR.UTF-8@euro" is "pt_BR"; C and POSIX, in any encoding, are no language at all.
QString LanguageAndTerritory(const QString& locale)
{
    static const QRegularExpression encodingOrModifier(QStringLiteral("[.@].*$"));
    const QString name = QString(locale).remove(encodingOrModifier);
    return name == u"C" || name == u"POSIX" ? QString() : name;
}

// The code of the first of the game's languages that the locale names, or an empty text.
QString SpokenIn(const QString& locale, const QStringList& spoken)
{
    const QString full = LanguageAndTerritory(locale);
    for (const QString& code : {full, full.section(u'_', 0, 0)})
        if (!code.isEmpty() && spoken.contains(code)) return code;
    return {};
}

}  // namespace

LocaleVariables ProcessLocaleVariables()
{
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
            qEnvironmentVariable("LANG")};
}

QString ChooseLanguage(const LocaleVariables& variables, const QStringList& translated)
{
    QString messages = variables.lcAll;
    if (messages.isEmpty()) messages = variables.lcMessages;
    if (messages.isEmpty()) messages = variables.lang;
    if (LanguageAndTerritory(messages).isEmpty()) return kJapanese;
    const QStringList spoken = QStringList{kJapanese} + translated;
    QStringList preferred = variables.language.split(u':', Qt::SkipEmptyParts);
    preferred << messages;
    for (const QString& locale : preferred)
        if (const QString code = SpokenIn(locale, spoken); !code.isEmpty()) return code;
    return kEnglish;
}

}  // namespace kestrova
