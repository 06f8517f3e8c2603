// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's texts and Qt's own in one language, for as long as the object lives.

#include "foundation/seam.h"

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace kestrova {

class GameTranslation {
public:
    // A language code of ChooseLanguage's: "ja", or one of TranslatedLanguages().
    explicit GameTranslation(const QString& language);
    ~GameTranslation();
    GameTranslation(const GameTranslation&) = delete;
    GameTranslation& operator=(const GameTranslation&) = delete;

private:
    QTranslator game_;  // the game's texts, whose source is Japanese
    QTranslator qt_;    // Qt's dialogs and buttons, whose source is English
    Seam<QString>::Replacement shown_;
};

// The languages the game has a translation into, built into the programs: "en", ...
QStringList TranslatedLanguages();

// The language of the newest GameTranslation alive; Japanese without one.
QString ShownLanguage();

}  // namespace kestrova
