// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/window_look.h"
#include "tests/windows/game_fixture.h"
#include "windows/etched_frame.h"
#include "windows/frm_main.h"

#include <QRadioButton>

#include <gtest/gtest.h>

namespace kestrova {
namespace {

TEST(Twips, RoundToTheNearestPixel)
{
    // 15 twips to a pixel, rounded half away from zero: 7 → 0 but 8 → 1, 22 → 1 but 23 → 2, 852 →
    // 57, and -8 → -1.
    const std::pair<int, int> cases[] = {{0, 0},    {7, 0},    {8, 1},     {15, 1},     {22, 1}, {23, 2},
                                         {252, 17}, {852, 57}, {1452, 97}, {4104, 274}, {-7, 0}, {-8, -1}};
    for (const auto& [twips, pixels] : cases) EXPECT_EQ(TwipsToPixels(twips), pixels) << twips;
    // Each of the four values is converted on its own: 5640 → 376, 240 → 16, 852 → 57, 252 → 17.
    EXPECT_EQ(TwipRect(5640, 240, 852, 252), QRect(376, 16, 57, 17));
}

class CourseFrame : public GameFixture {};

// Dark outside, light inside, on every edge; the caption breaks the top edge at its middle.
TEST_F(CourseFrame, ReadsAsAFrameWithItsCaptionInTheTopEdge)
{
    FrmMain frmMain;
    auto* frame = frmMain.findChild<EtchedFrame*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), u"距離"_qs);
    EXPECT_EQ(frame->geometry(), QRect(24, 312, 137, 129));
    // The options sit inside the frame, so their positions are relative to it.
    EXPECT_EQ(frmMain.Option1(0)->parentWidget(), frame);
    EXPECT_EQ(frmMain.Option1(0)->geometry(), QRect(16, 22, 105, 23));

    const QImage picture = frame->grab().toImage();
    const QColor dark(128, 128, 128), light(Qt::white);
    const int top = frame->TopLine(), w = picture.width(), h = picture.height();
    // Each pair is a dark pixel next to a light one: at the top line and the left column dark
    // comes first, on the bottom and right edges it is the inner pixel, giving the etched look.
    const std::tuple<const char*, QPoint, QPoint> edges[] = {
        {"top", {w / 2, top}, {w / 2, top + 1}},
        {"left", {0, h / 2}, {1, h / 2}},
        {"bottom", {w / 2, h - 2}, {w / 2, h - 1}},
        {"right", {w - 2, h / 2}, {w - 1, h / 2}},
    };
    for (const auto& [edge, darkAt, lightAt] : edges) {
        EXPECT_EQ(picture.pixelColor(darkAt), dark) << edge;
        EXPECT_EQ(picture.pixelColor(lightAt), light) << edge;
    }
    const QRect caption = frame->CaptionRect();
    EXPECT_LT(caption.top(), top);
    EXPECT_GT(caption.bottom(), top);
    int captionInk = 0;
    for (int x = caption.left(); x <= caption.right(); ++x) {
        // No dark pixel on the top line across the caption's width: the caption breaks the line
        // there.
        EXPECT_NE(picture.pixelColor(x, top), dark) << "the line runs through the caption at " << x;
        // Dark pixels of value under 100 within the caption show its text was drawn.
        for (int y = caption.top(); y <= caption.bottom(); ++y) captionInk += picture.pixelColor(x, y).value() < 100;
    }
    EXPECT_GT(captionInk, 20);
}

}  // namespace
}  // namespace kestrova
