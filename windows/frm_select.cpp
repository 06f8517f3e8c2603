// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frm_select.h"

#include "foundation/game_state.h"
#include "foundation/text_helpers.h"
#include "windows/window_look.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <limits>

namespace kestrova {
namespace {

// The enumerators index kRows in the same order, and kRowCount sizes that table, so a new row
// needs its entry at the matching place there.
enum Row { kName, kSex, kCoat, kSire, kDam, kQua, kSpe, kSpi, kSta, kTeki, kDart, kRowCount };

// Each row has its legend, where that legend starts, and three tops, because gate 2 and gates 3 to
// 7 sit at heights different from gates 0 and 1.
struct RowLayout {
    const char* legend;  // Japanese, translated where it is shown
    int legendLeft;
    std::array<int, 3> tops;  // gates 0-1, gate 2, gates 3-7
};

// BuildLegends places every legend at tops[0], so the legends line up with the rows of gates 0 and
// 1.
constexpr std::array<RowLayout, kRowCount> kRows = {{
    {QT_TRANSLATE_NOOP("kestrova::FrmSelect", "馬名"), 360, {576, 600, 600}},
    {QT_TRANSLATE_NOOP("kestrova::FrmSelect", "性別"), 120, {864, 960, 885}},
    {QT_TRANSLATE_NOOP("kestrova::FrmSelect", "毛色"), 120, {1152, 1320, 1170}},
    {QT_TRANSLATE_NOOP("kestrova::FrmSelect", "父馬"), 120, {1440, 1680, 1470}},
    {QT_TRANSLATE_NOOP("kestrova::FrmSelect", "母馬"), 120, {1728, 2040, 1755}},
    {QT_TRANSLATE_NOOP("kestrova::FrmSelect", "脚質"), 120, {2040, 2400, 2070}},
    {QT_TRANSLATE_NOOP("kestrova::FrmSelect", "末脚スピード"), 120, {2352, 2760, 2370}},
    {QT_TRANSLATE_NOOP("kestrova::FrmSelect", "勝負根性"), 120, {2664, 3120, 2685}},
    {QT_TRANSLATE_NOOP("kestrova::FrmSelect", "スタミナ(20～40)"), 120, {2976, 3480, 3000}},
    {QT_TRANSLATE_NOOP("kestrova::FrmSelect", "距離適性(0:影響 1:万能)"), 120, {3312, 3840, 3330}},
    {QT_TRANSLATE_NOOP("kestrova::FrmSelect", "ダート適性"), 120, {3696, 4200, 3720}},
}};

// Gates 0 and 1 take tops[0], gate 2 takes tops[1], and every later gate takes tops[2]; for
// example, Top(kSex, 2) is 960 and Top(kSex, 5) is 885.
int Top(Row row, int gate) { return kRows[row].tops[gate < 2 ? 0 : gate == 2 ? 1 : 2]; }
// Columns are 1560 apart: WordLeft(0) is 1320 and WordLeft(7) is 12240, and each value box starts
// 1080 to the right of its word box, so ValueLeft(3) is 7080.
int WordLeft(int gate) { return 1320 + 1560 * gate; }
int ValueLeft(int gate) { return 2400 + 1560 * gate; }

// The geometry is used as given, so callers convert it first with TwipRect; the box is a Qt child
// of parent, which deletes it.
QLineEdit* TextBox(QWidget* parent, const QString& text, QRect twips)
{
    auto* box = new QLineEdit(text, parent);
    box->setGeometry(twips);
    return box;
}

// A text that is not a number, or does not fit 16 bits, leaves the value as it was.
void ApplyNumber(const QLineEdit* box, int16_t& value)
{
    // Parsing as a double lets texts such as " 15 " or "12.0" through; an empty or non-numeric
    // text leaves ok false and the value untouched.
    bool ok = false;
    const double number = box->text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number)) return;
    const double rounded = std::nearbyint(number);  // halves to the even neighbour
    // The range is checked on the double before the cast, so "40000" is refused while "-32768" is
    // kept.
    if (rounded < std::numeric_limits<int16_t>::min() || rounded > std::numeric_limits<int16_t>::max()) return;
    value = static_cast<int16_t>(rounded);
}

}  // namespace

// The condition row, the legends and then the eight columns are built in order, all as children of
// this window.
FrmSelect::FrmSelect(QWidget* owner) : QWidget(owner)
{
    MakeFixedWindow(*this, tr("デバック用"), {962, 346});
    BuildConditions();
    BuildLegends();
    for (int gate = 0; gate < kGateCount; ++gate) BuildColumn(gate);
}

void FrmSelect::BuildConditions()
{
    (new QLabel(tr("距離"), this))->move(TwipsToPixels(720), TwipsToPixels(144));
    // Both radio buttons have this frame as their parent, so Qt makes them exclusive with each
    // other; disabling the frame leaves turf checked unless code changes it.
    auto* surface = new QFrame(this);
    surface->setGeometry(TwipRect(1320, 0, 1452, 444));
    surface->setEnabled(false);
    option1_[0] = new QRadioButton(tr("芝"), surface);
    option1_[0]->move(TwipsToPixels(120), TwipsToPixels(144));
    option1_[0]->setChecked(true);
    option1_[1] = new QRadioButton(tr("ダート"), surface);
    option1_[1]->move(TwipsToPixels(600), TwipsToPixels(144));
    txtDest_ = TextBox(this, QStringLiteral("12"), TwipRect(2880, 120, 492, 264));
    // The distance box is disabled too, yet Apply still reads its text.
    txtDest_->setEnabled(false);
    (new QLabel(tr("×100"), this))->move(TwipsToPixels(3480), TwipsToPixels(192));
    command1_ = new QPushButton(tr("値を反映する"), this);
    command1_->setGeometry(TwipRect(12720, 120, 1575, 450));
    // Clicking this button is the one path shown that writes the sheet back into the game.
    connect(command1_, &QPushButton::clicked, this, &FrmSelect::Apply);
}

