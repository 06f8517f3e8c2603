// SPDX-License-Identifier: GPL-3.0-or-later
// The game reads a loader's messages as a stranger's: anything more, less or other than one
// well-formed answer to its request is nonsense, and the loader's words cannot steer a terminal.

#include "picture/loader_protocol.h"
#include "foundation/unique_fd.h"
#include "picture/picture_error.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <thread>

namespace kestrova::testing {
namespace {

// The largest picture ReceiveAnswer accepts in these tests; a picture one column wider, 65 x 8,
// must be taken as nonsense.
constexpr QSize kBox(64, 64);

// Each call gives a receive a limit two seconds after the moment it is made.
Deadline Soon() { return std::chrono::steady_clock::now() + std::chrono::seconds(2); }

// The bytes a loader writes for `answer`.
QByteArray Wire(const LoaderAnswer& answer)
{
    int ends[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    const UniqueFd reader(ends[0]);
    // The writer runs on its own thread because a whole answer may not fit in the socket's buffer
    // while nothing reads it. The loader end is moved into the lambda, so it closes when the
    // thread's work ends, and the recv loop below then sees end of stream.
    std::thread writer([&, loader = UniqueFd(ends[1])] { SendAnswer(loader.Get(), answer); });
    QByteArray bytes;
    char part[4096];
    // recv returns 0 once the writer's end has closed and a negative value on error; either ends
    // the loop, so bytes holds everything written.
    for (ssize_t got; (got = ::recv(reader.Get(), part, sizeof part, 0)) > 0;) bytes.append(part, got);
    writer.join();
    return bytes;
}

// What the game makes of what a loader wrote before its end closed.
LoaderAnswer Received(const QByteArray& wire)
{
    int ends[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    const UniqueFd game(ends[0]);
    {
        // Scoped so the loader end closes before ReceiveAnswer runs, so nothing can follow the
        // bytes. MSG_NOSIGNAL keeps a failed send from raising SIGPIPE. The send comes before any
        // read on this one thread, so the wire must fit in the socket's buffer.
        const UniqueFd loader(ends[1]);
        ::send(loader.Get(), wire.constData(), static_cast<std::size_t>(wire.size()), MSG_NOSIGNAL);
    }
    return ReceiveAnswer(game.Get(), kBox, Soon());
}

LoaderAnswer Picture(QSize display)
{
    QImage shown(display, QImage::Format_RGB32);
    shown.fill(Qt::white);
    // Fields in declaration order: not refused, three fields left empty, the picture, and a peak
    // of 345678 kilobytes that the first test expects back unchanged.
    return {false, {}, {}, {}, shown, 345678};
}

// A refusal carries only its kind and its reason.
LoaderAnswer Refused(Refusal kind, const QString& reason) { return {true, kind, reason, {}, {}}; }

TEST(LoaderProtocol, OneWellFormedAnswerIsRead)
{
    const LoaderAnswer picture = Received(Wire(Picture({64, 40})));
    EXPECT_EQ(picture.display.size(), QSize(64, 40));
    EXPECT_EQ(picture.peakKilobytes, 345678u);
    const LoaderAnswer refusal = Received(Wire(Refused(Refusal::TooLarge, QStringLiteral("picture too large"))));
    EXPECT_TRUE(refusal.refused);
    EXPECT_EQ(refusal.kind, Refusal::TooLarge);
    EXPECT_EQ(refusal.reason, QStringLiteral("picture too large"));
}

TEST(LoaderProtocol, AnythingElseIsNonsense)
{
    const QByteArray picture = Wire(Picture({8, 8}));
    const QByteArray refusal = Wire(Refused(Refusal::Damaged, QStringLiteral("cannot decode the picture")));
    struct Case {
        const char* name;
        QByteArray wire;
    };
    // Each case differs from a single well-formed answer in one way: a byte more, a second answer,
    // a kind cast from kRefusalKinds, a width one past kBox, or only the first half of the bytes.
    const Case cases[] = {
        {"a byte after the answer", picture + 'x'},
        {"two answers", refusal + refusal},
        {"a refusal of no known kind", Wire(Refused(static_cast<Refusal>(kRefusalKinds), {}))},
        {"a picture larger than the box", Wire(Picture({65, 8}))},
        {"half an answer", picture.left(picture.size() / 2)},
    };
    for (const Case& c : cases) {
        try {
            Received(c.wire);
            ADD_FAILURE() << c.name << " was taken for an answer";
        } catch (const PictureError& error) {
            // Whatever the bytes claim, a malformed message is reported as the loader failing, not
            // as the refusal it names.
            EXPECT_EQ(error.kind, Refusal::LoaderFailed) << c.name << ": " << error.what();
        }
    }
}

TEST(LoaderProtocol, ControlCharactersInAReasonComeBackEscaped)
{
    // ESC, BEL and the C1 character U+009B are control characters a terminal acts on. The expected
    // reason writes each as a backslash, x and two hex digits, while the printable non-ASCII
    // character passes through.
    const QString steering = QStringLiteral("\x1b]0;owned\x07\x1b[2J") + QChar(0x9b) + QStringLiteral("馬");
    EXPECT_EQ(Received(Wire(Refused(Refusal::Damaged, steering))).reason, QStringLiteral("\\x1b]0;owned\\x07\\x1b[2J\\x9b馬"));
}

TEST(LoaderProtocol, AWallReportIsReadOnlyAsTheWallsThereAre)
{
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    const UniqueFd game(ends[0]), loader(ends[1]);
    // A report gives the walls standing, then the walls the kernel does not offer: here every wall
    // stands except Landlock, which is unoffered.
    SendWalls(loader.Get(), {kEveryWall & ~static_cast<uint32_t>(Wall::Landlock), static_cast<uint32_t>(Wall::Landlock)});
    const WallReport walls = ReceiveWalls(game.Get(), Soon());
    EXPECT_EQ(walls.Missing(), 0u) << "Landlock, unoffered, is not required";
    SendWalls(loader.Get(), {kEveryWall, static_cast<uint32_t>(Wall::Landlock)});
    EXPECT_THROW(ReceiveWalls(game.Get(), Soon()), PictureError) << "a wall both standing and unoffered";
    // 0x100 is a bit outside kEveryWall.
    SendWalls(loader.Get(), {kEveryWall | 0x100, 0});
    EXPECT_THROW(ReceiveWalls(game.Get(), Soon()), PictureError) << "a wall of no known kind";
}

TEST(WallReport, RequiresEveryWallButThoseTheKernelDoesNotOffer)
{
    const auto bit = [](Wall wall) { return static_cast<uint32_t>(wall); };
    EXPECT_EQ((WallReport{kEveryWall, 0}.Missing()), 0u);
    EXPECT_EQ((WallReport{kEveryWall & ~bit(Wall::Namespaces), bit(Wall::Namespaces)}.Missing()), 0u);
    // The system-call filter counts as missing even when it is reported unoffered.
    EXPECT_EQ((WallReport{kEveryWall & ~bit(Wall::SystemCallFilter), bit(Wall::SystemCallFilter)}.Missing()),
              bit(Wall::SystemCallFilter))
        << "the filter is never optional";
    EXPECT_EQ((WallReport{kEveryWall & ~bit(Wall::Landlock), 0}.Missing()), bit(Wall::Landlock)) << "offered but not standing";
}

}  // namespace
}  // namespace kestrova::testing
