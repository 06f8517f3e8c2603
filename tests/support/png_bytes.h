// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PNG files written byte by byte, for tests that need a PNG no encoder would write.

#include <QByteArray>

namespace kestrova::testing {

// One chunk: its length, type, data and check value.
QByteArray PngChunk(const char* type, const QByteArray& data);

// A valid PNG header for width x height RGBA pixels and a few bytes of picture data.
QByteArray PngClaiming(quint32 width, quint32 height);

}  // namespace kestrova::testing
