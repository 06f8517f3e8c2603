// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/loader_walls.h"

#include "picture/loader_namespaces.h"
#include "picture/picture_limits.h"
#include "picture/sanitizer_build.h"

#include <QFile>

#include <array>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <linux/landlock.h>
#include <malloc.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

// Rights newer than the system's headers; the kernel says which it knows.
#ifndef LANDLOCK_ACCESS_FS_TRUNCATE
#define LANDLOCK_ACCESS_FS_TRUNCATE (1ULL << 14)
#endif
#ifndef LANDLOCK_ACCESS_FS_IOCTL_DEV
#define LANDLOCK_ACCESS_FS_IOCTL_DEV (1ULL << 15)
#endif

namespace kestrova {
namespace {

constexpr uint32_t Bit(Wall wall) { return static_cast<uint32_t>(wall); }

bool Limit(int resource, rlim_t value)
{
    const rlimit limit{value, value};
    rlimit readBack{};
    return ::setrlimit(resource, &limit) == 0 && ::getrlimit(resource, &readBack) == 0 && readBack.rlim_cur == value &&
           readBack.rlim_max == value;
}

// The address-sanitizer build keeps terabytes of shadow address space, which an address
// space limit would refuse.
bool LimitMemory()
{
#ifdef KESTROVA_ADDRESS_SANITIZER
    return true;
#else
    // Each thread's malloc arena reserves address space of its own; the one heap serves every
    // thread, and its pages were touched while the loader waited (loader_heap.cpp).
    ::mallopt(M_ARENA_MAX, 1);
    return Limit(RLIMIT_AS, kLoaderAddressSpaceBytes);
#endif
}

bool RaiseLimits()
{
    const bool memory = LimitMemory();
    const bool time = Limit(RLIMIT_CPU, kLoaderCpuSeconds);
    const bool files = Limit(RLIMIT_FSIZE, 0);
    return memory && time && files && Limit(RLIMIT_CORE, 0);
}

bool ForbidNewPrivileges()
{
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_GET_NO_NEW_PRIVS, 0, 0, 0, 0) == 1;
}

// Every file-system right the running kernel knows of, by its Landlock ABI version.
uint64_t HandledFileRights(long abi)
{
    uint64_t rights = (LANDLOCK_ACCESS_FS_MAKE_SYM << 1) - 1;  // ABI 1
    if (abi >= 2) rights |= LANDLOCK_ACCESS_FS_REFER;
    if (abi >= 3) rights |= LANDLOCK_ACCESS_FS_TRUNCATE;
    if (abi >= 5) rights |= LANDLOCK_ACCESS_FS_IOCTL_DEV;
    return rights;
}

void AllowReading(int ruleset, const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_PATH | O_CLOEXEC | O_DIRECTORY);
    if (fd < 0) return;
    landlock_path_beneath_attr beneath{};
    beneath.allowed_access = LANDLOCK_ACCESS_FS_READ_FILE | LANDLOCK_ACCESS_FS_READ_DIR;
    beneath.parent_fd = fd;
    ::syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &beneath, 0);
    ::close(fd);
}

// Read back: the root, which is not among the readable folders, cannot be opened.
bool RootIsShut()
{
    const int fd = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
    return fd < 0 && errno == EACCES;
}

// No file can be opened by name but those beneath the readable folders, and those only for
// reading. Descriptors already open are not affected.
void ShutFiles(WallReport& report, const QStringList& readable)
{
    const long abi = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (abi < 1) {
        if (errno == ENOSYS || errno == EOPNOTSUPP) report.unoffered |= Bit(Wall::Landlock);
        return;
    }
    landlock_ruleset_attr attributes{};
    attributes.handled_access_fs = HandledFileRights(abi);
    const long ruleset = ::syscall(SYS_landlock_create_ruleset, &attributes, sizeof attributes, 0);
    if (ruleset < 0) return;
    for (const QString& folder : readable) AllowReading(static_cast<int>(ruleset), folder);
    const bool restricted = ::syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
    ::close(static_cast<int>(ruleset));
    if (restricted && RootIsShut()) report.standing |= Bit(Wall::Landlock);
}

bool FilterStands() { return ::prctl(PR_GET_SECCOMP, 0, 0, 0, 0) == 2; }

}  // namespace

QString WallName(Wall wall)
{
    switch (wall) {
        case Wall::Limits:
            return QStringLiteral("limits");
        case Wall::NoNewPrivileges:
            return QStringLiteral("no new privileges");
        case Wall::Namespaces:
            return QStringLiteral("namespaces");
        case Wall::Landlock:
            return QStringLiteral("Landlock");
        case Wall::SystemCallFilter:
            return QStringLiteral("system-call filter");
    }
    return {};
}

QString WallNames(uint32_t walls)
{
    QStringList names;
    for (uint32_t bit = 1; bit <= kEveryWall; bit <<= 1)
        if ((walls & bit) != 0) names << WallName(static_cast<Wall>(bit));
    return names.join(QStringLiteral(", "));
}

void EnterNamespaces(WallReport& report)
{
    switch (EnterOwnNamespaces()) {
        case NamespacesOutcome::Entered:
            report.standing |= Bit(Wall::Namespaces);
            break;
        case NamespacesOutcome::Unoffered:
            report.unoffered |= Bit(Wall::Namespaces);
            break;
        case NamespacesOutcome::Failed:
            break;
    }
}

// The system's fonts, which SVG text is drawn from; nothing of the player's.
WallPlan LoaderWallPlan()
{
    return {{QStringLiteral("/usr/share/fonts"), QStringLiteral("/usr/local/share/fonts"), QStringLiteral("/etc/fonts"),
             QStringLiteral("/var/cache/fontconfig")},
            LoaderCalls()};
}

void RaiseWalls(WallReport& report, const WallPlan& plan)
{
    if (RaiseLimits()) report.standing |= Bit(Wall::Limits);
    // Landlock and the filter are refused without it.
    if (!ForbidNewPrivileges()) return;
    report.standing |= Bit(Wall::NoNewPrivileges);
    ShutFiles(report, plan.readable);
    if (LoadSystemCallFilter(plan.calls) && FilterStands()) report.standing |= Bit(Wall::SystemCallFilter);
}

}  // namespace kestrova
