// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the fields of a file's structure: bounds-checked positions, bytes, and numbers of
// either byte order.

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <cstring>

namespace kestrova {

class ByteView {
public:
    // Implicit, as QByteArrayView's own: any byte array can be read as fields.
    ByteView(QByteArrayView bytes) : bytes_(bytes) {}
    ByteView(const QByteArray& bytes) : bytes_(bytes) {}
    int64_t Size() const { return bytes_.size(); }
    bool Has(int64_t at, int64_t count = 1) const { return at >= 0 && count >= 0 && at + count <= Size(); }
    unsigned At(int64_t at) const { return static_cast<uint8_t>(bytes_[static_cast<qsizetype>(at)]); }
    QByteArrayView Slice(int64_t at, int64_t count) const { return bytes_.sliced(at, count); }
    uint32_t Big16(int64_t at) const { return At(at) << 8 | At(at + 1); }
    uint32_t Big32(int64_t at) const { return Big16(at) << 16 | Big16(at + 2); }
    uint32_t Little16(int64_t at) const { return At(at) | At(at + 1) << 8; }
    uint32_t Little32(int64_t at) const { return Little16(at) | Little16(at + 2) << 16; }
    // The next byte 0xFF at or after `at`, or Size().
    int64_t NextFF(int64_t at) const
    {
        const void* found = std::memchr(bytes_.data() + at, 0xFF, static_cast<std::size_t>(Size() - at));
        return found ? static_cast<const char*>(found) - bytes_.data() : Size();
    }

private:
    QByteArrayView bytes_;
};

}  // namespace kestrova
