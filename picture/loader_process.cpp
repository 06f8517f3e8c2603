// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/loader_process.h"

#include "picture/picture_error.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <utility>

extern char** environ;

namespace kestrova {
namespace {

constexpr int kLoaderSocketFd = 3;

// Undoes a spawn's file actions however the spawn ends.
struct SpawnActions {
    posix_spawn_file_actions_t actions{};
    SpawnActions() { posix_spawn_file_actions_init(&actions); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
};

}  // namespace

LoaderProcess LoaderProcess::Start(const QByteArray& program)
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw PictureError("cannot start the picture loader");
    LoaderProcess loader;
    loader.socket_.Reset(ends[0]);
    const UniqueFd loaderEnd(ends[1]);

    SpawnActions spawn;
    posix_spawn_file_actions_addopen(&spawn.actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&spawn.actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&spawn.actions, loaderEnd.Get(), kLoaderSocketFd);
    char* const argv[] = {const_cast<char*>(program.constData()), nullptr};
    if (::posix_spawn(&loader.pid_, program.constData(), &spawn.actions, nullptr, argv, environ) != 0) {
        loader.pid_ = -1;
        throw PictureError("cannot start the picture loader");
    }
    return loader;
}

LoaderProcess::LoaderProcess(LoaderProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), socket_(std::move(other.socket_))
{
}

LoaderProcess& LoaderProcess::operator=(LoaderProcess&& other) noexcept
{
    if (this != &other) {
        Stop();
        pid_ = std::exchange(other.pid_, -1);
        socket_ = std::move(other.socket_);
    }
    return *this;
}

bool LoaderProcess::HasEnded()
{
    if (pid_ <= 0 || ::waitpid(pid_, nullptr, WNOHANG) != pid_) return false;
    pid_ = -1;
    socket_.Reset();
    return true;
}

void LoaderProcess::Kill()
{
    socket_.Reset();
    if (pid_ > 0) ::kill(pid_, SIGKILL);
}

void LoaderProcess::Stop()
{
    Kill();
    if (pid_ <= 0) return;
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
}

}  // namespace kestrova
