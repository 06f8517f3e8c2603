// SPDX-License-Identifier: GPL-3.0-or-later
#include "breeding/pedigree.h"
#include "foundation/game_state.h"
#include "race/race_hooks.h"
#include "race/race_state.h"
#include "tests/windows/game_fixture.h"
#include "tests/windows/text_contrast.h"
#include "windows/frm_hyo.h"
#include "windows/frm_main.h"
#include "windows/frm_race.h"
#include "windows/frm_result.h"
#include "windows/halo_label.h"
#include "windows/window_look.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdlib>

namespace kestrova {
namespace {

// Each test builds its own main window; the fixture supplies the pictures, the game state and the
// records of messages and program ends.
class WholeGame : public GameFixture {};

// Finds the first visible top-level window of the given type, or nullptr; hidden windows of that
// type do not count.
template <typename Window>
Window* OpenWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<Window*>(widget); window && window->isVisible()) return window;
    return nullptr;
}

// The race of the fixture's eight pictures on the dirt 2000 m with the fixture's seed, as it is run
// today: the finishing order and the margins behind places 1 to 7, in course units and in words.
void ExpectResultShowsTheRace(const FrmResult& result)
{
    EXPECT_EQ(result.Label3()->text(), u"ダート2000m"_qs);
    // Pinned to one run: any change to the race's steps or its random numbers moves this order and
    // the margins below.
    EXPECT_EQ(game.orderGate, (std::array<int16_t, 8>{7, 3, 2, 0, 5, 1, 4, 6}));
    const std::array<const char16_t*, 8> names = {u"ウマ8号", u"ウマ4号", u"ウマ3号", u"ウマ1号",
                                                  u"ウマ6号", u"ウマ2号", u"ウマ5号", u"ウマ7号"};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(result.Label8(k)->text(), QString::fromUtf16(names[static_cast<std::size_t>(k)])) << k;
    // Margins in course units turn into words as 9 → 首, 17 → 1/4, 37 → 1馬身, 52, 60 and 63 → 2馬身,
    // 180 → 4馬身.
    EXPECT_EQ((std::array<int32_t, 7>{race.chakusa[0], race.chakusa[1], race.chakusa[2], race.chakusa[3], race.chakusa[4],
                                      race.chakusa[5], race.chakusa[6]}),
              (std::array<int32_t, 7>{60, 9, 37, 63, 52, 17, 180}));
    const std::array<const char16_t*, 7> margins = {u"2馬身", u"首", u"1馬身", u"2馬身", u"2馬身", u"1/4", u"4馬身"};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(result.Label6(k)->text(), QString::fromUtf16(margins[static_cast<std::size_t>(k)])) << k;
        // 4.5 is the WCAG AA level for normal-size text.
        EXPECT_GE(LowestContrastAround(result.Label6(k)->grab().toImage(), Qt::white), 4.5)
            << "the small white words on green, " << k;
    }
}

TEST_F(WholeGame, DropsARaceTheResultBackAndASecondRace)
{
    FrmMain frmMain;
    frmMain.show();
    LoadAllGates(frmMain);
    // The fourth course option, which must give dirt and distance 20, shown as ダート2000m.
    frmMain.Option1(3)->setChecked(true);
    const std::array<UmaEntry, 8> horses = game.umaEntry;

    frmMain.Command1()->click();
    EXPECT_EQ(game.raceConditions.distance, 20);
    EXPECT_EQ(game.raceConditions.dirt, 1);
    EXPECT_FALSE(frmMain.isVisible());
    EXPECT_EQ(OpenWindow<FrmRace>(), nullptr) << "the race window closes when the race ends";
    FrmResult* result = OpenWindow<FrmResult>();
    ASSERT_NE(result, nullptr);
    ExpectResultShowsTheRace(*result);
    const int firstRaceSteps = race.frameCount;
    EXPECT_GT(firstRaceSteps, 100);

    // Moved so the main window can be seen to come back where the result was.
    result->move(120, 90);
    result->Command1()->click();
    QApplication::processEvents();
    EXPECT_TRUE(frmMain.isVisible());
    EXPECT_EQ(frmMain.pos(), QPoint(120, 90));
    EXPECT_EQ(OpenWindow<FrmResult>(), nullptr);
    EXPECT_TRUE(frmMain.Option1(3)->isChecked());
    // The result's button keeps the horses and the course choice for the next race.
    EXPECT_EQ(game.umaEntry, horses);
    EXPECT_TRUE(programEnds.empty());

    // Run straight from the main window; the result must match the first race exactly.
    frmMain.Command1()->click();  // the same horses race again at once
    result = OpenWindow<FrmResult>();
    ASSERT_NE(result, nullptr);
    ExpectResultShowsTheRace(*result);
    result->close();  // by its close box
    // Closing the result by its close box ends the program, with code 0.
    EXPECT_EQ(programEnds, std::vector<int>{0});
}

// Where the client area stands on the screen: a frame of the window system's own lies around it.
QPoint Client(const QWidget& window) { return window.geometry().topLeft(); }

