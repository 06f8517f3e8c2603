// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/race_view.h"

namespace kestrova {
namespace {

// Holds the installed view pointer for the life of the program.
Seam<RaceView*>& Installed()
{
    static Seam<RaceView*> seam;
    return seam;
}

}  // namespace

Seam<RaceView*>::Replacement ReplaceRaceView(RaceView* view) { return {Installed(), view}; }

// Without an installed view, requests go to a static NullRaceView, so callers always get a usable
// reference.
RaceView& CurrentRaceView()
{
    static NullRaceView nullView;
    RaceView* view = Installed().Current();
    return view != nullptr ? *view : nullView;
}

}  // namespace kestrova
