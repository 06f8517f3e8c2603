// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening the display. Qt ends a program it cannot give a display with an abort, after advice to
// reinstall it; while a DisplayOpening lives, that end is instead one line that says what is
// missing, and status 1. Qt's platform messages are held meanwhile and passed on if the display opens.

namespace kestrova {

constexpr int kNoDisplayStatus = 1;

class DisplayOpening {
public:
    DisplayOpening();
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;
};

}  // namespace kestrova
