// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/horse_card.h"

#include "breeding/ability_words.h"
#include "foundation/text_helpers.h"
#include "windows/window_look.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace kestrova {
namespace {

// Row r starts at 62 + 41r, so row 5 starts at 267 and its meaning line ends at 302, inside the
// 318-pixel card.
constexpr QSize kCardSize(372, 318);
constexpr int kMargin = 12;
constexpr int kFirstRowTop = 62;
constexpr int kRowHeight = 41;
// These rectangles are relative to the top of a row: the title, the bar or word box, and the
// number share the first line, and the meaning sits 19 pixels lower, indented 12 further.
constexpr QRect kTitleRect(kMargin, 0, 100, 17);
constexpr QRect kChartRect(116, 1, 200, 15);
constexpr QRect kValueRect(322, 0, 38, 17);
constexpr QRect kMeaningRect(kMargin + 12, 19, 336, 16);
const QColor kBarColour(24, 64, 160);

// An amount as a bar between the least and the most any horse can have.
class AmountBar final : public QWidget {
public:
    AmountBar(int32_t value, AbilitySpan span, QWidget* parent) : QWidget(parent), value_(value), span_(span)
    {
        setToolTip(HorseCard::tr("%1 から %2 まで").arg(span.low).arg(span.high));
    }

    // A span whose high is not above its low draws full, which avoids a division by zero.
    // Otherwise the fraction is clamped to 0 to 1; for example, low 20, high 40 and value 25 give
    // 0.25.
    double Filled() const
    {
        if (span_.high <= span_.low) return 1.0;
        return std::clamp(static_cast<double>(value_ - span_.low) / (span_.high - span_.low), 0.0, 1.0);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect track = rect().adjusted(0, 0, -1, -1);
        painter.fillRect(track, Qt::white);
        // For a 200-pixel bar the track is 199 wide, so 0.25 fills 0.25 × 198 + 0.5, which rounds
        // to 50 pixels starting inside the border; the border is drawn last, over the fill.
        const int filled = static_cast<int>(Filled() * (track.width() - 1) + 0.5);
        painter.fillRect(QRect(track.left() + 1, track.top() + 1, filled, track.height() - 1), kBarColour);
        painter.setPen(QColor(0x70, 0x70, 0x70));
        painter.drawRect(track);
    }

private:
    int32_t value_;
    AbilitySpan span_;
};

// Any code other than 0, 2 or 3, including 1 and out-of-range values, gets the even-pace line.
QString RunningStyleMeaning(int16_t qua)
{
    switch (qua) {
        case 0:
            return HorseCard::tr("前半から飛ばし、後半はやや落ちる");
        case 2:
            return HorseCard::tr("前半は控えて、後半に伸びる");
        case 3:
            return HorseCard::tr("前半は後ろから、後半に大きく伸びる");
        default:
            return HorseCard::tr("前半も後半も同じ速さで走る");
    }
}

QString DirtMeaning(int16_t dart)
{
    switch (dart) {
        case 0:
            return HorseCard::tr("ダートでは力が増す");
        case 2:
            return HorseCard::tr("ダートでは力が落ちる");
        case 3:
            return HorseCard::tr("ダートでは力が増し、芝では落ちる");
        default:
            return HorseCard::tr("芝でもダートでも変わらない");
    }
}

}  // namespace

// The gate is looked up with at(), so a gate outside umaEntry throws; the card is centred only
// when it has an owner.
HorseCard::HorseCard(int gate, const AbilitySpans& spans, QWidget* owner) : QDialog(owner)
{
    MakeFixedWindow(*this, tr("能力"), kCardSize);
    PaintBackground(*this, kWindowGreen);
    const UmaEntry& horse = game.umaEntry.at(static_cast<std::size_t>(gate));
    AddHeader(horse);
    AddKind(0, tr("脚質"), RunningStyleWord(horse.qua), RunningStyleMeaning(horse.qua));
    AddAmount(1, tr("末脚スピード"), horse.spe, spans.spe, tr("スタミナが続く間の、最後の直線の速さ"));
    AddAmount(2, tr("スタミナ"), horse.sta, spans.sta, tr("距離が長いほど要る。足りないと後半が鈍る"));
    AddAmount(3, tr("勝負根性"), horse.spi, spans.spi, tr("最後の直線で競り合う強さ"));
    // Only teki 0 gets the warning about surplus stamina; every other code gets the any-distance
    // line.
    AddKind(4, tr("距離適性"), DistanceAptitudeWord(horse.teki),
            horse.teki == 0 ? tr("スタミナが距離に比べて余りすぎると鈍る") : tr("どの距離でも力を出せる"));
    AddKind(5, tr("ダート適性"), DirtAptitudeWord(horse.dart), DirtMeaning(horse.dart));
    if (owner != nullptr) CentreOn(*this, *owner);
}

