// SPDX-License-Identifier: GPL-3.0-or-later
// Every way a player has to give a gate its picture (a drop, the file dialog by mouse or key,
// the clipboard, a drag out of a web browser) runs the drop sequence, and the keyboard alone
// fills the gates and starts the race. Names and tooltips tell whose horse is whose.

#include "foundation/game_state.h"
#include "tests/windows/game_fixture.h"
#include "windows/file_chooser.h"
#include "windows/frm_main.h"
#include "windows/frm_result.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <functional>

namespace kestrova {
namespace {

// The one refusal text every refused picture must raise, compared exactly.
const QString kDropError = QStringLiteral("このファイルは、読込めません。");

// The raw bytes of a written picture, so a way can offer them as image data instead of as a file.
QByteArray PngBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

Qt::DropAction DragOver(QWidget* gate, const QMimeData* data)
{
    QDragEnterEvent event({10, 10}, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    // The action starts as Ignore, so only a gate that accepts and sets an action reports anything
    // else; an event left unaccepted also gives IgnoreAction.
    event.setDropAction(Qt::IgnoreAction);
    QApplication::sendEvent(gate, &event);
    return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction;
}

// As a real drag does: the drop comes after the gate has answered the drag's entry.
void Drop(QWidget* gate, const QMimeData* data)
{
    // The entry's answer is dropped and the drop is sent anyway, so a refused drag still reaches
    // the gate's drop handling and a test can check that it changes nothing.
    DragOver(gate, data);
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(gate, &event);
}

// Image data as a web browser offers it: the picture's bytes and the address it came from.
QMimeData* BrowserPicture(const QByteArray& png, const QString& address = {})
{
    // The caller owns the new data: the clipboard takes it over when set, and the browser-drag way
    // wraps it in a unique_ptr. With no address no URL list is set at all.
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), png);
    if (!address.isEmpty()) data->setUrls({QUrl(address)});
    return data;
}

// Each test gets a fresh shown main window made active, and a replaced file chooser that answers
// from the fixture's fields instead of opening a dialog.
class WaysIn : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        frmMain = std::make_unique<FrmMain>();
        frmMain->show();
        // Key clicks and the Ctrl+V shortcut act only on the active window.
        QApplication::setActiveWindow(frmMain.get());
    }
    void TearDown() override
    {
        // Cleared before the window goes so a picture put there by one test cannot be pasted in
        // the next.
        QGuiApplication::clipboard()->clear();
        frmMain.reset();
        GameFixture::TearDown();
    }

    // The focused gate takes a paste when the pointer is over no gate.
    void Focus(int gate)
    {
        // Parks the pointer at the screen corner so the paste falls to the focused gate.
        QCursor::setPos(0, 0);
        QApplication::setActiveWindow(frmMain.get());
        frmMain->Image1(gate)->setFocus(Qt::TabFocusReason);
        // Delivers the focus change before the key that follows it.
        QApplication::processEvents();
    }

    using Way = std::function<void(int gate, const QString& path)>;

    // Each way, given a picture file it may read or hand over as bytes.
    std::vector<std::pair<const char*, Way>> Ways()
    {
        // Six ways; the dialog ways set `chosen` for the replaced chooser to answer with, the
        // paste ways hand their data to the clipboard, and the drop and drag ways keep theirs for
        // the length of the call.
        return {
            {"drop of a file",
             [this](int gate, const QString& path) {
                 QMimeData data;
                 data.setUrls({QUrl::fromLocalFile(path)});
                 Drop(frmMain->Image1(gate), &data);
             }},
            {"double click",
             [this](int gate, const QString& path) {
                 // Set before the click because the replaced chooser reads it when the dialog
                 // would open.
                 chosen = path;
                 QTest::mouseDClick(frmMain->Image1(gate), Qt::LeftButton);
             }},
            {"Enter",
             [this](int gate, const QString& path) {
                 chosen = path;
                 Focus(gate);
                 QTest::keyClick(frmMain->Image1(gate), Qt::Key_Return);
             }},
            {"paste of a file",
             [this](int gate, const QString& path) {
                 auto* data = new QMimeData;
                 data->setUrls({QUrl::fromLocalFile(path)});
                 QGuiApplication::clipboard()->setMimeData(data);
                 Focus(gate);
                 // Sent to the main window, not the gate, so it goes through the window's shortcut
                 // to the focused gate.
                 QTest::keyClick(frmMain.get(), Qt::Key_V, Qt::ControlModifier);
             }},
            {"paste of image data",
             [this](int gate, const QString& path) {
                 // A local file address gives the same name as the file, so every way can be
                 // checked against one name.
                 QGuiApplication::clipboard()->setMimeData(BrowserPicture(PngBytes(path), QUrl::fromLocalFile(path).toString()));
                 Focus(gate);
                 // Called directly rather than through Ctrl+V.
                 frmMain->Paste();
             }},
            {"drag from a browser",
             [this](int gate, const QString& path) {
                 const std::unique_ptr<QMimeData> data(
                     BrowserPicture(PngBytes(path), QStringLiteral("https://example.com/img/") + QFileInfo(path).fileName()));
                 // A picture with a remote address must be taken as a copy, unlike a remote
                 // address alone; a failed assert here returns only from this way.
                 ASSERT_EQ(DragOver(frmMain->Image1(gate), data.get()), Qt::CopyAction);
                 Drop(frmMain->Image1(gate), data.get());
             }},
        };
    }

    std::unique_ptr<FrmMain> frmMain;
    // Empty means the player cancelled: the chooser then returns no path.
    QString chosen;
    // One entry per chooser call, in order, for checking where each dialog started.
    std::vector<QString> startFolders;
    QStringList chosenMany;  // when the player chooses several
    // Stands in for the dialog: logs the start folder and answers with chosenMany if set, else
    // with `chosen`, else with nothing.
    const Seam<FileChooser>::Replacement chooser_ = ReplaceFileChooser([this](QWidget*, const QString& startFolder) {
        startFolders.push_back(startFolder);
        if (!chosenMany.isEmpty()) return chosenMany;
        return chosen.isEmpty() ? QStringList() : QStringList{chosen};
    });
};

