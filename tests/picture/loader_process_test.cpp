// SPDX-License-Identifier: GPL-3.0-or-later
// A loader waiting for its picture is already inside its walls: only its socket open, its
// limits set, exec and the network filtered, and no way to gain privileges.

#include "picture/loader_process.h"
#include "picture/picture_limits.h"
#include "picture/picture_loader.h"
#include "picture/sanitizer_build.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>

namespace kestrova {
namespace {

QByteArray ProcFile(pid_t pid, const char* name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray StatusLine(pid_t pid, const char* key)
{
    for (const QByteArray& line : ProcFile(pid, "status").split('\n'))
        if (line.startsWith(key)) return line.mid(qstrlen(key)).trimmed();
    return {};
}

// The seccomp filter is the last wall raised; the loader then waits for its request.
bool WaitForWalls(pid_t pid)
{
    for (int tries = 0; tries < 500; ++tries) {
        if (StatusLine(pid, "Seccomp:") == "2") return true;
        QThread::msleep(10);
    }
    return false;
}

TEST(LoaderProcess, WaitsInsideItsWalls)
{
    QTemporaryFile inheritable;  // open in the game, without close-on-exec
    ASSERT_TRUE(inheritable.open());
    ::fcntl(static_cast<int>(inheritable.handle()), F_SETFD, 0);
    LoaderProcess loader = LoaderProcess::Start(PictureLoader::LoaderBesideProgram());
    ASSERT_TRUE(WaitForWalls(loader.Pid()));
    EXPECT_EQ(StatusLine(loader.Pid(), "NoNewPrivs:"), "1");
    const QDir open(QStringLiteral("/proc/%1/fd").arg(loader.Pid()));
    for (const QFileInfo& fd : open.entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries))
        EXPECT_NE(fd.symLinkTarget(), QFileInfo(inheritable.fileName()).canonicalFilePath()) << "inherited as " << fd.fileName().toStdString();
    const QByteArray limits = ProcFile(loader.Pid(), "limits");
    EXPECT_TRUE(limits.contains(QByteArray("Max cpu time              ") + QByteArray::number(kLoaderCpuSeconds))) << limits.constData();
#ifndef KESTROVA_ADDRESS_SANITIZER
    EXPECT_TRUE(limits.contains(QByteArray("Max address space         ") + QByteArray::number(kLoaderAddressSpaceBytes))) << limits.constData();
#endif
}

TEST(LoaderProcess, StopEndsItWhateverItIsDoing)
{
    LoaderProcess loader = LoaderProcess::Start(PictureLoader::LoaderBesideProgram());
    const pid_t pid = loader.Pid();
    loader.Stop();
    EXPECT_FALSE(loader.IsRunning());
    EXPECT_TRUE(ProcFile(pid, "status").isEmpty()) << "reaped, not left a zombie";
}

}  // namespace
}  // namespace kestrova
