// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/game_translation.h"

#include "translations/language_choice.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace kestrova {
namespace {

// Where the build puts the compiled translations, kestrova_<language>.qm.
const QString kTranslationFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("kestrova_");

// Holds the language of the newest live GameTranslation; it is empty when none is alive, and
// ShownLanguage turns that into Japanese.
Seam<QString>& Shown()
{
    static Seam<QString> seam;
    return seam;
}

void Install(QTranslator& translator, const QString& name, const QString& folder)
{
    if (translator.load(name, folder)) QCoreApplication::installTranslator(&translator);
}

}  // namespace

// The game's texts are written in Japanese and Qt's in English, so each translator is loaded only
// for a language other than its own source. A file that fails to load is never installed, and its
// texts stay in the source language.
GameTranslation::GameTranslation(const QString& language) : shown_(Shown(), language)
{
    if (language != kJapanese) Install(game_, kPrefix + language, kTranslationFolder);
    // Qt's own translations are where Debian's qt6-translations-l10n keeps them.
    if (language != kEnglish)
        Install(qt_, QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

GameTranslation::~GameTranslation()
{
    // Both translators are taken out of the application here, before the members themselves are
    // destroyed.
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&game_);
}

QStringList TranslatedLanguages()
{
    QStringList languages;
    for (const QString& file : QDir(kTranslationFolder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files))
        languages << file.mid(kPrefix.size()).chopped(3);
    return languages;
}

QString ShownLanguage()
{
    const QString& shown = Shown().Current();
    return shown.isEmpty() ? kJapanese : shown;
}

}  // namespace kestrova
