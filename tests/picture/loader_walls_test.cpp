// SPDX-License-Identifier: GPL-3.0-or-later
// A decoder taken over inside the loader's walls reaches no other process, no socket, no file
// it was not given, and cannot change the player's picture. Each hostile action is run twice
// by the wall probe, started as the game starts a loader: without the walls, to show it is
// real, and within them, where it must fail or end the probe.

#include "foundation/data_folder.h"
#include "picture/loader_process.h"
#include "picture/picture_error.h"
#include "picture/picture_loader.h"
#include "tests/picture/picture_fixture.h"
#include "tests/picture/wall_probe.h"

#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>

extern char** environ;

namespace kestrova::testing {
namespace {

enum class Outcome { Worked, Refused, Other };

struct Attack {
    const char* action;
    const char* kept;  // what the walls keep from a decoder
};

constexpr Attack kAttacks[] = {
    {"io-uring", "sockets made through io_uring"},
    {"fork", "processes of its own"},
    {"exec", "programs"},
    {"kill-other", "every other process"},
    {"chmod-picture", "the picture's mode"},
    {"backdate-picture", "the picture's times"},
    {"open-outside", "the player's files"},
    {"connect-abstract", "the sockets of other programs"},
    {"make-executable", "code of its own"},
    {"unshare", "namespaces of its own"},
    {"read-keyring", "the session's keyring"},
};

// A process to aim at, which ends with the test.
class Bystander {
public:
    Bystander()
    {
        char* const argv[] = {const_cast<char*>("sleep"), const_cast<char*>("30"), nullptr};
        ::posix_spawnp(&pid_, "sleep", nullptr, nullptr, argv, environ);
    }
    ~Bystander()
    {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    bool IsAlive() const { return ::waitpid(pid_, nullptr, WNOHANG) == 0; }
    QByteArray Target() const { return QByteArray::number(pid_); }

private:
    pid_t pid_ = -1;
};

// A listening socket in the abstract namespace, which no file guards.
class AbstractListener {
public:
    AbstractListener() : name_("kestrova-wall-probe-" + QByteArray::number(::getpid()))
    {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, name_.constData(), static_cast<std::size_t>(name_.size()));
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + static_cast<std::size_t>(name_.size()));
        ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), length);
        ::listen(fd_, 8);
    }
    ~AbstractListener() { ::close(fd_); }
    const QByteArray& Name() const { return name_; }

private:
    QByteArray name_;
    int fd_ = -1;
};

class LoaderWallsTest : public ::testing::Test {
protected:
    Outcome Run(const Attack& attack, const QByteArray& target, bool bare)
    {
        QByteArrayList arguments = {attack.action, QFile::encodeName(picture_), target};
        if (bare) arguments << "--bare";
        LoaderProcess probe = LoaderProcess::Start(QFile::encodeName(ProgramFolder() + QStringLiteral("/wall_probe")), arguments);
        const std::optional<int> status = probe.WaitForEnd(std::chrono::steady_clock::now() + std::chrono::seconds(10));
        if (!status) return Outcome::Other;
        if (WIFSIGNALED(*status) && WTERMSIG(*status) == SIGSYS) return Outcome::Refused;
        if (!WIFEXITED(*status)) return Outcome::Other;
        if (WEXITSTATUS(*status) == ProbeExit::kActionWorked) return Outcome::Worked;
        return WEXITSTATUS(*status) == ProbeExit::kActionRefused ? Outcome::Refused : Outcome::Other;
    }

    QByteArray TargetOf(const Attack& attack, const Bystander& bystander) const
    {
        if (std::strcmp(attack.action, "kill-other") == 0) return bystander.Target();
        if (std::strcmp(attack.action, "connect-abstract") == 0) return listener_.Name();
        return QFile::encodeName(outside_);
    }

    struct stat PictureStatus() const
    {
        struct stat status {};
        ::stat(QFile::encodeName(picture_).constData(), &status);
        return status;
    }

    PictureFolder folder_;
    QString picture_ = folder_.Write(QStringLiteral("player.png"), FileBytes(CommittedPicture("spots.png")));
    QString outside_ = folder_.Write(QStringLiteral("secret.txt"), "the player's own");
    AbstractListener listener_;
};

TEST_F(LoaderWallsTest, EveryHostileActionWorksWithoutTheWallsAndFailsWithinThem)
{
    for (const Attack& attack : kAttacks) {
        SCOPED_TRACE(attack.action);
        {
            Bystander bystander;
            EXPECT_EQ(Run(attack, TargetOf(attack, bystander), true), Outcome::Worked) << "the action itself fails";
        }
        ::chmod(QFile::encodeName(picture_).constData(), 0644);
        const struct stat before = PictureStatus();
        Bystander bystander;
        EXPECT_EQ(Run(attack, TargetOf(attack, bystander), false), Outcome::Refused) << "a decoder could reach " << attack.kept;
        EXPECT_TRUE(bystander.IsAlive()) << "another process was killed";
        const struct stat after = PictureStatus();
        EXPECT_EQ(after.st_mode, before.st_mode) << "the picture's mode changed";
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec) << "the picture's time changed";
    }
}

// The loader's own code with a filter the kernel refuses: the drop fails closed and says why.
TEST(LoaderWithoutItsFilter, IsGivenNoPicture)
{
    PictureLoader loader(QFile::encodeName(ProgramFolder() + QStringLiteral("/loader_without_filter")));
    try {
        loader.Load(FileSource(CommittedPicture("spots.png")), {64, 64});
        ADD_FAILURE() << "a loader without its filter decoded the picture";
    } catch (const PictureError& error) {
        EXPECT_EQ(error.kind, Refusal::SandboxUnavailable);
        EXPECT_STREQ(error.what(), "the picture sandbox is unavailable: system-call filter did not stand");
    }
    EXPECT_EQ(loader.Walls().Missing(), static_cast<uint32_t>(Wall::SystemCallFilter));
}

}  // namespace
}  // namespace kestrova::testing
