// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far each numbered ability can reach with the stud book beside the program, so that a
// horse's abilities can be shown against what any horse could have.

#include "breeding/horse_abilities.h"

namespace kestrova {

// The widest spans over every sire and dam a picture can reach. Reads the stud book (a
// damaged one takes its fatal path); the record buffers keep what they held.
AbilitySpans StudBookAbilitySpans();

}  // namespace kestrova
