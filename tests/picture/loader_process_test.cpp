// SPDX-License-Identifier: GPL-3.0-or-later
// A loader waiting for its picture is already inside its walls, as the kernel shows them:
// a session and an environment of its own, its own namespaces, only its socket and the null
// device open, its limits set, no capability, no way to gain privileges, and the filter on.

#include "picture/loader_process.h"
#include "picture/loader_protocol.h"
#include "picture/picture_limits.h"
#include "picture/picture_loader.h"
#include "picture/sanitizer_build.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>

namespace kestrova {
namespace {

QByteArray ProcFile(pid_t pid, const QString& name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray StatusLine(pid_t pid, const char* key)
{
    for (const QByteArray& line : ProcFile(pid, QStringLiteral("status")).split('\n'))
        if (line.startsWith(key)) return line.mid(qstrlen(key)).trimmed();
    return {};
}

// The sixth field of /proc/<pid>/stat, after the parenthesised name.
pid_t SessionOf(pid_t pid)
{
    const QByteArray stat = ProcFile(pid, QStringLiteral("stat"));
    return stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(3).toInt();
}

// Whether this kernel lets this user make a user namespace, asked in a child of its own.
bool KernelOffersNamespaces()
{
    const pid_t child = ::fork();
    if (child == 0) ::_exit(::unshare(CLONE_NEWUSER) == 0 ? 0 : 1);
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The first process waits outside; the loader proper is its one child.
pid_t LoaderInside(const LoaderProcess& loader, const WallReport& walls)
{
    if (!walls.Stands(Wall::Namespaces)) return loader.Pid();
    return ProcFile(loader.Pid(), QStringLiteral("task/%1/children").arg(loader.Pid())).trimmed().toInt();
}

TEST(LoaderProcess, WaitsInsideItsWalls)
{
    QTemporaryFile inheritable;  // open in the game, without close-on-exec
    ASSERT_TRUE(inheritable.open());
    ::fcntl(static_cast<int>(inheritable.handle()), F_SETFD, 0);
    qputenv("KESTROVA_PLAYER_SECRET", "a token of the player's");
    LoaderProcess loader = LoaderProcess::Start(PictureLoader::LoaderBesideProgram());
    const WallReport walls = ReceiveWalls(loader.Socket(), std::chrono::steady_clock::now() + std::chrono::seconds(5));
    qunsetenv("KESTROVA_PLAYER_SECRET");
    EXPECT_EQ(walls.Missing(), 0u) << WallNames(walls.Missing()).toStdString();
    EXPECT_EQ(walls.Stands(Wall::Namespaces), KernelOffersNamespaces());
    EXPECT_EQ(SessionOf(loader.Pid()), loader.Pid()) << "a session of its own";
    EXPECT_FALSE(ProcFile(loader.Pid(), QStringLiteral("environ")).contains("KESTROVA_PLAYER_SECRET"));

    const pid_t inside = LoaderInside(loader, walls);
    ASSERT_GT(inside, 0);
    EXPECT_EQ(StatusLine(inside, "Seccomp:"), "2");
    EXPECT_EQ(StatusLine(inside, "NoNewPrivs:"), "1");
    if (walls.Stands(Wall::Namespaces)) {
        EXPECT_EQ(StatusLine(inside, "CapEff:"), "0000000000000000");
        for (const char* space : {"user", "pid", "net", "ipc", "uts", "mnt"})
            EXPECT_NE(QFile::symLinkTarget(QStringLiteral("/proc/%1/ns/%2").arg(inside).arg(QLatin1String(space))),
                      QFile::symLinkTarget(QStringLiteral("/proc/self/ns/%1").arg(QLatin1String(space))))
                << space << " namespace shared with the game";
    }
    const QDir open(QStringLiteral("/proc/%1/fd").arg(inside));
    for (const QFileInfo& fd : open.entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries)) {
        const QString target = fd.symLinkTarget();
        // Qt's own wake-up counter, made in the loader, reaches nothing outside it.
        const bool own = target.endsWith(QStringLiteral("anon_inode:[eventfd]"));
        const bool expected =
            fd.fileName() == QStringLiteral("3") ? target.contains(QStringLiteral("socket:")) : fd.fileName().toInt() <= 2 || own;
        EXPECT_TRUE(expected) << "descriptor " << fd.fileName().toStdString() << " open on " << target.toStdString();
    }
    const QByteArray limits = ProcFile(inside, QStringLiteral("limits"));
    EXPECT_TRUE(limits.contains(QByteArray("Max cpu time              ") + QByteArray::number(kLoaderCpuSeconds)))
        << limits.constData();
#ifndef KESTROVA_ADDRESS_SANITIZER
    EXPECT_TRUE(limits.contains(QByteArray("Max address space         ") + QByteArray::number(kLoaderAddressSpaceBytes)))
        << limits.constData();
    for (int standard = 0; standard <= 2; ++standard)
        EXPECT_EQ(QFile::symLinkTarget(QStringLiteral("/proc/%1/fd/%2").arg(inside).arg(standard)), QStringLiteral("/dev/null"));
#endif
}

TEST(LoaderProcess, StopEndsItAndEveryProcessOfItsOwn)
{
    LoaderProcess loader = LoaderProcess::Start(PictureLoader::LoaderBesideProgram());
    const WallReport walls = ReceiveWalls(loader.Socket(), std::chrono::steady_clock::now() + std::chrono::seconds(5));
    const pid_t pid = loader.Pid(), inside = LoaderInside(loader, walls);
    loader.Stop();
    EXPECT_FALSE(loader.IsRunning());
    EXPECT_TRUE(ProcFile(pid, QStringLiteral("status")).isEmpty()) << "reaped, not left a zombie";
    // Ended, though whoever adopts orphans here may not have reaped it yet.
    const auto ended = [&] { return StatusLine(inside, "State:").isEmpty() || StatusLine(inside, "State:").startsWith('Z'); };
    for (int tries = 0; tries < 100 && !ended(); ++tries) ::usleep(10000);
    EXPECT_TRUE(ended()) << "the loader proper outlived its first process";
}

}  // namespace
}  // namespace kestrova
