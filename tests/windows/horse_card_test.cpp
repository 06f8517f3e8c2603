// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/horse_card.h"
#include "breeding/ability_words.h"
#include "foundation/game_state.h"
#include "foundation/text_helpers.h"
#include "tests/windows/game_fixture.h"
#include "windows/frm_main.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <set>

namespace kestrova {
namespace {

class HorseCardTest : public GameFixture {
protected:
    // The name on whatever card `open` shows, read and closed as soon as it opens; empty if none.
    static QString NameOnCardOpenedBy(const std::function<void()>& open)
    {
        // The zero-time timer is set before `open` is called, because the card runs modally and
        // `open` returns only once it is closed; the timer fires inside the card's own event loop.
        QString name;
        QTimer::singleShot(0, [&] {
            auto* card = qobject_cast<HorseCard*>(QApplication::activeModalWidget());
            if (card == nullptr) return;
            // The first label found is taken to be the horse's name.
            name = card->findChildren<QLabel*>().front()->text();
            // Clicking the close button ends the modal loop, so `open` returns.
            card->CloseButton()->click();
        });
        open();
        // When `open` showed nothing modal, this runs the pending timer, which finds no card and
        // leaves the name empty.
        QApplication::processEvents();
        return name;
    }
};

TEST_F(HorseCardTest, ShowsItsHorseAndEveryAbility)
{
    FrmMain frmMain;
    frmMain.DropFiles(2, {WritePicture(QStringLiteral("ハヤテ.png"), 2)});
    const UmaEntry& horse = game.umaEntry[2];
    // A card for gate 2 with three minimum-and-maximum spans for its bars; the test checks only
    // the labels' texts.
    const HorseCard card(2, {{12, 30}, {0, 50}, {0, 30}}, nullptr);
    std::set<QString> texts;
    // The texts go into a set, so the check below is about presence, not order or count.
    for (const QLabel* label : card.findChildren<QLabel*>()) texts.insert(label->text());
    for (const QString& expected :
         {horse.name, SeiStr(horse.sex), KeiStr(horse.coat), u"父 %1 × 母 %2"_qs.arg(horse.fName, horse.mName), u"脚質"_qs,
          RunningStyleWord(horse.qua), u"末脚スピード"_qs, QString::number(horse.spe), u"スタミナ"_qs, QString::number(horse.sta),
          u"勝負根性"_qs, QString::number(horse.spi), u"距離適性"_qs, DistanceAptitudeWord(horse.teki), u"ダート適性"_qs,
          DirtAptitudeWord(horse.dart)})
        EXPECT_TRUE(texts.count(expected)) << expected.toStdString();
    EXPECT_EQ(card.windowTitle(), u"能力"_qs);
}

// One case: a speed value and the fraction of the bar's inside expected to be coloured.
struct Fill {
    int16_t value;
    double filled;  // of the bar's inside
};

class BarFill : public HorseCardTest, public ::testing::WithParamInterface<Fill> {};

// Speed against a span of 10 to 30.
TEST_P(BarFill, IsWhereTheAmountStandsInItsSpan)
{
    // The speed is set before the card is built, since the card reads it from the game state.
    game.umaEntry[0].spe = GetParam().value;
    const HorseCard card(0, {{10, 30}, {0, 40}, {0, 40}}, nullptr);
    QWidget* bar = nullptr;
    // The bar is found by its accessible name, the same word that labels speed.
    for (QWidget* child : card.findChildren<QWidget*>())
        if (child->accessibleName() == u"末脚スピード"_qs) bar = child;
    ASSERT_NE(bar, nullptr);
    const QImage drawn = bar->grab().toImage();
    // Counts the non-white pixels across the middle row, leaving out the first and last columns,
    // so width − 2 is the inside.
    const int row = drawn.height() / 2;
    int coloured = 0;
    for (int x = 1; x < drawn.width() - 1; ++x) coloured += drawn.pixelColor(x, row) != Qt::white;
    // 20 in a span of 10 to 30 fills (20 − 10) / (30 − 10) = 0.5, within 0.02.
    EXPECT_NEAR(coloured / double(drawn.width() - 2), GetParam().filled, 0.02) << GetParam().value;
}

// 45 lies above the span and 3 below it, so both are clamped to full and empty; the cases are
// named Speed10, Speed20 and so on.
INSTANTIATE_TEST_SUITE_P(HorseCard, BarFill,
                         ::testing::Values(Fill{10, 0.0}, Fill{20, 0.5}, Fill{30, 1.0}, Fill{45, 1.0}, Fill{3, 0.0}),
                         [](const auto& info) { return "Speed" + std::to_string(info.param.value); });

TEST_F(HorseCardTest, TheMenuAndCtrlIOpenTheCardOfTheirGate)
{
    FrmMain frmMain;
    frmMain.show();
    frmMain.DropFiles(1, {WritePicture(QStringLiteral("一号.png"), 1)});
    frmMain.DropFiles(6, {WritePicture(QStringLiteral("六号.png"), 6)});
    // A right press on gate 6 opens the menu for that gate; the second action is the abilities
    // item.
    emit frmMain.Image1(6)->pressed(6, Qt::RightButton, {100, 100});
    QAction* abilities = frmMain.MnuUmaInfo()->actions().value(1);
    ASSERT_NE(abilities, nullptr);
    EXPECT_EQ(abilities->text(), u"能力"_qs);
    // Triggering the item opens the card of the menu's gate, whose name is the dropped file's
    // name.
    EXPECT_EQ(NameOnCardOpenedBy([&] { abilities->trigger(); }), u"六号"_qs);
    frmMain.MnuUmaInfo()->hide();
    EXPECT_EQ(NameOnCardOpenedBy([&] { QTest::keyClick(frmMain.Image1(1), Qt::Key_I, Qt::ControlModifier); }), u"一号"_qs);
    // Gate 0 was never loaded, so no card opens and the helper returns an empty name.
    EXPECT_EQ(NameOnCardOpenedBy([&] { QTest::keyClick(frmMain.Image1(0), Qt::Key_I, Qt::ControlModifier); }), QString())
        << "an empty gate has no card";
}

}  // namespace
}  // namespace kestrova
