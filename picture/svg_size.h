// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How much drawing an SVG asks for once every <use> is followed: a few kilobytes of nested
// uses can ask for billions of shapes.

#include <QByteArray>

#include <cstdint>

namespace kestrova {

// The number of elements drawn with every use expanded; -1 for a document that is not
// well-formed XML or whose uses refer to themselves.
int64_t ExpandedElementCount(const QByteArray& svg);

}  // namespace kestrova
