// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/loader_namespaces.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kestrova {
namespace {

constexpr int kNewNamespaces = CLONE_NEWUSER | CLONE_NEWNS | CLONE_NEWPID | CLONE_NEWNET | CLONE_NEWIPC | CLONE_NEWUTS;

// The new root is built on a folder every system has; the mount is the loader's alone.
constexpr const char* kNewRoot = "/tmp";

// What decoding needs of the system: its libraries (Qt's plugins load after this), the fonts
// and their configuration. Each is shown read only where it lies; what is missing is left out.
constexpr std::array kVisible = {"/usr", "/etc/fonts", "/etc/ld.so.cache", "/var/cache/fontconfig"};
// Links into /usr where /usr is merged, folders of their own elsewhere.
constexpr std::array kTopLevel = {"/bin", "/lib", "/lib32", "/lib64", "/libx32", "/sbin"};

bool WriteFile(const char* path, const std::string& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

// Inside, the player stays the same user, with no other group.
bool MapIds(uid_t uid, gid_t gid)
{
    return WriteFile("/proc/self/uid_map", std::to_string(uid) + ' ' + std::to_string(uid) + " 1\n") &&
           WriteFile("/proc/self/setgroups", "deny") &&
           WriteFile("/proc/self/gid_map", std::to_string(gid) + ' ' + std::to_string(gid) + " 1\n");
}

// The first process: whoever started the loader sees it end as the loader ended.
[[noreturn]] void EndAsItEnds(pid_t child)
{
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) ::_exit(127);
    if (WIFSIGNALED(status)) {
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        ::signal(WTERMSIG(status), SIG_DFL);
        sigset_t all;
        ::sigfillset(&all);
        ::sigprocmask(SIG_UNBLOCK, &all, nullptr);
        ::kill(::getpid(), WTERMSIG(status));
    }
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 127);
}

// The first process keeps only the end of a pipe that tells the second it is alive.
void KeepOnly(int fd)
{
    ::close_range(0, static_cast<unsigned>(fd) - 1, 0);
    ::close_range(static_cast<unsigned>(fd) + 1, ~0U, 0);
}

// True when the first process is still there, now that its end would kill this one.
bool DiesWithFirst(int aliveEnd)
{
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) return false;
    pollfd first{aliveEnd, POLLIN, 0};
    const bool gone = ::poll(&first, 1, 0) != 0;  // the write end closed: the first has ended
    ::close(aliveEnd);
    return !gone;
}

bool MakeMountPoint(const std::string& path, bool file)
{
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        if (::mkdir(path.substr(0, slash).c_str(), 0755) != 0 && errno != EEXIST) return false;
    if (!file) return ::mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    return fd >= 0 && ::close(fd) == 0;
}

// A bind mount keeps the flags of what it shows, and in a user namespace a remount must
// repeat those it cannot drop.
unsigned long KeptFlags(const char* path)
{
    struct statvfs status {};
    if (::statvfs(path, &status) != 0) return 0;
    unsigned long flags = 0;
    if (status.f_flag & ST_NOEXEC) flags |= MS_NOEXEC;
    if (status.f_flag & ST_NOATIME) flags |= MS_NOATIME;
    if (status.f_flag & ST_NODIRATIME) flags |= MS_NODIRATIME;
    if (!(status.f_flag & (ST_NOATIME | ST_RELATIME))) flags |= MS_STRICTATIME;
    return flags;
}

bool ShowReadOnly(const char* path)
{
    struct stat status {};
    if (::stat(path, &status) != 0) return errno == ENOENT;
    const std::string target = std::string(kNewRoot) + path;
    const unsigned long readOnly = MS_REMOUNT | MS_BIND | MS_RDONLY | MS_NOSUID | MS_NODEV | KeptFlags(path);
    return MakeMountPoint(target, !S_ISDIR(status.st_mode)) && ::mount(path, target.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, target.c_str(), nullptr, readOnly, nullptr) == 0;
}

bool ShowTopLevel(const char* path)
{
    struct stat status {};
    if (::lstat(path, &status) != 0) return errno == ENOENT;
    if (!S_ISLNK(status.st_mode)) return ShowReadOnly(path);
    std::array<char, 256> link{};
    const ssize_t size = ::readlink(path, link.data(), link.size() - 1);
    return size > 0 && ::symlink(link.data(), (std::string(kNewRoot) + path).c_str()) == 0;
}

bool BuildRoot()
{
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    if (::mount("tmpfs", kNewRoot, "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "mode=0755,size=64k") != 0) return false;
    for (const char* path : kVisible)
        if (!ShowReadOnly(path)) return false;
    for (const char* path : kTopLevel)
        if (!ShowTopLevel(path)) return false;
    // The old root is put under the new one and let go of at once.
    return ::chdir(kNewRoot) == 0 && ::syscall(SYS_pivot_root, ".", ".") == 0 && ::umount2(".", MNT_DETACH) == 0 &&
           ::chdir("/") == 0 &&
           ::mount(nullptr, "/", nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) == 0;
}

// Setting up the namespaces needed every capability inside them; decoding needs none.
bool DropCapabilities()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> capabilities{};
    if (::syscall(SYS_capset, &header, capabilities.data()) != 0) return false;
    if (::syscall(SYS_capget, &header, capabilities.data()) != 0) return false;
    for (const auto& part : capabilities)
        if (part.effective != 0 || part.permitted != 0 || part.inheritable != 0) return false;
    return true;
}

}  // namespace

NamespacesOutcome EnterOwnNamespaces()
{
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(kNewNamespaces) != 0) {
        // EINVAL means threads are already running, which is this program's fault, not the kernel's.
        return errno == EINVAL ? NamespacesOutcome::Failed : NamespacesOutcome::Unoffered;
    }
    int alive[2];
    if (!MapIds(uid, gid) || ::pipe2(alive, O_CLOEXEC) != 0) return NamespacesOutcome::Failed;
    const pid_t second = ::fork();
    if (second < 0) return NamespacesOutcome::Failed;
    if (second > 0) {
        KeepOnly(alive[1]);
        EndAsItEnds(second);
    }
    ::close(alive[1]);
    if (!DiesWithFirst(alive[0])) ::_exit(1);
    return BuildRoot() && DropCapabilities() && ::getpid() == 1 ? NamespacesOutcome::Entered : NamespacesOutcome::Failed;
}

}  // namespace kestrova
