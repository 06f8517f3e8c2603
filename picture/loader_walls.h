// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The walls around a picture loader. The loader raises them itself: its own namespaces first,
// while it has one thread, the rest once its decoders are loaded and before it reads a byte
// of a picture. It checks each wall after raising it and tells the game which stand; the game
// gives a picture only to a loader whose required walls stand.

#include "picture/system_call_filter.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

namespace kestrova {

enum class Wall : uint32_t {
    Limits = 1U << 0,            // address space, processor time, no file written, no core
    NoNewPrivileges = 1U << 1,   // nothing run can gain a privilege
    Namespaces = 1U << 2,        // its own processes, network, IPC, host name, and a root of /usr and the fonts only
    Landlock = 1U << 3,          // no file opened by name but the fonts, and those read only
    SystemCallFilter = 1U << 4,  // only the calls decoding needs
};
constexpr uint32_t kEveryWall = 0x1F;
// Walls an older or stricter kernel may not offer; the loader then goes on without them.
constexpr uint32_t kOptionalWalls = static_cast<uint32_t>(Wall::Namespaces) | static_cast<uint32_t>(Wall::Landlock);

struct WallReport {
    uint32_t standing = 0;   // raised and read back
    uint32_t unoffered = 0;  // not offered by the kernel

    bool Stands(Wall wall) const { return (standing & static_cast<uint32_t>(wall)) != 0; }
    bool IsUnoffered(Wall wall) const { return (unoffered & static_cast<uint32_t>(wall)) != 0; }
    // Required walls that do not stand: every wall but those the kernel does not offer.
    uint32_t Missing() const { return kEveryWall & ~standing & ~(unoffered & kOptionalWalls); }
};

// What each wall is called in the log, the tool and a refusal's reason.
QString WallName(Wall wall);
// The names of the walls in `walls`, joined with commas.
QString WallNames(uint32_t walls);

// First thing in the loader, while it has one thread: see EnterOwnNamespaces.
void EnterNamespaces(WallReport& report);

struct WallPlan {
    QStringList readable;             // folders Landlock leaves readable
    std::span<const CallRule> calls;  // the system-call allow-list
};

// The loader's plan: the system's fonts, and LoaderCalls.
WallPlan LoaderWallPlan();

// The limits, no new privileges, Landlock and the system-call filter, in that order.
void RaiseWalls(WallReport& report, const WallPlan& plan);

}  // namespace kestrova