// Each way gives gate index 2 two pictures in turn: the first fills the empty gate, the second
// replaces it. The seed goes up each time so no two pictures are alike, and the name expected is
// the file name without ".png".
TEST_F(WaysIn, EachWayLoadsAnEmptyGateAndReplacesALoadedOne)
{
    int seed = 1;
    for (const auto& [way, give] : Ways()) {
        // Each way starts from empty gates, so its first picture really loads an empty one.
        ResetGameState();
        for (const char* name : {"一頭目", "二頭目"}) {
            give(2, WritePicture(QString::fromUtf8(name) + QStringLiteral(".png"), seed++));
            EXPECT_EQ(game.gateLoaded[2], kTrue) << way;
            EXPECT_EQ(game.umaEntry[2].name, QString::fromUtf8(name)) << way;
            EXPECT_EQ(frmMain->LblUmaName(2)->text(), QString::fromUtf8(name)) << way;
        }
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(WaysIn, ARefusedPictureByAnyWayLeavesTheGateAsItWas)
{
    // The gate holds a good picture first, so a refusal can be seen leaving it unchanged.
    frmMain->DropFiles(2, {WritePicture(QStringLiteral("元の馬.png"), 3)});
    const UmaEntry before = game.umaEntry[2];
    // Starts like a PNG file but holds no image after the signature, so it passes a check by
    // extension and fails only when decoded.
    const QString broken = WriteFile(QStringLiteral("壊れた.png"), QByteArray("\x89PNG\r\n\x1a\n", 8) + "broken");
    for (const auto& [way, give] : Ways()) {
        const std::size_t seen = messages.size();
        give(2, broken);
        // Exactly one new message per refusal; `seen` counts those raised by earlier ways.
        ASSERT_EQ(messages.size(), seen + 1) << way;
        EXPECT_EQ(messages.back().text, kDropError) << way;
        EXPECT_EQ(game.umaEntry[2], before) << way;
        EXPECT_EQ(frmMain->LblUmaName(2)->text(), u"元の馬"_qs) << way;
    }
}

// Five pictures chosen or pasted at gate 5: one to a gate from there, a refused one leaving its
// gate empty while the others load, and the fifth, past the last gate, refused by name.
TEST_F(WaysIn, SeveralPicturesChosenOrPastedFillTheGatesFromThere)
{
    const QString broken = WriteFile(QStringLiteral("壊れた.png"), QByteArray("\x89PNG\r\n\x1a\n", 8) + "broken");
    // Aimed at gate index 4: 五 loads there, the broken file leaves index 5 empty, 七 and 八 take
    // indexes 6 and 7, and 九 has no gate left.
    const QStringList paths = {WritePicture(QStringLiteral("五.png"), 5), broken, WritePicture(QStringLiteral("七.png"), 7),
                               WritePicture(QStringLiteral("八.png"), 8), WritePicture(QStringLiteral("九.png"), 9)};
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"file dialog",
         [&] {
             chosenMany = paths;
             QTest::mouseDClick(frmMain->Image1(4), Qt::LeftButton);
         }},
        {"paste of files",
         [&] {
             auto* data = new QMimeData;
             QList<QUrl> urls;
             for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
             data->setUrls(urls);
             QGuiApplication::clipboard()->setMimeData(data);
             Focus(4);
             QTest::keyClick(frmMain.get(), Qt::Key_V, Qt::ControlModifier);
         }},
    };
    for (const auto& [way, give] : ways) {
        ResetGameState();
        // Both ways count messages from zero: the refusal with the broken file's name in its
        // details, then a warning naming only the picture left over.
        messages.clear();
        give();
        EXPECT_EQ(game.umaEntry[4].name, u"五"_qs) << way;
        EXPECT_EQ(game.gateLoaded[5], kFalse) << way;
        EXPECT_EQ(game.umaEntry[6].name, u"七"_qs) << way;
        EXPECT_EQ(game.umaEntry[7].name, u"八"_qs) << way;
        ASSERT_EQ(messages.size(), 2u) << way;
        EXPECT_EQ(messages[0].text, kDropError) << way;
        EXPECT_TRUE(messages[0].details.contains(u"壊れた.png"_qs)) << way;
        EXPECT_EQ(messages[1].icon, QMessageBox::Warning) << way;
        EXPECT_TRUE(messages[1].text.contains(u"九.png"_qs)) << way;
        EXPECT_FALSE(messages[1].text.contains(u"八.png"_qs)) << way;
    }
}

