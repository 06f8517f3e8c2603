// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loader's system-call filter: an allow-list of what decoding a picture needs once every
// decoder is loaded. Any other call ends the process.

#include <cstdint>
#include <span>

namespace kestrova {

// How an allowed call's argument is held.
enum class Held : uint8_t {
    Always,       // allowed whatever its arguments
    Answered,     // not made: answered with the errno `value`, for probes a library may try
    Equal,        // allowed when argument `arg` is `value`
    OwnProcess,   // allowed when argument `arg` is the loader's own process
    WithoutBits,  // allowed when argument `arg` has none of the bits of `value`
    WithBits,     // allowed when argument `arg` has all the bits of `value`
};

struct CallRule {
    int call;  // the system call's number on this machine's architecture
    Held held = Held::Always;
    unsigned arg = 0;
    uint64_t value = 0;
};

// The calls a loader may make once its walls stand.
std::span<const CallRule> LoaderCalls();

// Applies the allow-list to every thread of the process. False when the filter could not be
// built or loaded, which leaves the process without it.
bool LoadSystemCallFilter(std::span<const CallRule> allowed);

}  // namespace kestrova
