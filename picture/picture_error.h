// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture the intake refuses, with the reason: the drop that brought it fails and its gate
// stays as it was. The kind says where the fault lies, so that a player's report can tell a
// damaged file from a missing decoder or a sandbox that would not stand.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace kestrova {

enum class Refusal : uint8_t {
    Unreadable,          // the file cannot be opened, or is no regular file
    UnknownFormat,       // no decoder knows it
    Damaged,             // a decoder knows it but cannot read it whole
    TooLarge,            // larger than the limits, by its file, its header or its drawing
    TooSlow,             // the loader did not answer in time
    OutOfMemory,         // the loader ran out of memory
    SandboxUnavailable,  // a wall of the loader did not stand, so nothing was decoded
    LoaderFailed,        // the loader could not start, crashed, or answered nonsense
};
constexpr int kRefusalKinds = static_cast<int>(Refusal::LoaderFailed) + 1;

// The kind as the log and the tool name it.
constexpr const char* RefusalName(Refusal kind)
{
    constexpr const char* kNames[kRefusalKinds] = {"unreadable",          "unknown format", "damaged",
                                                   "too large",           "too slow",       "out of memory",
                                                   "sandbox unavailable", "loader failed"};
    return kNames[static_cast<int>(kind)];
}

struct PictureError : std::runtime_error {
    PictureError(Refusal why, const std::string& reason) : std::runtime_error(reason), kind(why) {}
    Refusal kind;
};

}  // namespace kestrova
