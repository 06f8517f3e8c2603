// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/picture_file.h"

#include "picture/picture_error.h"
#include "picture/picture_limits.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>

namespace kestrova {
namespace {

[[noreturn]] void Refuse(const char* why) { throw PictureError(why); }

}  // namespace

// A path opened only as a path touches nothing: a FIFO cannot block and a device is not
// opened. The file is then checked, and reopened for reading through the descriptor itself,
// so a name swapped in between changes nothing.
UniqueFd OpenPictureFile(const QByteArray& path)
{
    const UniqueFd place(::open(path.constData(), O_PATH | O_CLOEXEC));
    if (!place.IsOpen()) Refuse(errno == ENOENT || errno == ENOTDIR ? "no such file" : "cannot open");
    struct stat status {};
    if (::fstat(place.Get(), &status) != 0) Refuse("cannot open");
    if (!S_ISREG(status.st_mode)) Refuse("not a regular file");
    if (status.st_size == 0) Refuse("empty file");
    if (status.st_size > kMaxPictureFileBytes) Refuse("file too large");
    const std::string self = "/proc/self/fd/" + std::to_string(place.Get());
    UniqueFd file(::open(self.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file.IsOpen()) Refuse("cannot open");
    return file;
}

// The file is mapped, not copied: a decoder reads the pages the system already holds. The
// mapping lasts as long as the loader, which reads one picture and ends.
QByteArray MapPictureFile(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0) Refuse("cannot read");
    if (status.st_size == 0) Refuse("empty file");
    if (status.st_size > kMaxPictureFileBytes) Refuse("file too large");
    const auto size = static_cast<std::size_t>(status.st_size);
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapped == MAP_FAILED) Refuse("cannot read");
    return QByteArray::fromRawData(static_cast<const char*>(mapped), static_cast<qsizetype>(size));
}

}  // namespace kestrova
