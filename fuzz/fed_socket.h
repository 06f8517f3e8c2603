// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A socket that holds the fuzzer's bytes and then the end of the stream, as a peer that wrote
// them and closed its end would leave it.

#include "foundation/unique_fd.h"

#include <cstddef>
#include <cstdint>
#include <sys/socket.h>

namespace kestrova::fuzzing {

// Inputs are kept below what a socket holds unread, so that the write never waits.
constexpr std::size_t kMaxFedBytes = 64 * 1024;

inline UniqueFd FedSocket(const uint8_t* data, std::size_t size)
{
    int ends[2];
    if (size > kMaxFedBytes || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return {};
    UniqueFd reader(ends[0]);
    const UniqueFd writer(ends[1]);
    if (size > 0 && ::send(writer.Get(), data, size, MSG_NOSIGNAL) != static_cast<ssize_t>(size)) return {};
    return reader;
}

}  // namespace kestrova::fuzzing
