// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/stud_book_reader.h"

#include "foundation/data_folder.h"
#include "foundation/fatal_error.h"
#include "foundation/game_state.h"
#include "foundation/stud_book_format.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <limits>

namespace kestrova {
namespace {

// Opened without waiting and kept only when it is a regular file: a named pipe, a device
// or a folder in the stud book's place is the fatal path at once, never a hang. The
// descriptor is closed however the read ends, also when the fatal path throws.
class RegularFile {
public:
    explicit RegularFile(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
        struct stat status {};
        if (fd_ >= 0 && ::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode)) return;
        Close();
        RaiseFatalError();
    }
    ~RegularFile() { Close(); }
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // All of the bytes at the offset, or false.
    bool ReadAt(QByteArray& bytes, off_t offset) const
    {
        ssize_t got = 0;
        do {
            got = ::pread(fd_, bytes.data(), static_cast<std::size_t>(bytes.size()), offset);
        } while (got < 0 && errno == EINTR);
        return got == bytes.size();
    }

private:
    void Close()
    {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    int fd_;
};

QByteArray ReadRecordBytes(int16_t fileNo, int32_t recordIndex)
{
    const StudBookLayout& layout = LayoutOf(fileNo);
    if (recordIndex < 0) RaiseFatalError();
    const RegularFile file(QDir(DataFolder()).filePath(QString::fromLatin1(layout.fileName)));
    QByteArray record(layout.recordLength, '\0');
    if (!file.ReadAt(record, static_cast<off_t>(recordIndex) * layout.recordLength)) RaiseFatalError();
    return record;
}

// Plain decimal digits with an optional leading minus sign, nothing else. Any number
// of leading zeros is allowed; the value alone decides whether the field fits.
template <typename Int>
Int ToInteger(const QStringList& fields, int index)
{
    if (index >= fields.size()) RaiseFatalError();
    const QString& text = fields[index];
    const bool negative = text.startsWith(QChar(u'-'));
    const QStringView digits = QStringView(text).mid(negative ? 1 : 0);
    if (digits.isEmpty()) RaiseFatalError();
    // Past this the value fits no field, however many digits follow.
    constexpr int64_t kBeyondEveryField = int64_t{1} << 40;
    int64_t value = 0;
    for (QChar c : digits) {
        if (c < QChar(u'0') || c > QChar(u'9')) RaiseFatalError();
        value = std::min(value * 10 + (c.unicode() - u'0'), kBeyondEveryField);
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) RaiseFatalError();
    return static_cast<Int>(value);
}

QString TextField(const QStringList& fields, int index) { return index < fields.size() ? fields[index] : QString(); }

void StoreStallion(const QStringList& f, StudBookBuffers& b)
{
    StudBookBuffers n = b;
    n.uma1Name = TextField(f, 0);
    n.uma1Spe = ToInteger<int16_t>(f, 1);
    n.uma1Sta = ToInteger<int16_t>(f, 2);
    n.uma1Spi = ToInteger<int16_t>(f, 3);
    n.uma1Range = ToInteger<int16_t>(f, 4);
    n.uma1Seed = ToInteger<int16_t>(f, 5);
    n.uma1No = ToInteger<int32_t>(f, 6);
    n.uma1Kei = ToInteger<int16_t>(f, 7);
    n.uma1QuaType = ToInteger<int16_t>(f, 8);
    n.uma1DartType = ToInteger<int16_t>(f, 9);
    b = n;
}

void StoreMare(const QStringList& f, StudBookBuffers& b)
{
    StudBookBuffers n = b;
    n.uma2Name = TextField(f, 0);
    n.uma2Spe = ToInteger<int16_t>(f, 1);
    n.uma2Sta = ToInteger<int16_t>(f, 2);
    n.uma2Spi = ToInteger<int16_t>(f, 3);
    n.uma2Range = ToInteger<int16_t>(f, 4);
    n.uma2Seed = ToInteger<int16_t>(f, 5);
    n.uma2No = ToInteger<int32_t>(f, 6);
    n.uma2Kei = ToInteger<int16_t>(f, 7);
    b = n;
}

void StoreAncestor(const QStringList& f, StudBookBuffers& b)
{
    b.uma3Name = TextField(f, 0);
    b.uma3Name2 = TextField(f, 1);
    b.uma3FNo = TextField(f, 2);
    b.uma3MNo = TextField(f, 3);
}

}  // namespace

void ReadStudBook(int16_t fileNo, int32_t recordIndex)
{
    const QByteArray record = ReadRecordBytes(fileNo, recordIndex);
    QByteArray payload = record.first(record.size() - 1);
    if (CheckByte(payload) != static_cast<uint8_t>(record.back())) RaiseFatalError();
    UnscrambleRecord(payload);
    const QStringList fields = SplitFields(DecodePayload(payload));
    if (fields.size() > kMaxRecordFields) RaiseFatalError();

    // Fields are converted before any buffer changes, so a failure leaves the buffers whole.
    StudBookBuffers& buffers = game.studBook;
    if (fileNo == kStallionFile) StoreStallion(fields, buffers);
    else if (fileNo == kMareFile) StoreMare(fields, buffers);
    else StoreAncestor(fields, buffers);
}

}  // namespace kestrova
