// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt platform the game's windows run on, chosen from the environment before the
// application object exists.

#include <QByteArray>

namespace kestrova {

// The variables of the environment that decide the platform; empty when unset.
struct DisplayEnvironment {
    QByteArray qpaPlatform;     // QT_QPA_PLATFORM, the player's own choice
    QByteArray waylandDisplay;  // WAYLAND_DISPLAY
    QByteArray x11Display;      // DISPLAY
};

DisplayEnvironment CurrentDisplayEnvironment();

// The platform to ask Qt for, or empty to leave the choice to Qt.
QByteArray ChosenPlatform(const DisplayEnvironment& environment);

// Asks Qt for the chosen platform through QT_QPA_PLATFORM; call before the application object exists.
void ChooseDisplayPlatform();

}  // namespace kestrova
