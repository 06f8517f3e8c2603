// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/display_platform.h"

#include <QtGlobal>

namespace kestrova {

DisplayEnvironment CurrentDisplayEnvironment()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY")};
}

// Each newly shown window takes the place of the window it replaces. Wayland gives a program no
// say over where its windows go: the compositor places every window and ignores the program's
// move. Through XWayland the game is an X11 program, whose windows stand where it puts them, so
// in a Wayland session that offers an X display the game runs on xcb, unless the player has
// chosen a platform.
QByteArray ChosenPlatform(const DisplayEnvironment& environment)
{
    const bool xWaylandOffered = !environment.waylandDisplay.isEmpty() && !environment.x11Display.isEmpty();
    return environment.qpaPlatform.isEmpty() && xWaylandOffered ? QByteArrayLiteral("xcb") : QByteArray();
}

void ChooseDisplayPlatform()
{
    const QByteArray platform = ChosenPlatform(CurrentDisplayEnvironment());
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
}

}  // namespace kestrova
