// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text a window shows or tells: its title, its widgets' texts, captions, items, tooltips and
// accessible names, its menus' and actions' texts, and those of the windows it holds.

#include <QString>
#include <QStringList>

class QWidget;

namespace kestrova {

QStringList ShownTexts(const QWidget& window);

// The texts that hold a Japanese character (kana, kanji, Japanese punctuation, full-width and
// half-width forms) once every one of `names` is taken out of them.
QStringList JapaneseOutside(const QStringList& texts, QStringList names);

// The texts of the window's shown labels and buttons that are wider than the room their control
// gives them, each with the pixels it needs and has.
QStringList TextsThatDoNotFit(const QWidget& window);

}  // namespace kestrova
