// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/system_call_filter.h"

#include "picture/sanitizer_build.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace kestrova {
namespace {

// Opening for anything but reading, or making a file.
constexpr uint64_t kChangingOpenFlags = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND | __O_TMPFILE;

// Found by tracing the loader over pictures of every format it reads, after its walls are up,
// and kept to what a decoder in a process of its own needs. Nothing here reaches a file by
// name but for reading (Landlock then decides which), another process, the network, or a
// way to change the picture through its descriptor: fchmod, futimens, fsetxattr, flock,
// ftruncate and fcntl's locks are all left out.
constexpr auto kLoaderCalls = std::to_array<CallRule>({
    // Memory, never executable: code is loaded before the walls.
    {SCMP_SYS(brk)},
    {SCMP_SYS(mmap), Held::WithoutBits, 2, PROT_EXEC},
    {SCMP_SYS(mprotect), Held::WithoutBits, 2, PROT_EXEC},
    {SCMP_SYS(munmap)},
    {SCMP_SYS(mremap)},
    {SCMP_SYS(madvise)},
    // Threads of the decoders, never processes; clone3's flags lie behind a pointer the
    // filter cannot read, so the C library is told it is missing and falls back to clone.
    {SCMP_SYS(clone), Held::WithBits, 0, CLONE_THREAD},
    {SCMP_SYS(clone3), Held::Answered, 0, ENOSYS},
    {SCMP_SYS(futex)},
    {SCMP_SYS(eventfd2)},  // Qt's thread pool wakes its threads with one
    {SCMP_SYS(set_robust_list)},
    {SCMP_SYS(rseq)},
    {SCMP_SYS(set_tid_address)},
    {SCMP_SYS(sched_yield)},
    {SCMP_SYS(sched_getaffinity)},
    {SCMP_SYS(sched_setaffinity)},  // of its own threads: the loader's namespace holds no other process
    {SCMP_SYS(getcpu)},
    {SCMP_SYS(gettid)},
    // The loader's own largest resident memory, which it reports with its answer.
    {SCMP_SYS(getrusage), Held::Equal, 0, RUSAGE_SELF},
    {SCMP_SYS(getpid)},
    {SCMP_SYS(exit)},
    {SCMP_SYS(exit_group)},
    // Signals, sent only to the loader itself (abort, a thread's wake-up).
    {SCMP_SYS(rt_sigaction)},
    {SCMP_SYS(rt_sigprocmask)},
    {SCMP_SYS(rt_sigreturn)},
    {SCMP_SYS(sigaltstack)},
    {SCMP_SYS(kill), Held::OwnProcess, 0},
    {SCMP_SYS(tgkill), Held::OwnProcess, 0},
    // Time.
    {SCMP_SYS(clock_gettime)},
    {SCMP_SYS(clock_getres)},
    {SCMP_SYS(clock_nanosleep)},
    {SCMP_SYS(nanosleep)},
    {SCMP_SYS(gettimeofday)},
    // Files already open (the picture, the socket), and the fonts by name, for reading.
    {SCMP_SYS(read)},
    {SCMP_SYS(readv)},
    {SCMP_SYS(pread64)},
    {SCMP_SYS(write)},
    {SCMP_SYS(writev)},
    {SCMP_SYS(lseek)},
    {SCMP_SYS(close)},
    {SCMP_SYS(fstat)},
    {SCMP_SYS(newfstatat)},
    {SCMP_SYS(statx)},
    {SCMP_SYS(getdents64)},
    {SCMP_SYS(readlink)},
    {SCMP_SYS(readlinkat)},
    {SCMP_SYS(access)},
    {SCMP_SYS(faccessat)},
    {SCMP_SYS(faccessat2)},
    {SCMP_SYS(openat), Held::WithoutBits, 2, kChangingOpenFlags},
    {SCMP_SYS(open), Held::WithoutBits, 1, kChangingOpenFlags},
    {SCMP_SYS(fcntl), Held::Equal, 1, F_GETFD},
    {SCMP_SYS(fcntl), Held::Equal, 1, F_SETFD},
    {SCMP_SYS(fcntl), Held::Equal, 1, F_GETFL},
    {SCMP_SYS(fcntl), Held::Equal, 1, F_DUPFD_CLOEXEC},
    // Libraries ask whether a descriptor is a terminal; none is.
    {SCMP_SYS(ioctl), Held::Answered, 0, ENOTTY},
    // The one socket to the game, already connected.
    {SCMP_SYS(sendto)},
    {SCMP_SYS(recvfrom)},
    {SCMP_SYS(sendmsg)},
    {SCMP_SYS(recvmsg)},
    {SCMP_SYS(shutdown)},
    {SCMP_SYS(poll)},
    {SCMP_SYS(ppoll)},
    // What the process is, and chance.
    {SCMP_SYS(getrandom)},
    {SCMP_SYS(uname)},
    {SCMP_SYS(getuid)},
    {SCMP_SYS(geteuid)},
    {SCMP_SYS(getgid)},
    {SCMP_SYS(getegid)},
    {SCMP_SYS(getcwd)},
    {SCMP_SYS(sysinfo)},
    {SCMP_SYS(prctl), Held::Equal, 0, PR_SET_NAME},
    {SCMP_SYS(prctl), Held::Equal, 0, PR_GET_NAME},
    {SCMP_SYS(prctl), Held::Equal, 0, PR_GET_SECCOMP},
    {SCMP_SYS(prctl), Held::Equal, 0, PR_GET_NO_NEW_PRIVS},
    {SCMP_SYS(prctl), Held::Equal, 0, PR_GET_DUMPABLE},
});

#ifdef KESTROVA_ADDRESS_SANITIZER
// The sanitizers' own needs, in their build alone: they test whether memory can be read by
// writing it to a pipe of their own.
constexpr auto kSanitizerCalls = std::to_array<CallRule>({
    {SCMP_SYS(pipe2)},
});
#endif

// libseccomp's own SCMP_CMP is a C compound literal, which C++ does not have.
scmp_arg_cmp Compared(unsigned arg, scmp_compare op, uint64_t a, uint64_t b = 0)
{
    scmp_arg_cmp comparison{};
    comparison.arg = arg;
    comparison.op = op;
    comparison.datum_a = a;
    comparison.datum_b = b;
    return comparison;
}

int Allow(scmp_filter_ctx filter, int call, const scmp_arg_cmp& comparison)
{
    return seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 1, comparison);
}