// A picture that takes a while: the gate says it is loading while the window goes on with its
// timers and paints, and a drop meanwhile is not taken.
TEST_F(WaysIn, ALoadingGateSaysSoAndTakesOnePictureAtATime)
{
    // A 3000 × 3000 pattern that changes on every pixel compresses poorly, so its load takes long
    // enough for the watcher to catch it.
    QImage large(3000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); ++x) large.setPixel(x, y, qRgb(x % 256, y % 256, (x ^ y) % 256));
    const QString path = QDir(folder.path()).filePath(QStringLiteral("大きな馬.png"));
    ASSERT_TRUE(large.save(path));
    const QString other = WritePicture(QStringLiteral("割り込み.png"), 2);
    bool sawLoading = false, sawCue = false;
    QTimer watcher;
    // A zero-interval timer fires whenever the event loop runs, so it can only see the load if
    // DropFiles keeps the loop turning while it loads. `sawLoading` makes its body run once.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (!frmMain->Image1(1)->IsLoading() || sawLoading) return;
        sawLoading = true;
        EXPECT_FALSE(frmMain->Image1(1)->ShowsLoadingCue()) << "a load that has only begun";
        // Blocks the GUI thread so that, once events are processed, the cue's own timer has come
        // due.
        QThread::msleep(200);  // longer than the cue waits; the loader goes on meanwhile
        QCoreApplication::processEvents();
        sawCue = frmMain->Image1(1)->ShowsLoadingCue();
        // A second drop during the load must be turned away silently: gate index 2 stays empty and
        // no message appears.
        frmMain->DropFiles(2, {other});
    });
    watcher.start(0);
    frmMain->DropFiles(1, {path});
    // Stopped only after DropFiles returns, that is after the load has finished.
    watcher.stop();
    EXPECT_TRUE(sawLoading);
    EXPECT_TRUE(sawCue) << "the cue shows once the load has taken a while";
    EXPECT_FALSE(frmMain->Image1(1)->IsLoading());
    EXPECT_FALSE(frmMain->Image1(1)->ShowsLoadingCue());
    EXPECT_EQ(game.umaEntry[1].name, u"大きな馬"_qs);
    EXPECT_EQ(game.gateLoaded[2], kFalse) << "a drop during a load";
    EXPECT_TRUE(messages.empty());
}

