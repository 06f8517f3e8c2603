// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/socket_io.h"

#include "picture/picture_error.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kestrova {
namespace {

constexpr int kWaitingHookEveryMs = 16;  // a frame of a screen that shows sixty a second

Seam<WaitingHook>& Waiting()
{
    static Seam<WaitingHook> seam;
    return seam;
}

// Waits until the socket is ready for `events`; false when the deadline has passed.
bool WaitFor(int socket, short events, Deadline deadline)
{
    const WaitingHook& hook = Waiting().Current();
    for (;;) {
        int timeoutMs = -1;
        if (deadline != kNoDeadline) {
            // Rounded up, so 0.3 ms left polls for 1 ms rather than 0. Once nothing is left, the
            // wait fails without polling.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            timeoutMs = static_cast<int>(left.count());
        }
        // With a hook, poll wakes at least every 16 ms to call it. An endless wait polls 16 ms at
        // a time, and 40 ms left becomes 16, 16, then 8, as the remainder is worked out again each
        // round.
        if (hook) timeoutMs = timeoutMs < 0 ? kWaitingHookEveryMs : std::min(timeoutMs, kWaitingHookEveryMs);
        pollfd ready{socket, events, 0};
        const int result = ::poll(&ready, 1, timeoutMs);
        if (result > 0) return true;
        // A signal interrupting poll only repeats the round. Any other poll failure refuses the
        // picture.
        if (result < 0 && errno != EINTR) throw PictureError(Refusal::LoaderFailed, "the picture loader cannot be reached");
        // The hook runs only after a timeout, not after an interruption.
        if (result == 0 && hook) hook();
    }
}

}  // namespace

Seam<WaitingHook>::Replacement ReplaceWaitingHook(WaitingHook hook) { return {Waiting(), std::move(hook)}; }

void WriteExactly(int socket, const void* data, std::size_t size, Deadline deadline)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        if (!WaitFor(socket, POLLOUT, deadline)) throw PictureError(Refusal::TooSlow, "the picture took too long");
        // MSG_NOSIGNAL turns a closed peer into an error rather than SIGPIPE. MSG_DONTWAIT returns
        // at once when the buffer is full, and the loop then waits again under the same deadline.
        const ssize_t sent = ::send(socket, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        // Zero bytes sent, or any error but an interruption or a full buffer, throws kPeerStopped,
        // which PictureLoader matches to report how the loader ended.
        if (sent <= 0) throw PictureError(Refusal::LoaderFailed, kPeerStopped);
        bytes += sent;
        size -= static_cast<std::size_t>(sent);
    }
}

std::size_t ReadSome(int socket, void* data, std::size_t size, Deadline deadline)
{
    for (;;) {
        if (!WaitFor(socket, POLLIN, deadline)) throw PictureError(Refusal::TooSlow, "the picture took too long");
        const ssize_t got = ::recv(socket, data, size, MSG_DONTWAIT);
        // Zero is returned as it is: it means the other side closed its end.
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR && errno != EAGAIN) throw PictureError(Refusal::LoaderFailed, kPeerStopped);
    }
}

void ReadExactly(int socket, void* data, std::size_t size, Deadline deadline)
{
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        const std::size_t got = ReadSome(socket, bytes, size, deadline);
        // A close before every byte has come counts as the loader stopping.
        if (got == 0) throw PictureError(Refusal::LoaderFailed, kPeerStopped);
        bytes += got;
        size -= got;
    }
}

}  // namespace kestrova