int AddRule(scmp_filter_ctx filter, const CallRule& rule)
{
    const auto arg = rule.arg;
    switch (rule.held) {
        case Held::Always:
            return seccomp_rule_add(filter, SCMP_ACT_ALLOW, rule.call, 0);
        case Held::Answered:
            return seccomp_rule_add(filter, SCMP_ACT_ERRNO(static_cast<uint32_t>(rule.value)), rule.call, 0);
        case Held::Equal:
            return Allow(filter, rule.call, Compared(arg, SCMP_CMP_EQ, rule.value));
        case Held::OwnProcess:
            return Allow(filter, rule.call, Compared(arg, SCMP_CMP_EQ, static_cast<uint64_t>(::getpid())));
        case Held::WithoutBits:
            return Allow(filter, rule.call, Compared(arg, SCMP_CMP_MASKED_EQ, rule.value, 0));
        case Held::WithBits:
            return Allow(filter, rule.call, Compared(arg, SCMP_CMP_MASKED_EQ, rule.value, rule.value));
    }
    return -EINVAL;
}

}  // namespace

std::span<const CallRule> LoaderCalls() { return kLoaderCalls; }

bool LoadSystemCallFilter(std::span<const CallRule> allowed)
{
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_KILL_PROCESS);
    if (filter == nullptr) return false;
    bool built = seccomp_attr_set(filter, SCMP_FLTATR_CTL_TSYNC, 1) == 0;
    // A call this architecture does not have is known by a negative number, and left out.
    const auto add = [&](std::span<const CallRule> rules) {
        for (const CallRule& rule : rules) built = built && (rule.call < 0 || AddRule(filter, rule) == 0);
    };
    add(allowed);
#ifdef KESTROVA_ADDRESS_SANITIZER
    add(kSanitizerCalls);
#endif
    const bool loaded = built && seccomp_load(filter) == 0;
    seccomp_release(filter);
    return loaded;
}

}  // namespace kestrova
