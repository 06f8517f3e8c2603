// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words for the three abilities that are kinds rather than amounts. A code with no word of
// its own gets the word of the code the race treats it as.

#include <QString>

#include <cstdint>

namespace kestrova {

// 0 front-runner, 1 stalker, 2 closer, 3 deep closer; any other runs evenly, as 1 does.
QString RunningStyleWord(int16_t qua);
// 0 affected by distance; any other suits every distance.
QString DistanceAptitudeWord(int16_t teki);
// 0 good on dirt, 1 copes, 2 poor, 3 good on dirt but poor on turf; any other is met by no
// surface's adjustment, as 1 is.
QString DirtAptitudeWord(int16_t dart);

}  // namespace kestrova
