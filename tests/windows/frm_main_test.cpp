// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frm_main.h"
#include "breeding/pedigree.h"
#include "foundation/game_state.h"
#include "race/race_state.h"
#include "tests/windows/game_fixture.h"
#include "windows/frm_select.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

namespace kestrova {
namespace {

// The error text every failed drop must show; AFailedDropLeavesTheGateAsItWas compares the box's
// main text with it.
const QString kDropError = QStringLiteral("このファイルは、読込めません。");

// Gives the main-window tests their own suite name with the game fixture's state resets, fake
// clock and auto-answered message boxes.
class MainWindow : public GameFixture {};

// Sends one drag-enter event to a gate widget and returns the drop action it chose, or
// IgnoreAction when the widget did not accept the event, so a refusal and an acceptance without an
// action compare the same.
Qt::DropAction DragOver(QWidget* gate, QMimeData* data)
{
    // All three actions are offered, so the result shows which one the gate picks rather than the
    // only one it was given.
    QDragEnterEvent event({10, 10}, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, data, Qt::LeftButton, Qt::NoModifier);
    // The action starts at ignore, so a gate that accepts without choosing an action still reads
    // as IgnoreAction.
    event.setDropAction(Qt::IgnoreAction);
    QApplication::sendEvent(gate, &event);
    return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction;
}

TEST_F(MainWindow, DragOverAnswersCopyForFilesOnly)
{
    FrmMain frmMain;
    QMimeData files;
    // A drag of two files at once must still be answered with copy, since a drop of several files
    // is allowed.
    files.setUrls({QUrl::fromLocalFile(WritePicture("a.png", 1)), QUrl::fromLocalFile(WritePicture("b.png", 2))});
    QMimeData text;
    text.setText(QStringLiteral("ただの文字"));
    EXPECT_EQ(DragOver(frmMain.Image1(0), &files), Qt::CopyAction);
    EXPECT_EQ(DragOver(frmMain.Image1(0), &text), Qt::IgnoreAction);
    // Loading gate 0 first checks that an already loaded gate still takes a new drop.
    frmMain.DropFiles(0, {WritePicture("c.png", 3)});
    EXPECT_EQ(DragOver(frmMain.Image1(0), &files), Qt::CopyAction);  // also over a loaded gate
}

TEST_F(MainWindow, DroppingTwoFilesKeepsTheSecond)
{
    FrmMain frmMain;
    // Both files load in order and the second replaces the first, so the horse's name is the
    // second file's name without ".png".
    frmMain.DropFiles(3, {WritePicture("最初の馬.png", 1), WritePicture("二番目の馬.png", 2)});
    EXPECT_EQ(game.gateLoaded[3], kTrue);
    EXPECT_EQ(frmMain.LblUmaName(3)->text(), u"二番目の馬"_qs);
    EXPECT_EQ(game.umaEntry[3].name, u"二番目の馬"_qs);
    // No message box was recorded, so neither file failed to load.
    EXPECT_TRUE(messages.empty());
    // The debug sheet's column for gate 3 follows the entry that was loaded, in both its name and
    // its coat.
    EXPECT_EQ(frmMain.DebugSheet().Column(3).lblName->text(), u"二番目の馬"_qs);
    EXPECT_EQ(frmMain.DebugSheet().CoatCode(3), game.umaEntry[3].coat);
}

TEST_F(MainWindow, ALongNameIsCutToEighteenBytes)
{
    FrmMain frmMain;
    // Twelve kanji in the name come out as nine; at two bytes each, 9 × 2 = 18 bytes is the limit.
    frmMain.DropFiles(0, {WritePicture(QString(12, QChar(u'駿')) + ".png", 4)});
    EXPECT_EQ(game.umaEntry[0].name, QString(9, QChar(u'駿')));
}

TEST_F(MainWindow, AFailedDropLeavesTheGateAsItWas)
{
    FrmMain frmMain;
    // The file has a picture's extension but text bytes, so the load must fail on its content, not
    // its name.
    const QString notAPicture = WriteFile("馬.png", "これは画像ではない");
    frmMain.DropFiles(2, {notAPicture});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, u"エラー"_qs);
    EXPECT_EQ(messages[0].text, kDropError);
    EXPECT_EQ(messages[0].icon, QMessageBox::Critical);
    // The reason for the failure goes only in the box's details, not in its main text.
    EXPECT_EQ(messages[0].details, u"馬.png: not a picture"_qs) << "the reason waits behind the box's details";
    EXPECT_EQ(game.gateLoaded[2], kFalse);
    // The drop must leave no override cursor behind, even when it ends in an error.
    EXPECT_FALSE(QApplication::overrideCursor());

