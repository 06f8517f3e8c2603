// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/picture_file.h"

#include "picture/picture_error.h"
#include "picture/picture_limits.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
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

// Reads as much as the file held when it was checked; a file that grows meanwhile is cut there.
QByteArray ReadPictureFile(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0) Refuse("cannot read");
    if (status.st_size > kMaxPictureFileBytes) Refuse("file too large");
    QByteArray bytes(static_cast<qsizetype>(status.st_size), Qt::Uninitialized);
    qsizetype have = 0;
    while (have < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + have, static_cast<std::size_t>(bytes.size() - have));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Refuse("cannot read");
        if (got == 0) break;
        have += got;
    }
    bytes.truncate(have);
    return bytes;
}

}  // namespace kestrova
