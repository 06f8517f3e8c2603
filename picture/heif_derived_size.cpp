// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/heif_derived_size.h"

#include "picture/byte_view.h"

#include <algorithm>
#include <map>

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

// A box: its type and where its contents begin and end. A box that cannot be read has type 0.
struct Box {
    uint32_t type = 0;
    int64_t body = 0;
    int64_t end = 0;
};

Box BoxAt(const ByteView& bytes, int64_t at, int64_t limit)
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
    if (!fields.Ok() || size < header || size > uint64_t(limit - at)) return {};
    return {type, at + int64_t(header), at + int64_t(size)};
}

template <typename Visit>
void EachBox(const ByteView& bytes, int64_t from, int64_t to, Visit visit)
{
    for (Box box = BoxAt(bytes, from, to); box.type != 0; box = BoxAt(bytes, box.end, to)) visit(box);
}

// Where an item's data begins: in the file, or in the meta box's item data box.
struct Location {
    uint64_t construction = 0;
    uint64_t offset = 0;
};

// The derived items of the item information box: item to type.
void ReadDerivedItems(const ByteView& bytes, const Box& iinf, std::map<uint64_t, uint32_t>& derived)
{
    FieldCursor header(bytes, iinf.body, iinf.end);
    const int64_t countSize = header.Take(1) == 0 ? 2 : 4;
    if (!header.Ok()) return;
    EachBox(bytes, iinf.body + 4 + countSize, iinf.end, [&](const Box& infe) {
        FieldCursor fields(bytes, infe.body, infe.end);
        const uint64_t infeVersion = fields.Take(1);
        fields.Skip(3);
        const uint64_t item = fields.Take(infeVersion == 2 ? 2 : 4);
        fields.Skip(2);  // protection
        const uint32_t type = uint32_t(fields.Take(4));
        if (infe.type == Type("infe") && infeVersion >= 2 && fields.Ok() && (type == kGrid || type == kOverlay)) derived[item] = type;
    });
}

bool IsFieldSize(uint64_t size) { return size == 0 || size == 4 || size == 8; }

// The first extent of every item in the item location box.
void ReadLocations(const ByteView& bytes, const Box& iloc, std::map<uint64_t, Location>& locations)
{
    FieldCursor fields(bytes, iloc.body, iloc.end);
    const uint64_t version = fields.Take(1);
    fields.Skip(3);
    const uint64_t sizes = fields.Take(1), moreSizes = fields.Take(1);
    const uint64_t offsetSize = sizes >> 4, lengthSize = sizes & 15, baseSize = moreSizes >> 4, indexSize = version >= 1 ? moreSizes & 15 : 0;
    if (!IsFieldSize(offsetSize) || !IsFieldSize(lengthSize) || !IsFieldSize(baseSize) || !IsFieldSize(indexSize)) return;
    const int idSize = version < 2 ? 2 : 4;
    const uint64_t count = fields.Take(idSize);
    for (uint64_t i = 0; i < count && fields.Ok(); ++i) {
        const uint64_t item = fields.Take(idSize);
        const uint64_t construction = version >= 1 ? fields.Take(2) & 15 : 0;
        fields.Skip(2);  // data reference
        const uint64_t base = fields.Take(int(baseSize));
        const uint64_t extents = fields.Take(2);
        if (extents == 0) continue;
        fields.Skip(indexSize);
        const uint64_t offset = fields.Take(int(offsetSize));
        fields.Skip(lengthSize + (extents - 1) * (indexSize + offsetSize + lengthSize));
        if (fields.Ok()) locations[item] = {construction, base + offset};
    }
}

// The output size a grid or an overlay declares at the head of its data.
uint64_t DeclaredPixels(const ByteView& bytes, uint32_t type, int64_t at, int64_t end)
{
    FieldCursor fields(bytes, at, end);
    fields.Skip(1);  // version
    const int fieldSize = (fields.Take(1) & 1) != 0 ? 4 : 2;
    fields.Skip(type == kGrid ? 2 : 8);  // rows and columns, or the fill colour
    const uint64_t width = fields.Take(fieldSize), height = fields.Take(fieldSize);
    return fields.Ok() ? width * height : 0;
}

}  // namespace

uint64_t LargestDerivedPixels(const QByteArray& file)
{
    const ByteView bytes(file);
    std::map<uint64_t, uint32_t> derived;
    std::map<uint64_t, Location> locations;
    Box itemData;
    EachBox(bytes, 0, bytes.Size(), [&](const Box& top) {
        if (top.type != Type("meta")) return;
        EachBox(bytes, top.body + 4, top.end, [&](const Box& box) {
            if (box.type == Type("iinf")) ReadDerivedItems(bytes, box, derived);
            if (box.type == Type("iloc")) ReadLocations(bytes, box, locations);
            if (box.type == Type("idat")) itemData = box;
        });
    });
    const Box wholeFile{Type("file"), 0, bytes.Size()};
    uint64_t largest = 0;
    for (const auto& [item, type] : derived) {
        const auto location = locations.find(item);
        if (location == locations.end() || location->second.construction > 1) continue;
        const Box& from = location->second.construction == 0 ? wholeFile : itemData;  // what the offset counts from
        if (from.type == 0 || location->second.offset > uint64_t(from.end - from.body)) continue;
        largest = std::max(largest, DeclaredPixels(bytes, type, from.body + int64_t(location->second.offset), from.end));
    }
    return largest;
}

}  // namespace kestrova
