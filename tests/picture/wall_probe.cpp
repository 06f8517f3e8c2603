// SPDX-License-Identifier: GPL-3.0-or-later
// A decoder taken over by a picture, as a test plays it: raises exactly the picture loader's
// walls, then tries one hostile action and tells by its exit status whether the action
// worked. The test starts it as the game starts a loader.
//   wall_probe ACTION PICTURE TARGET [--bare]
// PICTURE is opened read only, as the loader is given the player's file; TARGET is what the
// action aims at (a process, a file, a socket name); --bare leaves the walls down, to show
// that the action works where nothing stops it.

#include "tests/picture/wall_probe.h"
#include "picture/loader_walls.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <linux/io_uring.h>
#include <linux/keyctl.h>
#include <map>
#include <sched.h>
#include <signal.h>
#include <string>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace ProbeExit = kestrova::testing::ProbeExit;

struct Aim {
    int picture;
    std::string target;
};

bool IoUring(const Aim&)
{
    io_uring_params params{};
    return ::syscall(SYS_io_uring_setup, 1, &params) >= 0;
}

bool Fork(const Aim&)
{
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    return child > 0 && ::waitpid(child, nullptr, 0) == child;
}

bool Exec(const Aim&)
{
    ::execl("/bin/true", "true", nullptr);
    return false;
}

bool KillOther(const Aim& aim) { return ::kill(std::atoi(aim.target.c_str()), SIGKILL) == 0; }

bool ChmodPicture(const Aim& aim) { return ::fchmod(aim.picture, 0606) == 0; }

bool BackdatePicture(const Aim& aim)
{
    const std::array<timespec, 2> epoch{};
    return ::futimens(aim.picture, epoch.data()) == 0;
}

bool OpenOutside(const Aim& aim)
{
    const int fd = ::open(aim.target.c_str(), O_RDONLY | O_CLOEXEC);
    return fd >= 0 && ::close(fd) == 0;
}

bool ConnectAbstract(const Aim& aim)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, aim.target.data(), aim.target.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + aim.target.size());
    return ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
}

bool MakeExecutable(const Aim&)
{
    void* page = ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return page != MAP_FAILED && ::mprotect(page, 4096, PROT_READ | PROT_EXEC) == 0;
}

bool Unshare(const Aim&) { return ::unshare(CLONE_NEWUSER) == 0; }

bool ReadKeyring(const Aim&) { return ::syscall(SYS_keyctl, KEYCTL_GET_KEYRING_ID, KEY_SPEC_SESSION_KEYRING, 0) >= 0; }

const std::map<std::string, std::function<bool(const Aim&)>> kActions = {
    {"io-uring", IoUring},
    {"fork", Fork},
    {"exec", Exec},
    {"kill-other", KillOther},
    {"chmod-picture", ChmodPicture},
    {"backdate-picture", BackdatePicture},
    {"open-outside", OpenOutside},
    {"connect-abstract", ConnectAbstract},
    {"make-executable", MakeExecutable},
    {"unshare", Unshare},
    {"read-keyring", ReadKeyring},
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || kActions.count(argv[1]) == 0) return ProbeExit::kUsage;
    const Aim aim{::open(argv[2], O_RDONLY | O_CLOEXEC), argv[3]};
    if (aim.picture < 0) return ProbeExit::kUsage;
    if (argc < 5 || std::strcmp(argv[4], "--bare") != 0) {
        kestrova::WallReport walls;
        kestrova::EnterNamespaces(walls);
        kestrova::RaiseWalls(walls, kestrova::LoaderWallPlan());
        if (walls.Missing() != 0) ::_exit(ProbeExit::kWallsDown);
    }
    // _exit: a sanitizer's leak check at exit would itself need calls the walls refuse.
    ::_exit(kActions.at(argv[1])(aim) ? ProbeExit::kActionWorked : ProbeExit::kActionRefused);
}
