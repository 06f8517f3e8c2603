// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frm_result.h"

#include "foundation/game_state.h"
#include "foundation/window_protocol.h"
#include "race/margin_words.h"
#include "race/race_state.h"
#include "windows/halo_label.h"
#include "windows/window_look.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace kestrova {
namespace {

// The caption is marked for translation in FrmResult's context, and tr turns it into the shown
// text where it is used.
struct PlaceLayout {
    const char* caption;  // Japanese, translated where it is shown
    QRect label;          // place label, twips on the inner panel
    QRect picture;
};

// Places 1 to 3 get the large boxes, 4 to 8 the small ones; each margin label stands
// right of its place's picture.
const std::array<PlaceLayout, 8> kPlaces = {{
    {QT_TRANSLATE_NOOP("kestrova::FrmResult", "1着"), TwipRect(240, 240, 375, 255), TwipRect(720, 240, 1395, 1335)},
    {QT_TRANSLATE_NOOP("kestrova::FrmResult", "2着"), TwipRect(240, 1800, 375, 255), TwipRect(720, 1800, 1395, 1335)},
    {QT_TRANSLATE_NOOP("kestrova::FrmResult", "3着"), TwipRect(240, 3360, 375, 255), TwipRect(720, 3360, 1395, 1335)},
    {QT_TRANSLATE_NOOP("kestrova::FrmResult", "4着"), TwipRect(3720, 240, 375, 255), TwipRect(4200, 240, 915, 855)},
    {QT_TRANSLATE_NOOP("kestrova::FrmResult", "5着"), TwipRect(3720, 1440, 375, 255), TwipRect(4200, 1440, 915, 855)},
    {QT_TRANSLATE_NOOP("kestrova::FrmResult", "6着"), TwipRect(3720, 2520, 375, 255), TwipRect(4200, 2520, 915, 855)},
    {QT_TRANSLATE_NOOP("kestrova::FrmResult", "7着"), TwipRect(3720, 3720, 375, 255), TwipRect(4200, 3720, 915, 855)},
    {QT_TRANSLATE_NOOP("kestrova::FrmResult", "8着"), TwipRect(3720, 4920, 375, 255), TwipRect(4200, 4920, 915, 855)},
}};
// There are seven margins between eight places, and margin k stands level with place k + 2. Its
// left, 2280, is 165 twips past the end of the large picture at 720 + 1395; likewise 5280 lies
// past 4200 + 915.
const std::array<QRect, 7> kMargins = {
    TwipRect(2280, 1800, 735, 255), TwipRect(2280, 3360, 735, 255), TwipRect(5280, 240, 735, 255), TwipRect(5280, 1440, 735, 255),
    TwipRect(5280, 2520, 735, 255), TwipRect(5280, 3720, 735, 255), TwipRect(5280, 4920, 735, 255)};

// Label must take a text and a parent in its constructor, as both QLabel and HaloLabel do here.
template <typename Label = QLabel>
Label* WhiteLabel(QWidget* parent, const QString& text, QRect rect)
{
    auto* label = new Label(text, parent);
    label->setGeometry(rect);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

}  // namespace

FrmResult::FrmResult(const GateShowing& gates, std::function<void(QPoint)> back) : back_(std::move(back))
{
    // FinishRace creates this window with new and keeps no pointer to it, so closing deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    MakeFixedWindow(*this, tr("レース結果"), {541, 499});
    PaintBackground(*this, kWindowGreen);
    auto* title = new QLabel(tr("レース結果"), this);
    title->setGeometry(TwipRect(360, 240, 2295, 375));
    title->setFont(LegacyGothic(12, true));
    // This course text is only a placeholder until Load writes the real course.
    label3_ = new QLabel(QStringLiteral("芝2000m"), this);
    label3_->setGeometry(TwipRect(2880, 360, 1215, 210));
    label3_->setAlignment(Qt::AlignCenter);
    command1_ = new QPushButton(tr("戻る"), this);
    command1_->setGeometry(TwipRect(6600, 240, 1215, 375));
    MakeWhiteButton(*command1_);
    // closeEvent calls back_ only when EndProgramIfClosedByPlayer returns false.
    connect(command1_, &QPushButton::clicked, this, [this] { CloseByProgram([this] { close(); }); });

    // The green inner panel sits 240 twips inside a white panel, which leaves a white border
    // around it.
    auto* frame2 = new QWidget(this);
    frame2->setGeometry(TwipRect(240, 840, 7575, 6375));
    PaintBackground(*frame2, Qt::white);
    auto* frame1 = new QWidget(frame2);
    frame1->setGeometry(TwipRect(240, 240, 7095, 5940));
    PaintBackground(*frame1, kWindowGreen);
    BuildPlaces(frame1);
    Load(gates);
}

void FrmResult::BuildPlaces(QWidget* frame1)
{
    for (std::size_t k = 0; k < kPlaces.size(); ++k) {
        WhiteLabel(frame1, tr(kPlaces[k].caption), kPlaces[k].label);
        image1_[k] = new QLabel(frame1);
        image1_[k]->setGeometry(kPlaces[k].picture);
        image1_[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
        image1_[k]->setScaledContents(true);
        // The names are kept, never shown: they lie below the client area.
        label8_[k] = new QLabel(this);
        label8_[k]->setGeometry(TwipRect(360, 7800 + 480 * static_cast<int>(k), 3135, 300));
        label8_[k]->hide();
    }
    // The small white margin words stand on a black halo, which the green alone cannot give them.
    for (std::size_t k = 0; k < kMargins.size(); ++k) {
        // The placeholder margin text is replaced in Load by ChakusaText of the race's margins.
        auto* margin = WhiteLabel<HaloLabel>(frame1, QStringLiteral("1馬身未満"), kMargins[k]);
        margin->setFont(LegacyGothic(7.5));
        margin->SetHalo(Qt::black);
        label6_[k] = margin;
    }
}

void FrmResult::Load(const GateShowing& gates)
{
    MarkWindowLoaded();
    label3_->setText(CourseText(game.raceConditions.distance, game.raceConditions.dirt));
    for (std::size_t k = 0; k < 8; ++k) {
        const auto gate = static_cast<std::size_t>(game.orderGate[k]);
        label8_[k]->setText(gates.names.at(gate));
        image1_[k]->setPixmap(QPixmap::fromImage(gates.pictures.at(gate)));
        const QString whose =
            tr("%1　%2枠　%3", "place, post, name").arg(tr(kPlaces[k].caption), QString::number(gate + 1), gates.names.at(gate));
        image1_[k]->setToolTip(whose);
        image1_[k]->setAccessibleName(whose);
    }
    // race.chakusa[k] is shown beside place k + 2, as kMargins lays out.
    for (std::size_t k = 0; k < label6_.size(); ++k) label6_[k]->setText(ChakusaText(race.chakusa[k]));
}

void FrmResult::closeEvent(QCloseEvent* event)
{
    // back_ receives the result window's client position, so the main window reappears where this
    // one was.
    event->accept();
    if (EndProgramIfClosedByPlayer()) return;
    if (back_) back_(ClientTopLeft(*this));
}

}  // namespace kestrova
