// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

namespace kestrova {
namespace {

RegularFile Failed(OpenFailure failure) { return {UniqueFd(), 0, failure}; }

}  // namespace

// A path opened only as a path touches nothing: a FIFO cannot block and a device is not
// opened. The file is then checked, and reopened for reading through the descriptor itself,
// so a name swapped in between changes nothing.
RegularFile OpenRegularFile(const QByteArray& path)
{
    const UniqueFd place(::open(path.constData(), O_PATH | O_CLOEXEC));
    if (!place.IsOpen()) return Failed(errno == ENOENT || errno == ENOTDIR ? OpenFailure::Missing : OpenFailure::CannotOpen);
    struct stat status {};
    if (::fstat(place.Get(), &status) != 0) return Failed(OpenFailure::CannotOpen);
    if (!S_ISREG(status.st_mode)) return Failed(OpenFailure::NotRegular);
    const std::string self = "/proc/self/fd/" + std::to_string(place.Get());
    UniqueFd file(::open(self.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file.IsOpen()) return Failed(OpenFailure::CannotOpen);
    return {std::move(file), status.st_size, OpenFailure::None};
}

}  // namespace kestrova
