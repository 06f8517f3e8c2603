// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// HEIF files written box by box, for tests that need a HEIF file no encoder would write.

#include "tests/support/big_endian.h"

#include <QByteArray>

namespace kestrova::testing {

// A box: its size, type and contents; a full box adds a version and flags of 0.
QByteArray Box(const char* type, const QByteArray& contents);
QByteArray FullBox(const char* type, int version, const QByteArray& contents);

// A file that lists `count` items: item 1 a grid of all the others, which are HEVC tiles
// with no data.
QByteArray HeifOfManyItems(int count);

// How a derived picture's data is cut into extents: whole; in two, its first 3 bytes stored after
// the rest; behind an empty extent; or behind an extent that lies beyond the data it counts in.
enum class Extents { kOne, kTwoOutOfOrder, kEmptyFirst, kBeyondFirst };

// A file whose primary picture is a grid or an overlay ("grid", "iovl") of one empty HEVC tile,
// 64 x 64 by its size property, while its own data declare width x height, in fields of 32 bits
// or of 16, kept in the meta box's item data box or in the file after the tile.
struct DerivedPicture {
    const char* type;
    quint32 width;
    quint32 height;
    bool wideFields;
    bool inItemData;
    Extents extents = Extents::kOne;
};
QByteArray HeifOfDerived(const DerivedPicture& picture);

}  // namespace kestrova::testing
