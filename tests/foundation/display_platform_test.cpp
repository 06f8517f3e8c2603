// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/display_platform.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

TEST(DisplayPlatform, XWaylandInAWaylandSessionUnlessThePlayerChoseAPlatform)
{
    struct Case {
        const char* what;
        DisplayEnvironment environment;
        // The environment fields follow the order QT_QPA_PLATFORM, WAYLAND_DISPLAY, DISPLAY. An
        // empty result means nothing is set and Qt chooses.
        QByteArray platform;
    };
    const Case cases[] = {
        {"Wayland session with XWayland", {"", "wayland-0", ":0"}, "xcb"},
        {"Wayland session without an X display", {"", "wayland-0", ""}, ""},
        {"X11 session", {"", "", ":0"}, ""},
        {"no display at all", {"", "", ""}, ""},
        {"the player chose Wayland", {"wayland", "wayland-0", ":0"}, ""},
        {"the player chose xcb", {"xcb", "wayland-0", ":0"}, ""},
        {"the player chose offscreen", {"offscreen", "wayland-0", ":0"}, ""},
    };
    // "xcb" is chosen only when the player set no platform and both a Wayland and an X display
    // exist. Any platform the player chose is left alone.
    for (const Case& c : cases) EXPECT_EQ(ChosenPlatform(c.environment), c.platform) << c.what;
}

TEST(DisplayPlatform, ChoiceReachesQtThroughItsVariable)
{
    // The three variables are saved first. isNull tells unset from set-but-empty, so each one is
    // restored to exactly its state before the test.
    const QByteArray saved[] = {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY")};
    qunsetenv("QT_QPA_PLATFORM");
    qputenv("WAYLAND_DISPLAY", "wayland-1");
    qputenv("DISPLAY", ":1");
    ChooseDisplayPlatform();
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "xcb");

    qputenv("QT_QPA_PLATFORM", "wayland");
    // Once the player has set a platform, ChooseDisplayPlatform leaves the variable as it was.
    ChooseDisplayPlatform();
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "wayland");

    const char* names[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};
    for (int i = 0; i < 3; ++i) saved[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
}

}  // namespace
}  // namespace kestrova
