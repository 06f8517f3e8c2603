// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/loader_sandbox.h"

#include "picture/picture_limits.h"
#include "picture/sanitizer_build.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <cstdint>
#include <initializer_list>
#include <linux/landlock.h>
#include <malloc.h>
#include <seccomp.h>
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

void Limit(int resource, rlim_t value)
{
    const rlimit limit{value, value};
    ::setrlimit(resource, &limit);
}

// The address-sanitizer build keeps terabytes of shadow address space, which an address
// space limit would refuse; there the sanitizer's own resident-memory limit stands in.
void LimitMemory()
{
#ifndef KESTROVA_ADDRESS_SANITIZER
    // Each thread's malloc arena reserves address space of its own; two are plenty here.
    ::mallopt(M_ARENA_MAX, 2);
    Limit(RLIMIT_AS, kLoaderAddressSpaceBytes);
#endif
}

// Every file-system right the running kernel knows of, by its Landlock ABI version.
uint64_t HandledFileRights(int abi)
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

// No file can be opened by name but those beneath the readable folders, and those only for
// reading. Descriptors already open are not affected.
void ShutFiles(const QStringList& readable)
{
    const long abi = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (abi < 1) return;
    landlock_ruleset_attr attributes{};
    attributes.handled_access_fs = HandledFileRights(static_cast<int>(abi));
    const long ruleset = ::syscall(SYS_landlock_create_ruleset, &attributes, sizeof attributes, 0);
    if (ruleset < 0) return;
    for (const QString& folder : readable) AllowReading(static_cast<int>(ruleset), folder);
    ::syscall(SYS_landlock_restrict_self, ruleset, 0);
    ::close(static_cast<int>(ruleset));
}

void ForbidExecAndNetwork()
{
    scmp_filter_ctx filter = ::seccomp_init(SCMP_ACT_ALLOW);
    if (filter == nullptr) return;
    bool ruled = true;
    for (int call : {SCMP_SYS(execve), SCMP_SYS(execveat), SCMP_SYS(socket), SCMP_SYS(connect), SCMP_SYS(bind),
                     SCMP_SYS(listen), SCMP_SYS(accept), SCMP_SYS(accept4)})
        ruled = ruled && ::seccomp_rule_add(filter, SCMP_ACT_ERRNO(EACCES), call, 0) == 0;
    if (ruled) ::seccomp_load(filter);
    ::seccomp_release(filter);
}

}  // namespace

void CloseInheritedFiles(int keep)
{
    ::close_range(3, static_cast<unsigned>(keep) - 1, 0);
    ::close_range(static_cast<unsigned>(keep) + 1, ~0U, 0);
}

void RaiseSandbox(const QStringList& readable)
{
    LimitMemory();
    Limit(RLIMIT_CPU, kLoaderCpuSeconds);
    Limit(RLIMIT_FSIZE, 0);
    Limit(RLIMIT_CORE, 0);
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return;
    ShutFiles(readable);
    ForbidExecAndNetwork();
}

}  // namespace kestrova
