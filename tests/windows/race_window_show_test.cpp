// SPDX-License-Identifier: GPL-3.0-or-later
// The race window appears as the player first sees it: titled with its course, at the place of
// the main window it replaces.

#include "tests/windows/game_fixture.h"
#include "windows/frm_main.h"
#include "windows/frm_race.h"
#include "windows/frm_result.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

namespace kestrova {
namespace {

class RaceWindowShow : public GameFixture {};

// Notes the title and place of the first race window at the moment it is shown.
class FirstShowOfRaceWindow : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* window = qobject_cast<FrmRace*>(object);
        if (event->type() == QEvent::Show && window != nullptr && !seen) {
            seen = true;
            title = window->windowTitle();
            place = window->pos();
        }
        return false;
    }
    bool seen = false;
    QString title;
    QPoint place;
};

TEST_F(RaceWindowShow, ShowsTheCourseAsItsTitleWhereTheMainWindowWas)
{
    FrmMain frmMain;
    frmMain.move(140, 60);
    frmMain.show();
    LoadAllGates(frmMain);
    frmMain.Option1(2)->setChecked(true);
    FirstShowOfRaceWindow watcher;
    QApplication::instance()->installEventFilter(&watcher);
    frmMain.Command1()->click();
    QApplication::instance()->removeEventFilter(&watcher);
    ASSERT_TRUE(watcher.seen);
    EXPECT_EQ(watcher.title, u"芝3000m"_qs);
    EXPECT_EQ(watcher.place, QPoint(140, 60));

    // The result window, closed by its close box, goes with the game.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* result = dynamic_cast<FrmResult*>(widget)) result->close();
}

}  // namespace
}  // namespace kestrova