// A text-only drag and a drag of a remote address with no picture bytes must both be refused at
// entry, and the drop sent anyway must load nothing and raise no message.
TEST_F(WaysIn, DragsOfTextOrRemoteAddressesAloneAreRefused)
{
    QMimeData text;
    text.setText(QStringLiteral("https://example.com/horse.png"));
    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("https://example.com/horse.png"))});
    for (const QMimeData* data : {&text, &remote}) {
        EXPECT_EQ(DragOver(frmMain->Image1(0), data), Qt::IgnoreAction);
        Drop(frmMain->Image1(0), data);
    }
    EXPECT_EQ(game.gateLoaded[0], kFalse);
    EXPECT_TRUE(messages.empty());
}

TEST_F(WaysIn, APictureWithoutAFileIsNamedAfterItsAddressOrItsPost)
{
    const QByteArray png = PngBytes(WritePicture(QStringLiteral("x.png"), 7));
    struct Case {
        QString address;
        QString name;
    };
    // The name is the address's last path segment, percent-decoded, with extension, query and
    // fragment dropped; with no file name or no address it is 名無し and the gate counted from 1,
    // index 2 giving 3.
    for (const Case& c :
         {Case{QStringLiteral("https://example.com/photos/%E6%A0%97%E6%AF%9B%E3%81%AE%E9%A6%AC.jpg?size=large#top"),
               u"栗毛の馬"_qs},
          Case{QStringLiteral("https://example.com/"), u"名無し3"_qs}, Case{{}, u"名無し3"_qs}}) {
        QGuiApplication::clipboard()->setMimeData(BrowserPicture(png, c.address));
        Focus(2);
        frmMain->Paste();
        EXPECT_EQ(game.umaEntry[2].name, c.name) << qPrintable(c.address);
    }
    // Pixels only, with neither bytes nor address, named like an unnamed picture: gate index 6
    // gives 7.
    auto* screenshot = new QMimeData;
    screenshot->setImageData(QImage(QSize(40, 30), QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(screenshot);
    Focus(6);
    frmMain->Paste();
    EXPECT_EQ(game.umaEntry[6].name, u"名無し7"_qs) << "a picture that is pixels already";
}

TEST_F(WaysIn, TheFileDialogStartsWhereTheLastFileWasChosen)
{
    // One chooser call each: a cancel, then a choice at gate 0, then a call at gate 1 that must
    // start in the chosen file's folder.
    frmMain->ChooseFile(0);  // chosen is empty: the player cancelled
    EXPECT_EQ(game.gateLoaded[0], kFalse);
    chosen = WritePicture(QStringLiteral("a.png"), 1);
    frmMain->ChooseFile(0);
    frmMain->ChooseFile(1);
    ASSERT_EQ(startFolders.size(), 3u);
    EXPECT_EQ(startFolders[1], startFolders[0]) << "nothing chosen, nothing learnt";
    // A start folder is given even before anything has been chosen.
    EXPECT_FALSE(startFolders[0].isEmpty());
    EXPECT_EQ(startFolders[2], QFileInfo(chosen).absolutePath());
}

TEST_F(WaysIn, TheKeyboardAloneFillsTheGatesAndStartsTheRace)
{
    frmMain->Image1(0)->setFocus(Qt::TabFocusReason);
    // Enter on even gates and Space on odd ones each open the chooser; Tab moves on, except after
    // index 3 where Right must do the same and cross to index 4.
    for (int gate = 0; gate < kGateCount; ++gate) {
        ASSERT_TRUE(frmMain->Image1(gate)->hasFocus()) << gate;
        chosen = WritePicture(QStringLiteral("%1番.png").arg(gate + 1), gate + 1);
        QTest::keyClick(QApplication::focusWidget(), gate % 2 ? Qt::Key_Space : Qt::Key_Enter);
        QTest::keyClick(QApplication::focusWidget(), gate == 3 ? Qt::Key_Right : Qt::Key_Tab);
    }
    // Tab from the last gate lands on the first course option.
    ASSERT_TRUE(frmMain->Option1(0)->hasFocus());
    // Down moves the choice to the next option; the race that follows must have distance 20.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(frmMain->Command1()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(game.raceConditions.distance, 20);
    EXPECT_TRUE(messages.empty());
    FrmResult* result = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<FrmResult*>(window); shown && shown->isVisible()) result = shown;
    ASSERT_NE(result, nullptr) << "the race was run";
    // Closes the result and goes back to the main window so nothing is left open for teardown.
    result->Command1()->click();
}

TEST_F(WaysIn, ArrowsMoveAlongThePostsAndTheMenuKeyOpensThePopup)
{
    Focus(1);
    // Gates lie in two rows of four: Down from index 1 goes to index 5, Left from 5 to 4.
    QTest::keyClick(frmMain->Image1(1), Qt::Key_Down);
    EXPECT_TRUE(frmMain->Image1(5)->hasFocus());
    QTest::keyClick(frmMain->Image1(5), Qt::Key_Left);
    EXPECT_TRUE(frmMain->Image1(4)->hasFocus());
    QTest::keyClick(frmMain->Image1(4), Qt::Key_Menu);
    EXPECT_FALSE(frmMain->MnuUmaInfo()->isVisible()) << "an empty gate has no menu";
    frmMain->DropFiles(4, {WritePicture(QStringLiteral("a.png"), 1)});
    // Shift+F10, like the menu key, opens the popup for a loaded gate and records which gate it
    // was opened on.
    QTest::keyClick(frmMain->Image1(4), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(frmMain->MnuUmaInfo()->isVisible());
    EXPECT_EQ(game.menuGate, 4);
    // Hidden so the popup does not outlive the test.
    frmMain->MnuUmaInfo()->hide();
}

TEST_F(WaysIn, TooltipsAndAccessibleNamesTellWhoseHorseIsWhose)
{
    // The gate's number counted from 1 plus 枠; once loaded, a space and the horse's name follow.
    EXPECT_EQ(frmMain->Image1(2)->accessibleName(), u"3枠"_qs);
    EXPECT_TRUE(frmMain->Image1(2)->toolTip().contains(u"ダブルクリック"_qs));
    EXPECT_TRUE(frmMain->Image1(2)->toolTip().contains(u"Ctrl+V"_qs));
    frmMain->DropFiles(2, {WritePicture(QStringLiteral("ハヤテ.png"), 2)});
    EXPECT_EQ(frmMain->Image1(2)->accessibleName(), u"3枠 ハヤテ"_qs);
    // The fixture's second picture on the committed stud book: a white colt of these parents,
    // with its abilities in a line.
    EXPECT_EQ(
        frmMain->Image1(2)->toolTip(),
        u"3枠　ハヤテ\n牡・白毛\n父 オータムピーク × 母 ルビーマーチ\n逃げ　末脚21　スタミナ31　根性18　距離影響　ダート下手"_qs);

    // Set by hand so gate index 2 finishes first without running a race.
    game.orderGate = {2, 0, 1, 3, 4, 5, 6, 7};
    const FrmResult result(frmMain->Showing(), {});
    EXPECT_EQ(result.Image1(0)->toolTip(), u"1着　3枠　ハヤテ"_qs);
    // The result picture's tooltip and accessible name are the same text: place, gate, name, split
    // by full-width spaces.
    EXPECT_EQ(result.Image1(0)->accessibleName(), u"1着　3枠　ハヤテ"_qs);
}

}  // namespace
}  // namespace kestrova
