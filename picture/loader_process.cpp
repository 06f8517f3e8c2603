// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/loader_process.h"

#include "picture/loader_service.h"
#include "picture/picture_error.h"
#include "picture/sanitizer_build.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <utility>
#include <vector>

namespace kestrova {
namespace {

// Undoes a spawn's settings however the spawn ends.
struct Spawn {
    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attributes{};
    Spawn()
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~Spawn()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
};

// None of the player's variables reach a decoder: no plugin or library path, no token.
// A sanitized build passes on its sanitizers' settings, so that their reports are alike.
std::vector<QByteArray> LoaderEnvironment()
{
    std::vector<QByteArray> variables = {"PATH=/usr/bin:/bin"};
#ifdef KESTROVA_ADDRESS_SANITIZER
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* value = std::getenv(name)) variables.push_back(QByteArray(name) + '=' + value);
#endif
    return variables;
}

// A sanitizer's report is kept on the game's standard error; otherwise decoders' complaints
// about broken files go nowhere, since the game gives its own reason.
void OpenStandardFiles(posix_spawn_file_actions_t& actions)
{
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
#ifndef KESTROVA_ADDRESS_SANITIZER
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
#endif
}

}  // namespace

// Creates a connected socket pair; this object keeps one end, and the other is placed on
// kLoaderSocketFd in the child. SOCK_CLOEXEC keeps both original descriptors out of the new
// program, while the copy made by dup2 stays open across exec. loaderEnd closes the parent's copy
// of the child's end when Start returns or throws.
LoaderProcess LoaderProcess::Start(const QByteArray& program, const QByteArrayList& arguments)
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw PictureError(Refusal::LoaderFailed, "cannot start the picture loader");
    LoaderProcess loader;
    loader.socket_.Reset(ends[0]);
    const UniqueFd loaderEnd(ends[1]);

    Spawn spawn;
    OpenStandardFiles(spawn.actions);
    posix_spawn_file_actions_adddup2(&spawn.actions, loaderEnd.Get(), kLoaderSocketFd);
    // The loader starts its own session, so signals sent to the game's process group or terminal
    // do not reach it.
    posix_spawnattr_setflags(&spawn.attributes, POSIX_SPAWN_SETSID);
    std::vector<char*> argv = {const_cast<char*>(program.constData())};
    for (const QByteArray& argument : arguments) argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    std::vector<QByteArray> variables = LoaderEnvironment();
    std::vector<char*> envp;
    // envp points into the buffers of variables, which must stay alive until posix_spawn returns.
    for (QByteArray& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    // On failure pid_ is set back to -1, so Kill and Stop, which act only on a positive pid, leave
    // the unused value alone.
    if (::posix_spawn(&loader.pid_, program.constData(), &spawn.actions, &spawn.attributes, argv.data(), envp.data()) != 0) {
        loader.pid_ = -1;
        throw PictureError(Refusal::LoaderFailed, "cannot start the picture loader " + program.toStdString());
    }
    return loader;
}

// The source is left with pid -1, so it neither kills nor reaps the process it handed over.
LoaderProcess::LoaderProcess(LoaderProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), socket_(std::move(other.socket_))
{
}

LoaderProcess& LoaderProcess::operator=(LoaderProcess&& other) noexcept
{
    if (this != &other) {
        // The process this object owned is killed and reaped before it takes over the other's.
        Stop();
        pid_ = std::exchange(other.pid_, -1);
        socket_ = std::move(other.socket_);
    }
    return *this;
}

bool LoaderProcess::HasEnded() { return Reaped(nullptr); }

// Returns true only when this call collected the child; WNOHANG makes it return false at once
// while the child still runs. status may be null.
bool LoaderProcess::Reaped(int* status)
{
    if (pid_ <= 0 || ::waitpid(pid_, status, WNOHANG) != pid_) return false;
    pid_ = -1;
    socket_.Reset();
    return true;
}

std::optional<int> LoaderProcess::WaitForEnd(Deadline deadline)
{
    if (pid_ <= 0) return std::nullopt;
    // A pidfd becomes readable once the process ends, so poll can wait with a timeout without
    // reaping anything.
    const UniqueFd process(static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0)));
    if (!process.IsOpen()) return std::nullopt;
    // Rounding up means a deadline 0.3 ms away waits 1 ms instead of 0; a deadline already past
    // clamps to 0, so poll only checks.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ended{process.Get(), POLLIN, 0};
    int status = 0;
    const auto waitMs = static_cast<int>(std::clamp<int64_t>(left.count(), 0, INT32_MAX));
    if (::poll(&ended, 1, waitMs) <= 0 || !Reaped(&status)) return std::nullopt;
    return status;
}

void LoaderProcess::Kill()
{
    // The pid is kept after the signal, so HasEnded, WaitForEnd or Stop can still reap the
    // process.
    socket_.Reset();
    if (pid_ > 0) ::kill(pid_, SIGKILL);
}

void LoaderProcess::Stop()
{
    Kill();
    if (pid_ <= 0) return;
    // waitpid is retried only when a signal interrupts it; any other error ends the wait.
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
}

}  // namespace kestrova
