// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/heif_derived_size.h"

#include "picture/byte_view.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace kestrova {
namespace {

constexpr uint32_t Type(const char (&name)[5])
{
    return uint32_t(uint8_t(name[0])) << 24 | uint32_t(uint8_t(name[1])) << 16 | uint32_t(uint8_t(name[2])) << 8 | uint8_t(name[3]);
}

constexpr uint32_t kGrid = Type("grid");
constexpr uint32_t kOverlay = Type("iovl");

// Big-endian fields one after another, up to `end`. A field past the end reads as 0 and fails
// the cursor for good, so a reader checks once, after its last field.
class FieldCursor {
public:
    FieldCursor(const ByteView& bytes, int64_t at, int64_t end) : bytes_(bytes), at_(at), end_(end), ok_(at >= 0 && at <= end) {}
    bool Ok() const { return ok_; }
    void Skip(uint64_t count)
    {
        ok_ = ok_ && count <= uint64_t(end_ - at_) && bytes_.Has(at_, int64_t(count));
        if (ok_) at_ += int64_t(count);
    }
    // At most 8 bytes.
    uint64_t Take(int count)
    {
        const int64_t from = at_;
        Skip(uint64_t(count));
        uint64_t value = 0;
        for (int i = 0; ok_ && i < count; ++i) value = value << 8 | bytes_.At(from + i);
        return ok_ ? value : 0;
    }

private:
    const ByteView& bytes_;
    int64_t at_;
    int64_t end_;
    bool ok_;
};

// A box: its type and where its contents begin and end.
struct Box {
    uint32_t type = 0;
    int64_t body = 0;
    int64_t end = 0;
};

std::optional<Box> BoxAt(const ByteView& bytes, int64_t at, int64_t limit)
{
    FieldCursor fields(bytes, at, limit);
    uint64_t size = fields.Take(4);
    const uint32_t type = uint32_t(fields.Take(4));
    uint64_t header = 8;
    if (size == 1) {
        size = fields.Take(8);
        header = 16;
    } else if (size == 0) {
        size = uint64_t(limit - at);  // to the end
    }
    if (!fields.Ok() || size < header || size > uint64_t(limit - at)) return std::nullopt;
    return Box{type, at + int64_t(header), at + int64_t(size)};
}

// Every box from `from` to `to`, up to the first that cannot be read, as libheif reads them.
template <typename Visit>
void EachBox(const ByteView& bytes, int64_t from, int64_t to, Visit visit)
{
    for (auto box = BoxAt(bytes, from, to); box; box = BoxAt(bytes, box->end, to)) visit(*box);
}

// A grid's size lies in its first 12 bytes, an overlay's in its first 18.
constexpr uint64_t kHeadBytes = 18;

// A run of an item's data; length 0 runs to the end.
struct Extent {
    uint64_t offset = 0;
    uint64_t length = 0;
};

// Where an item's data lies: in the file (construction 0) or in the meta box's item data box
// (construction 1); only the extents that hold its first bytes.
struct Location {
    uint64_t construction = 0;
    std::vector<Extent> head;
};

// What one meta box says of its items. Where a file says one thing twice, every saying is kept:
// the check must hold whichever one a decoder believes.
struct Items {
    std::set<std::pair<uint64_t, uint32_t>> derived;  // item and type
    std::multimap<uint64_t, Location> locations;
    std::optional<Box> itemData;                      // the first, as libheif takes it
};

void ReadDerivedItems(const ByteView& bytes, const Box& iinf, Items& items)
{
    FieldCursor header(bytes, iinf.body, iinf.end);
    const int64_t countSize = header.Take(1) == 0 ? 2 : 4;
    if (!header.Ok()) return;
    EachBox(bytes, iinf.body + 4 + countSize, iinf.end, [&](const Box& infe) {
        FieldCursor fields(bytes, infe.body, infe.end);
        const uint64_t version = fields.Take(1);
        fields.Skip(3);
        const uint64_t item = fields.Take(version == 2 ? 2 : 4);
        fields.Skip(2);  // protection
        const uint32_t type = uint32_t(fields.Take(4));
        if (infe.type == Type("infe") && version >= 2 && fields.Ok() && (type == kGrid || type == kOverlay)) items.derived.emplace(item, type);
    });
}

bool IsFieldSize(uint64_t size) { return size == 0 || size == 4 || size == 8; }

void ReadLocations(const ByteView& bytes, const Box& iloc, Items& items)
{
    FieldCursor fields(bytes, iloc.body, iloc.end);
    const uint64_t version = fields.Take(1);
    fields.Skip(3);
    const uint64_t sizes = fields.Take(1), moreSizes = fields.Take(1);
    const uint64_t offsetSize = sizes >> 4, lengthSize = sizes & 15, baseSize = moreSizes >> 4, indexSize = version >= 1 ? moreSizes & 15 : 0;
    if (!IsFieldSize(offsetSize) || !IsFieldSize(lengthSize) || !IsFieldSize(baseSize) || !IsFieldSize(indexSize)) return;
    const uint64_t extentSize = indexSize + offsetSize + lengthSize;
    const int idSize = version < 2 ? 2 : 4;
    const uint64_t count = fields.Take(idSize);
    for (uint64_t i = 0; i < count && fields.Ok(); ++i) {
        const uint64_t item = fields.Take(idSize);
        Location location{version >= 1 ? fields.Take(2) & 15 : 0, {}};
        fields.Skip(2);  // data reference
        const uint64_t base = fields.Take(int(baseSize));
        const uint64_t extents = fields.Take(2);
        uint64_t headLength = 0;
        for (uint64_t e = 0; e < extents && fields.Ok(); ++e) {
            fields.Skip(indexSize);
            const uint64_t offset = fields.Take(int(offsetSize)), length = fields.Take(int(lengthSize));
            location.head.push_back({base + offset, length});
            headLength += length;
            if (length != 0 && headLength < kHeadBytes) continue;
            fields.Skip((extents - e - 1) * extentSize);  // the head is whole; no need to read on
            break;
        }
        if (fields.Ok()) items.locations.emplace(item, std::move(location));
    }
}

Items ReadItems(const ByteView& bytes, const Box& meta)
{
    Items items;
    EachBox(bytes, meta.body + 4, meta.end, [&](const Box& box) {
        if (box.type == Type("iinf")) ReadDerivedItems(bytes, box, items);
        if (box.type == Type("iloc")) ReadLocations(bytes, box, items);
        if (box.type == Type("idat") && !items.itemData) items.itemData = box;
    });
    return items;
}

// The first bytes of an item's data, gathered across its extents as the decoder gathers them.
QByteArray HeadOf(const ByteView& bytes, const Box& from, const Location& location)
{
    QByteArray head;
    const uint64_t room = uint64_t(from.end - from.body);
    for (const Extent& extent : location.head) {
        if (extent.offset > room) break;
        const uint64_t length = std::min({extent.length == 0 ? room : extent.length, room - extent.offset, kHeadBytes - uint64_t(head.size())});
        head += bytes.Slice(from.body + int64_t(extent.offset), int64_t(length));
    }
    return head;
}

// The output size a grid or an overlay declares at the head of its data.
uint64_t DeclaredPixels(uint32_t type, const QByteArray& head)
{
    const ByteView bytes(head);
    FieldCursor fields(bytes, 0, bytes.Size());
    fields.Skip(1);  // version
    const int fieldSize = (fields.Take(1) & 1) != 0 ? 4 : 2;
    fields.Skip(type == kGrid ? 2 : 8);  // rows and columns, or the fill colour
    const uint64_t width = fields.Take(fieldSize), height = fields.Take(fieldSize);
    return fields.Ok() ? width * height : 0;
}

uint64_t LargestDerivedPixels(const ByteView& bytes, const Items& items)
{
    const Box wholeFile{Type("file"), 0, bytes.Size()};
    uint64_t largest = 0;
    for (const auto& [item, type] : items.derived) {
        const auto [first, last] = items.locations.equal_range(item);
        for (auto location = first; location != last; ++location) {
            const Location& where = location->second;
            if (where.construction > 1 || (where.construction == 1 && !items.itemData)) continue;
            const Box& from = where.construction == 0 ? wholeFile : *items.itemData;  // what the offsets count from
            largest = std::max(largest, DeclaredPixels(type, HeadOf(bytes, from, where)));
        }
    }
    return largest;
}

}  // namespace

uint64_t LargestDerivedPixels(const QByteArray& file)
{
    const ByteView bytes(file);
    uint64_t largest = 0;
    // libheif believes the last meta box; every one is checked.
    EachBox(bytes, 0, bytes.Size(), [&](const Box& top) {
        if (top.type == Type("meta")) largest = std::max(largest, LargestDerivedPixels(bytes, ReadItems(bytes, top)));
    });
    return largest;
}

}  // namespace kestrova
