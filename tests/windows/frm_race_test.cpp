// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frm_race.h"

#include "foundation/game_state.h"
#include "foundation/program_end.h"
#include "foundation/tick_counter.h"
#include "foundation/window_protocol.h"
#include "race/race_state.h"
#include "windows/window_event_pump.h"

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <qdrawutil.h>

#include <gtest/gtest.h>

#include <vector>

namespace kestrova::test {
namespace {

class FrmRaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGameState();
        MarkWindowLoaded();
    }
    void TearDown() override { ResetGameState(); }

    std::vector<int> programEnds;
    const Seam<ProgramEndHook>::Replacement programEnd_ =
        ReplaceProgramEndHook([this](int status) { programEnds.push_back(status); });
};

// Counts the paints of one widget and gathers what they covered.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint) return false;
        ++paints;
        painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    int paints = 0;
    QRegion painted;
};

TEST_F(FrmRaceTest, FixedGreenWindowWithTheViewInASunkenBorder)
{
    FrmRace frmRace;
    EXPECT_EQ(frmRace.size(), QSize(405, 369));
    EXPECT_EQ(frmRace.minimumSize(), frmRace.maximumSize());
    EXPECT_FALSE(frmRace.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(frmRace.windowTitle().isEmpty());
    EXPECT_TRUE(frmRace.autoFillBackground());
    EXPECT_EQ(frmRace.palette().color(QPalette::Window), QColor(0, 192, 0));
    EXPECT_EQ(frmRace.Picture2()->geometry(), QRect(8, 8, 388, 354));
    EXPECT_EQ(frmRace.Picture2()->contentsRect(), QRect(2, 2, 384, 350));
    EXPECT_EQ(frmRace.Picture2()->frameShadow(), QFrame::Sunken);
}

TEST_F(FrmRaceTest, ReadoutsTakeTheNumbersAndStayHidden)
{
    FrmRace frmRace;
    frmRace.show();
    CurrentRaceView().ShowReadouts({-12, 345, 16, 17, 14, 2741, 2699});
    const char* texts[] = {"-12", "16", "345", "17", "14", "2741", "2699"};
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(frmRace.Label(n)->text(), QString::fromLatin1(texts[n - 1])) << "Label" << n;
        EXPECT_FALSE(frmRace.Label(n)->isVisible()) << "Label" << n;
    }
}

// The start button makes the next race window before the last one is destroyed.
TEST_F(FrmRaceTest, ViewIsInstalledWhileItsWindowLives)
{
    auto first = std::make_unique<FrmRace>();
    EXPECT_EQ(&CurrentRaceView(), &first->View());
    auto second = std::make_unique<FrmRace>();
    first.reset();
    EXPECT_EQ(&CurrentRaceView(), &second->View());
    second.reset();
    EXPECT_NE(dynamic_cast<NullRaceView*>(&CurrentRaceView()), nullptr);
}

TEST_F(FrmRaceTest, ClosingByThePlayerEndsTheProgramClosingByTheProgramDoesNot)
{
    FrmRace frmRace;
    frmRace.show();
    CloseByProgram([&] { frmRace.close(); });
    EXPECT_TRUE(programEnds.empty());
    EXPECT_FALSE(frmRace.isVisible());

    frmRace.show();
    frmRace.close();
    EXPECT_EQ(programEnds, std::vector<int>{0});
}

// Every view pixel becomes a whole block of the same colour on a screen of twice the density.
TEST_F(FrmRaceTest, ViewStaysCrispAtTwiceTheDevicePixelRatio)
{
    FrmRace frmRace;
    const auto noView = ReplaceRaceView(nullptr);
    RacePictureView& view = const_cast<RacePictureView&>(frmRace.View());
    view.DrawStartingPicture(0, {0, 1, 2, 3, 4, 5, 6, 7});
    for (int16_t gate = 0; gate < kGateCount; ++gate) view.DrawRunner(gate, 40 * gate - 30, gate % 5);
    const QImage& image = view.Image();
    for (const int ratio : {1, 2}) {
        SCOPED_TRACE(::testing::Message() << "ratio " << ratio);
        QImage shot(frmRace.Picture2()->size() * ratio, QImage::Format_RGB32);
        shot.setDevicePixelRatio(ratio);
        frmRace.Picture2()->render(&shot);
        int wrong = 0;
        for (int y = 0; y < image.height() * ratio; ++y)
            for (int x = 0; x < image.width() * ratio; ++x)
                wrong += shot.pixel(2 * ratio + x, 2 * ratio + y) != image.pixel(x / ratio, y / ratio);
        EXPECT_EQ(wrong, 0);
    }
}

// The box paints every pixel of itself, so nothing left from before shows through inside its
// border; at 1x the border is the style's sunken panel, at twice the density that same border
// with every pixel a 2 x 2 block.
TEST_F(FrmRaceTest, SunkenBorderIsWholeAtEveryScale)
{
    FrmRace frmRace;
    QFrame& box = *frmRace.Picture2();
    const QRgb unpainted = qRgb(255, 0, 255);
    const auto render = [&](qreal ratio) {
        QImage shot((QSizeF(box.size()) * ratio).toSize(), QImage::Format_RGB32);
        shot.fill(unpainted);
        shot.setDevicePixelRatio(ratio);
        box.render(&shot);
        shot.setDevicePixelRatio(1);
        return shot;
    };
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
        const QImage shot = render(ratio);
        int left = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) left += shot.pixel(x, y) == unpainted;
        EXPECT_EQ(left, 0) << "pixels left unpainted at ratio " << ratio;
    }

    const QImage single = render(1);
    QImage panel = single;
    QPainter painter(&panel);
    qDrawWinPanel(&painter, panel.rect(), box.palette(), true);
    painter.end();
    EXPECT_EQ(single, panel) << "the border is not the style's sunken panel";
    EXPECT_EQ(render(2), single.scaled(single.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

TEST_F(FrmRaceTest, PresentRepaintsWhatWasDrawnAtTheNextEvents)
{
    FrmRace frmRace;
    frmRace.show();
    ProcessWindowEvents({});
    PaintCounter counter;
    frmRace.Picture2()->installEventFilter(&counter);
    CurrentRaceView().Present();
    ProcessWindowEvents({});
    EXPECT_EQ(counter.paints, 0) << "nothing was drawn";

    CurrentRaceView().EraseRunner(0, 3, 100);
    CurrentRaceView().DrawRunner(3, 108, 1);
    CurrentRaceView().Present();
    ProcessWindowEvents({});
    EXPECT_GE(counter.paints, 1);
    // The runner's old and new places, inside the 2-pixel border.
    EXPECT_EQ(counter.painted, QRegion(QRect(102, LaneY(3) + 2, 56, kSpriteHeight)));
}

TEST(WindowEventPumpTest, RunsPendingEventsAndReturnsWhenNothingComes)
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    ProcessWindowEvents({});
    EXPECT_TRUE(ran);
}

// With nothing else to handle, the pump comes back once the counter has reached the due
// tick: never before, so the loop's next reading finds the step due.
TEST(WindowEventPumpTest, WaitsUntilTheCounterTurnsToTheDueTick)
{
    ProcessWindowEvents({});
    for (uint32_t wait : {1u, 3u, 11u}) {
        const uint32_t now = RealTickCount();
        ProcessWindowEvents({now, wait});
        EXPECT_GE(RealTickCount() - now, wait);
    }
}

}  // namespace
}  // namespace kestrova::test
