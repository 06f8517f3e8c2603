// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frm_hyo.h"

#include "breeding/generation_error.h"
#include "breeding/pedigree.h"
#include "foundation/fatal_error.h"
#include "foundation/game_state.h"
#include "foundation/text_helpers.h"
#include "foundation/window_protocol.h"
#include "windows/halo_label.h"
#include "windows/window_look.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

namespace kestrova {
namespace {

constexpr uint32_t kSystemColourBit = 0x80000000u;
constexpr uint32_t kButtonTextIndex = 18;

const QString kOnceColour = QStringLiteral("&H80000012");
const QString kOneSideColour = QStringLiteral("&H00FF0000");
const QString kBothSidesColour = QStringLiteral("&H000000FF");

// Each box spans exactly the two boxes of its parents, sire above dam.
QRect SlotRect(int slot)
{
    if (slot <= 2) return TwipRect(240, 570 + 1920 * (slot - 1), 1575, 1935);
    if (slot <= 6) return TwipRect(1800, 570 + 960 * (slot - 3), 1575, 975);
    if (slot <= 14) return TwipRect(3360, 570 + 480 * (slot - 7), 1575, 495);
    return TwipRect(4920, 570 + 240 * (slot - 15), 1575, 255);
}

// A label draws its box in its text colour; an ancestor's colour belongs to its name only,
// so the box is drawn over in the window's own text colour.
class AncestorBox final : public HaloLabel {
public:
    using HaloLabel::HaloLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        HaloLabel::paintEvent(event);
        QStyleOptionFrame box;
        initStyleOption(&box);
        box.palette.setColor(QPalette::WindowText, parentWidget()->palette().color(QPalette::WindowText));
        QPainter painter(this);
        style()->drawControl(QStyle::CE_ShapedFrame, &box, &painter, this);
    }
};

const QString& ColourLiteralFor(int16_t cross)
{
    if (cross == 0) return kOnceColour;
    return cross == 1 ? kOneSideColour : kBothSidesColour;
}

// A repeated ancestor is told by more than its colour: a line under its name for one side,
// two for both; and its colour stands on a halo that keeps it readable on the green (white
// behind blue, black behind red: each at least 4.5 : 1).
void MarkCross(HaloLabel& name, int16_t cross)
{
    name.SetUnderlines(cross == 0 ? 0 : (cross == 1 ? 1 : 2));
    name.SetHalo(cross == 0 ? QColor() : (cross == 1 ? QColor(Qt::white) : QColor(Qt::black)));
}

}  // namespace

QColor ColourFromLiteral(const QString& literal, const QPalette& palette)
{
    const uint32_t value = literal.mid(2).toUInt(nullptr, 16);
    if (value & kSystemColourBit)
        return (value & 0xFFu) == kButtonTextIndex ? palette.color(QPalette::ButtonText) : palette.color(QPalette::WindowText);
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF), static_cast<int>((value >> 16) & 0xFF));
}

FrmHyo::FrmHyo(QWidget* owner) : QDialog(owner)
{
    MakeFixedWindow(*this, tr("血統表"), {453, 309});
    PaintBackground(*this, kWindowGreen);
    command1_ = new QPushButton(tr("閉じる"), this);
    command1_->setGeometry(TwipRect(5640, 240, 852, 252));
    MakeWhiteButton(*command1_);
    connect(command1_, &QPushButton::clicked, this, &QDialog::accept);
    label1_[0] = BoxedLabel(this, QStringLiteral("あいうえおかきくけ"), TwipRect(240, 165, 1575, 255));
    label2_ = BoxedLabel(this, QStringLiteral("牡"), TwipRect(1800, 165, 255, 255));
    label3_ = BoxedLabel(this, QStringLiteral("黒鹿毛"), TwipRect(2040, 165, 615, 255));
    BuildSlots();
    BuildLegend();
    Load();
    if (owner != nullptr) CentreOn(*this, *owner);
}

void FrmHyo::BuildSlots()
{
    for (int slot = 1; slot <= 30; ++slot) {
        auto* box = BoxedLabel<AncestorBox>(this, QStringLiteral("あいうえおかきくけ"), SlotRect(slot));
        box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label1_[static_cast<std::size_t>(slot)] = box;
    }
}

HaloLabel* FrmHyo::Ancestor(int slot) const { return static_cast<HaloLabel*>(label1_.at(static_cast<std::size_t>(slot))); }

// Samples of the two kinds of cross, each saying what it means.
void FrmHyo::BuildLegend()
{
    const std::array<std::pair<QString, int16_t>, 2> kinds = {{{tr("片側で重複"), 1}, {tr("両側で重複"), 2}}};
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        auto* sample = new HaloLabel(kinds[k].first, this);
        sample->setGeometry(TwipRect(2760 + 1380 * static_cast<int>(k), 165, 1320, 255));
        QPalette palette = sample->palette();
        palette.setColor(QPalette::WindowText, ColourFromLiteral(ColourLiteralFor(kinds[k].second), palette));
        sample->setPalette(palette);
        MarkCross(*sample, kinds[k].second);
        legend_[k] = sample;
    }
}

void FrmHyo::Load()
{
    MarkWindowLoaded();
    const UmaEntry& horse = game.umaEntry.at(static_cast<std::size_t>(game.menuGate));
    label1_[0]->setText(horse.name);
    // The boxes hold a character or two; a translation gives its abbreviations there.
    label2_->setText(SeiStr(horse.sex, Wording::kAbbreviated));
    label3_->setText(KeiStr(horse.coat, Wording::kAbbreviated));
    // Where a drop has its error path, this window has none: a parent that is no record
    // number ends the program with the stud book's own message.
    try {
        BuildPedigree();
    } catch (const GenerationError&) {
        RaiseFatalError();
    }
    for (int slot = 1; slot <= 30; ++slot) {
        HaloLabel* box = Ancestor(slot);
        QPalette palette = box->palette();
        palette.setColor(QPalette::WindowText, ColourFromLiteral(ColourLiteralFor(game.pedigree.hyoCross[slot]), palette));
        box->setPalette(palette);
        MarkCross(*box, game.pedigree.hyoCross[slot]);
        box->setText(game.pedigree.hyoName[static_cast<std::size_t>(slot)]);
    }
}

}  // namespace kestrova
