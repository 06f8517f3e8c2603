// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a screen of twice the density, as QT_SCALE_FACTOR=2 makes it: the test
// windows_at_twice_the_density runs these, and at 1x they skip themselves.

#include "tests/windows/game_fixture.h"
#include "windows/frm_main.h"

#include <QLabel>

namespace kestrova {
namespace {

class HighDensity : public GameFixture {};

TEST_F(HighDensity, GatesShowThePlaceholderDrawnAtTwiceTheDensity)
{
    FrmMain frmMain;
    if (qRound(frmMain.devicePixelRatio()) < 2) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    for (int gate = 0; gate < 8; ++gate) {
        const QPixmap placeholder = frmMain.Image1(gate)->pixmap();
        EXPECT_EQ(placeholder.devicePixelRatio(), 2) << "gate " << gate;
        EXPECT_EQ(placeholder.size(), QSize(254, 250)) << "gate " << gate;
    }
}

}  // namespace
}  // namespace kestrova