void FrmSelect::BuildLegends()
{
    for (int row = 0; row < kRowCount; ++row) {
        auto* legend = new QLabel(tr(kRows[row].legend), this);
        legend->move(TwipsToPixels(kRows[row].legendLeft), TwipsToPixels(kRows[row].tops[0]));
    }
    // The note sits at 4104, below the lowest row, whose top is 3696.
    auto* codes = new QLabel(tr("0：得意 １：こなす 2：下手 3：得意だが芝が下手"), this);
    codes->move(TwipsToPixels(600), TwipsToPixels(4104));
}

void FrmSelect::BuildColumn(int gate)
{
    GateColumn& c = columns_[static_cast<std::size_t>(gate)];
    const int word = WordLeft(gate), value = ValueLeft(gate);
    const auto at = [gate](Row row) { return Top(row, gate); };
    c.lblName = BoxedLabel(this, QStringLiteral("テストテストテスト"), TwipRect(word, at(kName), 1455, 255));
    c.lblSeiStr = BoxedLabel(this, QStringLiteral("牡"), TwipRect(word, at(kSex), 255, 255));
    c.lblSei = BoxedLabel(this, QStringLiteral("0"), TwipRect(value, at(kSex), 375, 255));
    c.lblKeiStr = BoxedLabel(this, QStringLiteral("黒鹿毛"), TwipRect(word, at(kCoat), 615, 255));
    c.lblKei = BoxedLabel(this, QStringLiteral("0"), TwipRect(value, at(kCoat), 375, 255));
    c.lblfName = BoxedLabel(this, QStringLiteral("テストテストテスト"), TwipRect(word, at(kSire), 1455, 255));
    c.lblmName = BoxedLabel(this, QStringLiteral("てすとてすとてすと"), TwipRect(word, at(kDam), 1455, 255));
    // Gate 1 starts with different ability texts (2, 20, 1, 1) from the other gates (0, 10, 0, 0);
    // Refresh overwrites all of them from the game.
    const bool second = gate == 1;
    c.txtQua = TextBox(this, second ? "2" : "0", TwipRect(value, at(kQua), 372, 276));
    c.txtSpe = TextBox(this, "15", TwipRect(value, at(kSpe), 372, 276));
    c.txtSpi = TextBox(this, "15", TwipRect(value, at(kSpi), 372, 276));
    c.txtSta = TextBox(this, second ? "20" : "10", TwipRect(value, at(kSta), 372, 276));
    c.txtTeki = TextBox(this, second ? "1" : "0", TwipRect(value, at(kTeki), 372, 324));
    c.txtDart = TextBox(this, second ? "1" : "0", TwipRect(value, at(kDart), 372, 324));
}

// Every box is rewritten from game.umaEntry, so any edit not yet applied is lost; sex and coat are
// shown both as their number and as their short word.
void FrmSelect::Refresh()
{
    for (int gate = 0; gate < kGateCount; ++gate) {
        const UmaEntry& horse = game.umaEntry[static_cast<std::size_t>(gate)];
        const GateColumn& c = columns_[static_cast<std::size_t>(gate)];
        c.lblName->setText(horse.name);
        c.lblfName->setText(horse.fName);
        c.lblmName->setText(horse.mName);
        c.lblSei->setText(QString::number(horse.sex));
        c.lblSeiStr->setText(SeiStr(horse.sex, Wording::kAbbreviated));
        c.lblKei->setText(QString::number(horse.coat));
        c.lblKeiStr->setText(KeiStr(horse.coat, Wording::kAbbreviated));
        c.txtSpe->setText(QString::number(horse.spe));
        c.txtSta->setText(QString::number(horse.sta));
        c.txtSpi->setText(QString::number(horse.spi));
        c.txtQua->setText(QString::number(horse.qua));
        c.txtTeki->setText(QString::number(horse.teki));
        c.txtDart->setText(QString::number(horse.dart));
    }
}

// Column uses at(), so a gate outside 0 to 7 throws std::out_of_range; toShort gives 0 for a text
// that is not a number.
int16_t FrmSelect::CoatCode(int gate) const { return Column(gate).lblKei->text().toShort(); }

// Turf checked writes dirt 0, and anything else writes 1; only gates 0 and 1 are written back, so
// edits in columns 2 to 7 are ignored.
void FrmSelect::Apply()
{
    game.raceConditions.dirt = option1_[0]->isChecked() ? 0 : 1;
    ApplyNumber(txtDest_, game.raceConditions.distance);
    for (int gate = 0; gate < 2; ++gate) {
        UmaEntry& horse = game.umaEntry[static_cast<std::size_t>(gate)];
        const GateColumn& c = columns_[static_cast<std::size_t>(gate)];
        // Each field is applied on its own, so one bad box leaves only its own value as it was and
        // does not stop the rest.
        ApplyNumber(c.txtSpe, horse.spe);
        ApplyNumber(c.txtSpi, horse.spi);
        ApplyNumber(c.txtQua, horse.qua);
        ApplyNumber(c.txtSta, horse.sta);
        ApplyNumber(c.txtTeki, horse.teki);
        ApplyNumber(c.txtDart, horse.dart);
    }
}

}  // namespace kestrova
