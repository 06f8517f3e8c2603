// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sizes that a HEIF file's derived pictures declare. libheif 1.15 makes a grid of tiles or an
// overlay at the size written in the item's own data, without holding it to the size property it
// reports for that picture; so the intake reads those sizes itself before anything is decoded.

#include <QByteArray>

#include <cstdint>

namespace kestrova {

// The most pixels any grid or overlay item in the file declares; 0 when there is none. An item
// whose size cannot be read as libheif 1.15 would read it counts as larger than any limit.
uint64_t LargestDerivedPixels(const QByteArray& file);

// Whether the picture the file shows first is a grid of tiles, as libheif reads the last meta box.
bool PrimaryIsGrid(const QByteArray& file);

}  // namespace kestrova