TEST_F(WholeGame, EachWindowOpensWithItsClientAreaWhereTheReplacedOnesWas)
{
    FrmMain frmMain;
    frmMain.show();
    LoadAllGates(frmMain);
    frmMain.move(300, 200);  // the player has moved each window by its title bar
    QPoint raceClient;
    // Each step advances the test clock by the wait the race asks for, or 1 ms when none is due,
    // so the race runs without real waiting; the race window is measured on its first frame, while
    // it is open.
    const auto pump = ReplaceEventPump([&](const StepDue& due) {
        if (race.frameCount == 1) raceClient = Client(*OpenWindow<FrmRace>());
        now += due.msUntilDue > 0 ? due.msUntilDue : 1;
    });
    frmMain.Command1()->click();
    EXPECT_EQ(raceClient, Client(frmMain));
    FrmResult* result = OpenWindow<FrmResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Client(*result), raceClient);

    result->move(40, 500);
    const QPoint resultClient = Client(*result);
    result->Command1()->click();
    EXPECT_EQ(Client(frmMain), resultClient);
    // Without a frame, client and frame positions would agree and the checks above would prove
    // nothing.
    EXPECT_NE(frmMain.frameGeometry().topLeft(), frmMain.geometry().topLeft()) << "the platform draws no frame";

    game.menuGate = 2;
    FrmHyo pedigree(&frmMain);
    const QPoint offCentre = pedigree.geometry().center() - frmMain.geometry().center();
    // Within 1 pixel, allowing for odd sizes halving unevenly.
    EXPECT_LE(offCentre.manhattanLength(), 1) << offCentre.x() << "," << offCentre.y();
}

// Colour distance as the sum of channel differences, 0 for equal colours up to 765 for black
// against white.
int Distance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The box keeps the plain colour on every side; only the name takes the ancestor's colour
// (smoothed into the green at the edges of its strokes).
void ExpectOnlyTheNameColoured(QLabel& box, const QColor& plain, const QColor& name)
{
    // The mid-pixel of each outer edge must be exactly plain; only the interior is scanned for
    // name-coloured pixels.
    const QImage picture = box.grab().toImage();
    const int w = picture.width(), h = picture.height();
    for (QPoint edge : {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1)})
        EXPECT_EQ(picture.pixelColor(edge), plain) << edge.x() << "," << edge.y();
    int namePixels = 0;
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // Counted only when nearer the name colour than both plain and the window green, so
            // smoothed stroke edges that lean green do not count.
            if (Distance(pixel, name) < std::min(Distance(pixel, plain), Distance(pixel, kWindowGreen))) ++namePixels;
        }
    }
    EXPECT_GT(namePixels, 10);
}

TEST_F(WholeGame, PedigreeColoursRepeatedAncestors)
{
    FrmMain frmMain;
    LoadAllGates(frmMain);
    // Find a pairing of the stud book with repeats on one side and on both.
    game.menuGate = 0;
    bool found = false;
    // Tries sires from 1 upward with the dams of gates 1 to 3 until gate 0's rebuilt pedigree has
    // a cross whose first kind is 2.
    for (int32_t sire = 1; sire <= 518 && !found; ++sire) {
        game.umaEntry[0].fNo = sire;
        for (int32_t dam : {game.umaEntry[1].mNo, game.umaEntry[2].mNo, game.umaEntry[3].mNo}) {
            game.umaEntry[0].mNo = dam;
            BuildPedigree();
            if (game.pedigree.crossCount > 0 && game.pedigree.crossKind[0] == 2) {
                found = true;
                break;
            }
        }
    }
    ASSERT_TRUE(found);
    FrmHyo pedigree(&frmMain);
    const QColor plain = pedigree.Label1(0)->palette().color(QPalette::WindowText);
    for (int slot = 1; slot <= 30; ++slot) {
        const QColor colour = pedigree.Label1(slot)->palette().color(QPalette::WindowText);
        const int16_t cross = game.pedigree.hyoCross[slot];
        // Cross 0 keeps the plain colour, 1 is blue, 2 red, and the underline count equals the
        // cross value.
        EXPECT_EQ(colour, cross == 0 ? plain : cross == 1 ? QColor(0, 0, 255) : QColor(255, 0, 0)) << slot;
        EXPECT_EQ(pedigree.Label1(slot)->text(), game.pedigree.hyoName[slot]);
        EXPECT_EQ(pedigree.Ancestor(slot)->Underlines(), cross) << "a cue beside the colour, slot " << slot;
        if (cross == 0) continue;
        ExpectOnlyTheNameColoured(*pedigree.Label1(slot), plain, colour);
        EXPECT_GE(LowestContrastAround(pedigree.Label1(slot)->grab().toImage(), colour), 4.5) << slot;
    }
    EXPECT_EQ(pedigree.Label1(0)->text(), game.umaEntry[0].name);
    // Each legend sample shows the cue it explains, and its text must be as readable as the names.
    for (int kind : {1, 2}) {
        HaloLabel& sample = *pedigree.Legend(kind);
        EXPECT_EQ(sample.Underlines(), kind) << "the legend shows the cue it explains";
        EXPECT_GE(LowestContrastAround(sample.grab().toImage(), sample.palette().color(QPalette::WindowText)), 4.5) << kind;
    }
    // Closing this window must not end the program, unlike closing the result window.
    pedigree.close();
    EXPECT_TRUE(programEnds.empty()) << "closing the pedigree window leaves the program running";
}

TEST(ColourLiterals, SystemAndRgbColours)
{
    QPalette palette;
    // The hex is read with blue in the high byte, so FF00 0000 is blue and 0000 00FF red; a top
    // byte of 80 picks a colour from the palette instead.
    EXPECT_EQ(ColourFromLiteral("&H00FF0000", palette), QColor(0, 0, 255));
    EXPECT_EQ(ColourFromLiteral("&H000000FF", palette), QColor(255, 0, 0));
    EXPECT_EQ(ColourFromLiteral("&H80000012", palette), palette.color(QPalette::ButtonText));
}

}  // namespace
}  // namespace kestrova
