// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A horse's card: its name, sex, coat and parents, and its six abilities, the amounts as bars
// against the most and least any horse of the stud book could have, each with what it means.

#include "breeding/horse_abilities.h"
#include "foundation/game_state.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace kestrova {

class HorseCard : public QDialog {
    Q_OBJECT
public:
    // The horse of `gate`; the spans are those the bars are drawn against.
    HorseCard(int gate, const AbilitySpans& spans, QWidget* owner);

    QPushButton* CloseButton() const { return close_; }

private:
    void AddHeader(const UmaEntry& horse);
    void AddAmount(int row, const QString& title, int32_t value, AbilitySpan span, const QString& meaning);
    void AddKind(int row, const QString& title, const QString& word, const QString& meaning);
    QLabel* AddTitleAndMeaning(int row, const QString& title, const QString& meaning);

    QPushButton* close_ = nullptr;
};

// One line of the six abilities, for the gate's tooltip.
QString AbilitySummary(const UmaEntry& horse);

}  // namespace kestrova