    frmMain.DropFiles(2, {WritePicture("本物.png", 5)});
    const UmaEntry before = game.umaEntry[2];
    const QImage pictureBefore = frmMain.Image1(2)->pixmap().toImage();
    // A good picture, then a bad file, then a folder: exactly one more error box appears, and the
    // gate keeps the horse, name and picture it had before the batch, so the good first file of a
    // failing batch is not kept.
    frmMain.DropFiles(2, {WritePicture("良い馬.png", 6), notAPicture, folder.path()});
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(game.gateLoaded[2], kTrue);
    EXPECT_EQ(game.umaEntry[2], before);
    EXPECT_EQ(frmMain.LblUmaName(2)->text(), u"本物"_qs);
    EXPECT_EQ(frmMain.Image1(2)->pixmap().toImage(), pictureBefore);
}

TEST_F(MainWindow, PopupOnlyOnARightClickOfALoadedGate)
{
    FrmMain frmMain;
    frmMain.show();
    frmMain.DropFiles(5, {WritePicture("a.png", 1)});
    // Hides the menu before each press, so a visible menu afterwards can only come from this
    // press; the press is emitted straight from the gate's signal with its gate index, button and
    // position.
    const auto click = [&](int gate, Qt::MouseButton button) {
        frmMain.MnuUmaInfo()->hide();
        emit frmMain.Image1(gate)->pressed(gate, button, {100, 100});
        return frmMain.MnuUmaInfo()->isVisible();
    };
    // Gate 4 is empty and gate 5 loaded; only a right press on the loaded gate opens the menu.
    EXPECT_FALSE(click(4, Qt::RightButton));
    EXPECT_FALSE(click(5, Qt::LeftButton));
    EXPECT_TRUE(click(5, Qt::RightButton));
    // The menu records the gate it was opened on, so its actions apply to that horse.
    EXPECT_EQ(game.menuGate, 5);
    ASSERT_EQ(frmMain.MnuUmaInfo()->actions().size(), 2);
    EXPECT_EQ(frmMain.MnuUmaInfo()->title(), u"詳細情報"_qs);
    EXPECT_EQ(frmMain.MnuUmaInfo()->actions()[0]->text(), u"血統表"_qs);
    EXPECT_EQ(frmMain.MnuUmaInfo()->actions()[1]->text(), u"能力"_qs);
    frmMain.MnuUmaInfo()->hide();
}

TEST_F(MainWindow, RefusesToStartWithAnEmptyGate)
{
    FrmMain frmMain;
    frmMain.show();
    for (int gate = 0; gate < kGateCount; ++gate)
        if (gate != 5) frmMain.DropFiles(gate, {WritePicture(QStringLiteral("%1.png").arg(gate), gate)});
    frmMain.Command1()->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, u"Kestrova２（Ver1.0）"_qs);
    EXPECT_EQ(messages[0].text, u"画像を８頭分選択してください。"_qs);
    EXPECT_EQ(messages[0].icon, QMessageBox::Warning);
    // The main window stays shown and no race frame ran, so the start stopped at the check.
    EXPECT_TRUE(frmMain.isVisible());
    EXPECT_EQ(race.frameCount, 0);
}

TEST_F(MainWindow, ClosingItEndsTheProgram)
{
    FrmMain frmMain;
    frmMain.show();
    frmMain.close();
    // Closing records exactly one program end, with status 0, through the fixture's replaced hook.
    EXPECT_EQ(programEnds, std::vector<int>{0});
}

TEST(DataSheet, ApplyKeepsValuesThatAreNotSixteenBitNumbers)
{
    // A plain test without the fixture, so it resets the game state itself at both ends.
    ResetGameState();
    FrmSelect sheet;
    game.umaEntry[0].spe = 20;
    game.umaEntry[1].sta = 30;
    sheet.Refresh();
    // Each case is the text typed in the speed field and the value expected after Apply, starting
    // from 20: "abc" and "40000" (above 32767) keep 20, "18.5" gives 18 and "19.5" gives 20, so
    // halves go to the even neighbour, and "-3" is taken as it is.
    const std::pair<QString, int16_t> cases[] = {{"abc", 20}, {"40000", 20}, {"18.5", 18}, {"19.5", 20}, {"-3", -3}};
    for (const auto& [text, expected] : cases) {
        // Reset on every pass, so a kept value reads as 20 and not as the previous case's result.
        game.umaEntry[0].spe = 20;
        sheet.Column(0).txtSpe->setText(text);
        sheet.Apply();
        EXPECT_EQ(game.umaEntry[0].spe, expected) << qUtf8Printable(text);
    }
    // Apply must not change what was not edited: the other horse and the race conditions keep
    // their values.
    EXPECT_EQ(game.umaEntry[1].sta, 30);
    EXPECT_EQ(game.raceConditions.dirt, 0);
    EXPECT_EQ(game.raceConditions.distance, 12);
    // Reset again so the values edited here do not carry into later tests.
    ResetGameState();
}

}  // namespace
}  // namespace kestrova
