// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/heif_bytes.h"

namespace kestrova::testing {
namespace {

// The length 16 is given explicitly because the brand text contains nul bytes.
const QByteArray kFileType = Box("ftyp", QByteArray("heic\0\0\0\0mif1heic", 16));

// Declares the meta box's handler as pict, with the fields around it zeroed.
QByteArray Handler() { return FullBox("hdlr", 0, QByteArray(4, '\0') + "pict" + QByteArray(13, '\0')); }

// A version 2 item entry: the item id, a protection index of 0, the four-character item type, and
// an empty name ended by its nul.
QByteArray ItemEntry(quint16 item, const char* type) { return FullBox("infe", 2, Big16(item) + Big16(0) + type + '\0'); }

// A decoder configuration that names no parameter sets: enough to be read, never to decode.
QByteArray EmptyHevcConfiguration() { return Box("hvcC", '\x01' + QByteArray(20, '\0') + '\x03' + '\0'); }

// Builds the derived item's own data. A grid has 2 zero bytes before its sizes, an overlay has an
// 8-byte fill colour there, and an overlay also gives its one tile's offsets.
QByteArray DerivedData(const DerivedPicture& picture)
{
    // When wideFields is clear, each value is cut to 16 bits; for example, a width of 70000 is
    // stored as 4464.
    const auto field = [&](quint32 value) { return picture.wideFields ? Big32(value) : Big16(quint16(value)); };
    const bool grid = QByteArray(picture.type) == "grid";
    const QByteArray head =
        QByteArray(1, '\0') + char(picture.wideFields ? 1 : 0) + QByteArray(grid ? 2 : 8, '\0');  // one tile; or a fill colour
    return head + field(picture.width) + field(picture.height) +
           (grid ? QByteArray() : field(0) + field(0));  // the tile at the corner
}

}  // namespace

QByteArray Box(const char* type, const QByteArray& contents)
{
    return Big32(static_cast<quint32>(8 + contents.size())) + type + contents;
}

QByteArray FullBox(const char* type, int version, const QByteArray& contents)
{
    return Box(type, char(version) + QByteArray(3, '\0') + contents);
}

QByteArray HeifOfManyItems(int count)
{
    QByteArray entries, references;
    for (int item = 1; item <= count; ++item) {
        entries += ItemEntry(quint16(item), item == 1 ? "grid" : "hvc1");
        if (item > 1) references += Big16(quint16(item));
    }
    const QByteArray grid = Box("dimg", Big16(1) + Big16(quint16(count - 1)) + references);
    return kFileType + FullBox("meta", 0,
                               Handler() + FullBox("pitm", 0, Big16(1)) + FullBox("iinf", 0, Big16(quint16(count)) + entries) +
                                   FullBox("iref", 0, grid) + FullBox("iloc", 0, QByteArray("\x44\0\0\0", 4)));
}

QByteArray HeifOfDerived(const DerivedPicture& picture)
{
    const QByteArray data = DerivedData(picture);
    const bool outOfOrder = picture.extents == Extents::kTwoOutOfOrder;
    // For kTwoOutOfOrder the bytes are rotated: 12-byte data are stored as bytes 3..11 followed by
    // 0..2. The extents below list the last 3 stored bytes first, so reading the extents in order
    // gives back the original data.
    const QByteArray stored = outOfOrder ? data.mid(3) + data.left(3) : data;
    const QByteArray tile(16, '\0');
    // Item 1 is the tile, item 2 the derived picture; offsets count from the file's start, or
    // from the item data box's contents.
    const auto meta = [&](quint32 tileAt) {
        // In the item data box the derived data start at offset 0. Otherwise they follow the
        // 16-byte tile in the media data box, at tileAt + 16.
        const quint32 at = picture.inItemData ? 0 : tileAt + quint32(tile.size()), size = quint32(stored.size());
        const auto extent = [](quint32 offset, quint32 length) { return Big32(offset) + Big32(length); };
        QByteArray derivedExtents = Big16(1) + extent(at, size);
        if (outOfOrder) derivedExtents = Big16(2) + extent(at + size - 3, 3) + extent(at, size - 3);
        // kEmptyFirst puts a zero-length extent at the tile's offset ahead of the real one.
        if (picture.extents == Extents::kEmptyFirst) derivedExtents = Big16(2) + extent(tileAt, 0) + extent(at, size);
        // kBeyondFirst puts a 4-byte extent 1000 bytes past where the data start, ahead of the
        // real one.
        if (picture.extents == Extents::kBeyondFirst) derivedExtents = Big16(2) + extent(at + 1000, 4) + extent(at, size);
        // Two items are located. Item 1 is one extent of the tile at tileAt. Item 2 uses
        // construction method 1 when its data sit in the item data box and 0 otherwise, with the
        // extents chosen above.
        const QByteArray locations = QByteArray("\x44\0", 2) + Big16(2) + Big16(1) + Big16(0) + Big16(0) + Big16(1) +
                                     Big32(tileAt) + Big32(quint32(tile.size())) + Big16(2) + Big16(picture.inItemData ? 1 : 0) +
                                     Big16(0) + derivedExtents;
        // The property container holds the HEVC configuration and a 64 x 64 size property, and the
        // association box links them to the two items.
        const QByteArray properties = Box("ipco", EmptyHevcConfiguration() + FullBox("ispe", 0, Big32(64) + Big32(64))) +
                                      FullBox("ipma", 0, Big32(2) + Big16(1) + "\x02\x81\x02" + Big16(2) + "\x01\x02");
        return FullBox("meta", 0,
                       Handler() + FullBox("pitm", 0, Big16(2)) +
                           FullBox("iinf", 0, Big16(2) + ItemEntry(1, "hvc1") + ItemEntry(2, picture.type)) +
                           FullBox("iloc", 1, locations) + FullBox("iref", 0, Box("dimg", Big16(2) + Big16(1) + Big16(1))) +
                           Box("iprp", properties) + (picture.inItemData ? Box("idat", stored) : QByteArray()));
    };
    // The tile's offset depends on the meta box's length, so meta is first built with 0 only to
    // measure it. Every offset field has a fixed width, so the length stays the same once the real
    // offset is written. The 8 skips the media data box's size and type.
    const quint32 tileAt = quint32(kFileType.size() + meta(0).size() + 8);
    return kFileType + meta(tileAt) + Box("mdat", tile + (picture.inItemData ? QByteArray() : stored));
}

}  // namespace kestrova::testing