void HorseCard::AddHeader(const UmaEntry& horse)
{
    // Each box starts one pixel before the previous one ends, so neighbouring boxes share an edge
    // pixel.
    BoxedLabel(this, horse.name, {kMargin, kMargin, 105, 17});
    // The boxes hold a character or two, as the pedigree's do.
    BoxedLabel(this, SeiStr(horse.sex, Wording::kAbbreviated), {kMargin + 104, kMargin, 17, 17});
    BoxedLabel(this, KeiStr(horse.coat, Wording::kAbbreviated), {kMargin + 120, kMargin, 41, 17});
    auto* parents = new QLabel(tr("父 %1 × 母 %2").arg(horse.fName, horse.mName), this);
    parents->setGeometry(kMargin, kMargin + 24, kCardSize.width() - 2 * kMargin, 17);
    close_ = new QPushButton(tr("閉じる"), this);
    // The close button sits at the right margin, at 372 − 12 − 57 = 303.
    close_->setGeometry(kCardSize.width() - kMargin - 57, kMargin, 57, 17);
    MakeWhiteButton(*close_);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
}

// The title label is returned so that AddAmount can make it the bar's buddy.
QLabel* HorseCard::AddTitleAndMeaning(int row, const QString& title, const QString& meaning)
{
    const QPoint top(0, kFirstRowTop + row * kRowHeight);
    auto* titleLabel = new QLabel(title, this);
    titleLabel->setGeometry(kTitleRect.translated(top));
    QFont bold = font();
    bold.setBold(true);
    titleLabel->setFont(bold);
    auto* meaningLabel = new QLabel(meaning, this);
    meaningLabel->setGeometry(kMeaningRect.translated(top));
    return titleLabel;
}

void HorseCard::AddAmount(int row, const QString& title, int32_t value, AbilitySpan span, const QString& meaning)
{
    const QPoint top(0, kFirstRowTop + row * kRowHeight);
    QLabel* titleLabel = AddTitleAndMeaning(row, title, meaning);
    auto* bar = new AmountBar(value, span, this);
    bar->setGeometry(kChartRect.translated(top));
    auto* number = new QLabel(QString::number(value), this);
    number->setGeometry(kValueRect.translated(top));
    number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The bar draws no text, so its accessible name and description carry the title, the value and
    // the span.
    titleLabel->setBuddy(bar);
    bar->setAccessibleName(title);
    bar->setAccessibleDescription(tr("%1（%2 から %3 まで）").arg(value).arg(span.low).arg(span.high));
}

void HorseCard::AddKind(int row, const QString& title, const QString& word, const QString& meaning)
{
    AddTitleAndMeaning(row, title, meaning);
    auto* box = new QLabel(word, this);
    // The word box takes the same rectangle as a bar, so words and bars line up in one column.
    box->setGeometry(kChartRect.translated(0, kFirstRowTop + row * kRowHeight));
    box->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid #707070; padding-left: 3px; }"));
}

// Each single arg fills the lowest remaining marker, so the three numbers fill %2 to %4, and the
// final two-string call fills %5 and %6 together.
QString AbilitySummary(const UmaEntry& horse)
{
    return HorseCard::tr("%1　末脚%2　スタミナ%3　根性%4　距離%5　ダート%6")
        .arg(RunningStyleWord(horse.qua))
        .arg(horse.spe)
        .arg(horse.sta)
        .arg(horse.spi)
        .arg(DistanceAptitudeWord(horse.teki), DirtAptitudeWord(horse.dart));
}

}  // namespace kestrova
