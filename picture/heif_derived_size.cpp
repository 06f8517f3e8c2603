// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/heif_derived_size.h"

#include "picture/byte_view.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace kestrova {
namespace {

constexpr uint32_t Type(const char (&name)[5])
{
    return uint32_t(uint8_t(name[0])) << 24 | uint32_t(uint8_t(name[1])) << 16 | uint32_t(uint8_t(name[2])) << 8 |
           uint8_t(name[3]);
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

// A box: where it begins, its type, and where its contents begin and end.
struct Box {
    int64_t start = 0;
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
    return Box{at, type, at + int64_t(header), at + int64_t(size)};
}

// Every box from `from` to `to`, up to the first that cannot be read, as libheif reads them.
template <typename Visit>
void EachBox(const ByteView& bytes, int64_t from, int64_t to, Visit visit)
{
    for (auto box = BoxAt(bytes, from, to); box; box = BoxAt(bytes, box->end, to)) visit(*box);
}

// A grid's size lies in its first 12 bytes, an overlay's in its first 18.
constexpr int64_t kHeadBytes = 18;
// What an item counts for when its size cannot be read as libheif would read it: too large.
constexpr uint64_t kUnreadable = UINT64_MAX;

// A run of an item's data, its base offset added.
struct Extent {
    uint64_t offset = 0;
    uint64_t length = 0;
};

// Where a derived item's data lies: in the file (construction 0) or in the meta box's item data
// box (construction 1).
struct Location {
    uint64_t construction = 0;
    std::vector<Extent> extents;
};

// What one meta box says of its derived items. Where a file says one thing twice, every saying
// is kept: the check must hold whichever one a decoder believes.
struct Items {
    std::set<std::pair<uint64_t, uint32_t>> derived;  // item and type
    std::multimap<uint64_t, Location> locations;
    std::optional<Box> itemData;  // the first, as libheif takes it
    std::optional<uint64_t> primary;
    bool locationsUnclear = false;
    bool IsDerived(uint64_t item) const
    {
        const auto next = derived.lower_bound({item, 0});
        return next != derived.end() && next->first == item;
    }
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
        if (infe.type == Type("infe") && version >= 2 && fields.Ok() && (type == kGrid || type == kOverlay))
            items.derived.emplace(item, type);
    });
}

bool IsFieldSize(uint64_t size) { return size == 0 || size == 4 || size == 8; }

// The item location box's header names the sizes of the fields after it. A size the standard
// does not allow, or an index size in version 1 (which libheif 1.15 does not read), leaves the
// locations unclear.
void ReadLocations(const ByteView& bytes, const Box& iloc, Items& items)
{
    FieldCursor fields(bytes, iloc.body, iloc.end);
    const uint64_t version = fields.Take(1);
    fields.Skip(3);
    const uint64_t sizes = fields.Take(1), moreSizes = fields.Take(1);
    const uint64_t offsetSize = sizes >> 4, lengthSize = sizes & 15, baseSize = moreSizes >> 4,
                   indexSize = version == 2 ? moreSizes & 15 : 0;
    if (version > 2 || (version == 1 && (moreSizes & 15) != 0) || !IsFieldSize(offsetSize) || !IsFieldSize(lengthSize) ||
        !IsFieldSize(baseSize) || !IsFieldSize(indexSize)) {
        items.locationsUnclear = true;
        return;
    }
    const uint64_t extentSize = indexSize + offsetSize + lengthSize;
    const int idSize = version < 2 ? 2 : 4;
    const uint64_t count = fields.Take(idSize);
    for (uint64_t i = 0; i < count && fields.Ok(); ++i) {
        const uint64_t item = fields.Take(idSize);
        const bool derived = items.IsDerived(item);
        Location location{version >= 1 ? fields.Take(2) & 15 : 0, {}};
        fields.Skip(2);  // data reference
        const uint64_t base = fields.Take(int(baseSize));
        const uint64_t extents = fields.Take(2);
        // Without fields every extent is empty, and there is nothing to read on.
        for (uint64_t e = 0; extentSize > 0 && e < extents && fields.Ok(); ++e) {
            fields.Skip(indexSize);
            const uint64_t offset = fields.Take(int(offsetSize)), length = fields.Take(int(lengthSize));
            if (derived && length != 0) location.extents.push_back({base + offset, length});  // an empty extent adds nothing
        }
        if (derived && fields.Ok()) items.locations.emplace(item, std::move(location));
    }
}

std::optional<uint64_t> PrimaryItem(const ByteView& bytes, const Box& pitm)
{
    FieldCursor fields(bytes, pitm.body, pitm.end);
    const uint64_t version = fields.Take(1);
    fields.Skip(3);
    const uint64_t item = fields.Take(version == 0 ? 2 : 4);
    return fields.Ok() ? std::optional(item) : std::nullopt;
}

Items ReadItems(const ByteView& bytes, const Box& meta)
{
    Items items;
    EachBox(bytes, meta.body + 4, meta.end, [&](const Box& box) {
        if (box.type == Type("iinf")) ReadDerivedItems(bytes, box, items);
        if (box.type == Type("idat") && !items.itemData) items.itemData = box;
        if (box.type == Type("pitm") && !items.primary) items.primary = PrimaryItem(bytes, box);
    });
    EachBox(bytes, meta.body + 4, meta.end, [&](const Box& box) {
        if (box.type == Type("iloc")) ReadLocations(bytes, box, items);
    });
    return items;
}

// The first bytes of an item's data, gathered across its extents as libheif 1.15 gathers them:
// in the file, an extent past its end leaves the item unread; in the item data box, an extent
// beyond the box (measured with its header, read from its contents) is passed over.
std::optional<QByteArray> HeadOf(const ByteView& bytes, const Items& items, const Location& location)
{
    if (location.construction > 1 || (location.construction == 1 && !items.itemData)) return std::nullopt;
    QByteArray head;
    for (const Extent& extent : location.extents) {
        uint64_t at = extent.offset;
        if (location.construction == 1) {
            const uint64_t boxSize = uint64_t(items.itemData->end - items.itemData->start);
            if (extent.offset > boxSize || extent.length > boxSize - extent.offset) continue;
            at += uint64_t(items.itemData->body);
            if (at > uint64_t(bytes.Size()) || extent.length > uint64_t(bytes.Size()) - at) continue;
        } else if (at > uint64_t(bytes.Size()) || extent.length > uint64_t(bytes.Size()) - at) {
            return std::nullopt;
        }
        head += bytes.Slice(int64_t(at), int64_t(std::min(extent.length, uint64_t(kHeadBytes - head.size()))));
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
    return fields.Ok() ? width * height : kUnreadable;
}

uint64_t LargestDerivedPixels(const ByteView& bytes, const Items& items)
{
    if (items.derived.empty()) return 0;
    if (items.locationsUnclear) return kUnreadable;
    uint64_t largest = 0;
    for (const auto& [item, type] : items.derived) {
        const auto [first, last] = items.locations.equal_range(item);
        if (first == last) return kUnreadable;
        for (auto location = first; location != last; ++location) {
            const std::optional<QByteArray> head = HeadOf(bytes, items, location->second);
            largest = std::max(largest, head ? DeclaredPixels(type, *head) : kUnreadable);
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

bool PrimaryIsGrid(const QByteArray& file)
{
    const ByteView bytes(file);
    std::optional<Items> last;
    EachBox(bytes, 0, bytes.Size(), [&](const Box& top) {
        if (top.type == Type("meta")) last = ReadItems(bytes, top);
    });
    return last && last->primary && last->derived.contains({*last->primary, kGrid});
}

}  // namespace kestrova
