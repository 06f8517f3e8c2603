// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One picture loader process, reached through a socket of its own. It serves one picture and
// is then stopped; a loader that misbehaves is stopped the same way, at once.

#include "foundation/unique_fd.h"
#include "picture/socket_io.h"

#include <QByteArray>
#include <QByteArrayList>

#include <optional>
#include <sys/types.h>

namespace kestrova {

class LoaderProcess {
public:
    LoaderProcess() = default;
    // Starts `program` with `arguments`, the socket as its descriptor 3, the null device as
    // the standard three, an environment of its own and a session of its own. Throws
    // PictureError when it cannot be started.
    static LoaderProcess Start(const QByteArray& program, const QByteArrayList& arguments = {});

    LoaderProcess(LoaderProcess&& other) noexcept;
    LoaderProcess& operator=(LoaderProcess&& other) noexcept;
    ~LoaderProcess() { Stop(); }

    bool IsRunning() const { return pid_ > 0; }
    // True, and the process reaped, when it has ended on its own.
    bool HasEnded();
    // Waits until the process ends or the deadline passes; its wait status, once it has ended.
    std::optional<int> WaitForEnd(Deadline deadline);
    int Socket() const { return socket_.Get(); }
    pid_t Pid() const { return pid_; }
    // Kills the process, whatever it is doing; HasEnded or Stop reaps it.
    void Kill();
    // Kills the process, whatever it is doing, and waits for it to end.
    void Stop();

private:
    // True, and the process forgotten, when it has ended; its wait status in `status` if given.
    bool Reaped(int* status);

    pid_t pid_ = -1;
    UniqueFd socket_;
};

}  // namespace kestrova
