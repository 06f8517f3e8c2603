// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/picture_file.h"

#include "foundation/regular_file.h"
#include "picture/picture_error.h"
#include "picture/picture_limits.h"

#include <sys/mman.h>
#include <sys/stat.h>

namespace kestrova {
namespace {

[[noreturn]] void Refuse(Refusal kind, const char* why) { throw PictureError(kind, why); }

const char* ReasonOf(OpenFailure failure)
{
    switch (failure) {
        case OpenFailure::Missing:
            return "no such file";
        case OpenFailure::NotRegular:
            return "not a regular file";
        default:
            return "cannot open";
    }
}

}  // namespace

UniqueFd OpenPictureFile(const QByteArray& path)
{
    RegularFile file = OpenRegularFile(path);
    if (file.failure != OpenFailure::None) Refuse(Refusal::Unreadable, ReasonOf(file.failure));
    if (file.size == 0) Refuse(Refusal::Damaged, "empty file");
    if (file.size > kMaxPictureFileBytes) Refuse(Refusal::TooLarge, "file too large");
    return std::move(file.fd);
}

// The file is mapped, not copied: a decoder reads the pages the system already holds. The
// mapping lasts as long as the loader, which reads one picture and ends.
QByteArray MapPictureFile(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0) Refuse(Refusal::Unreadable, "cannot read");
    if (status.st_size == 0) Refuse(Refusal::Damaged, "empty file");
    if (status.st_size > kMaxPictureFileBytes) Refuse(Refusal::TooLarge, "file too large");
    const auto size = static_cast<std::size_t>(status.st_size);
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapped == MAP_FAILED) Refuse(Refusal::Unreadable, "cannot read");
    return QByteArray::fromRawData(static_cast<const char*>(mapped), static_cast<qsizetype>(size));
}

}  // namespace kestrova
