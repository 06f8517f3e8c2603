// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/picture_loader.h"

#include "foundation/data_folder.h"
#include "picture/loader_protocol.h"
#include "picture/picture_error.h"
#include "picture/picture_file.h"
#include "picture/picture_limits.h"
#include "picture/picture_log.h"

#include <QFile>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <cstring>
#include <sys/wait.h>
#include <utility>
#include <vector>

namespace kestrova {
namespace {

// How long a loader whose socket has closed is given to end, so that its signal can be told.
constexpr std::chrono::milliseconds kEndingWait(250);

LoaderRequest RequestFor(const PictureSource& source, const UniqueFd& file, QSize displayBox)
{
    LoaderRequest request;
    request.fileFd = file.Get();
    request.bytes = source.bytes;
    request.suffix = source.suffix;
    if (!displayBox.isEmpty()) request.displayBox = displayBox.boundedTo({kMaxDisplaySide, kMaxDisplaySide});
    return request;
}

UniqueFd OpenSource(const PictureSource& source)
{
    if (source.IsFile()) return OpenPictureFile(source.path);
    if (source.bytes.isEmpty()) throw PictureError(Refusal::Damaged, "empty picture");
    if (source.bytes.size() > kMaxPictureFileBytes) throw PictureError(Refusal::TooLarge, "picture too large");
    return {};
}

// What became of a loader whose socket closed before it had answered.
std::string HowItEnded(LoaderProcess& loader, Deadline deadline)
{
    const std::optional<int> status = loader.WaitForEnd(std::min(deadline, std::chrono::steady_clock::now() + kEndingWait));
    if (status && WIFSIGNALED(*status))
        return "the picture loader ended with signal " + std::to_string(WTERMSIG(*status)) + " (" +
               ::strsignal(WTERMSIG(*status)) + ')';
    if (status && WIFEXITED(*status)) return "the picture loader ended with status " + std::to_string(WEXITSTATUS(*status));
    return kPeerStopped;
}

}  // namespace

PictureLoader::PictureLoader(QByteArray program) : program_(std::move(program)) { StartSpare(); }

QByteArray PictureLoader::LoaderBesideProgram() { return QFile::encodeName(RunningGameFolders().loader); }

// A loader that cannot start now is tried again at the next picture, which then fails alone.
void PictureLoader::StartSpare() noexcept
{
    std::erase_if(ending_, [](LoaderProcess& loader) { return loader.HasEnded(); });
    if (spare_.IsRunning() && !spare_.HasEnded()) return;
    try {
        spare_ = LoaderProcess::Start(program_);
    } catch (const PictureError& error) {
        qCWarning(lcPicture) << error.what();
        spare_ = {};
    }
}

// Asked from an event loop, as the game's windows ask, the loader starts the next spare once the
// loop has control again, so that its start-up takes nothing from the picture just loaded; asked
// from outside one, as a tool or a test asks, at once.
void PictureLoader::StartSpareAfterThisPicture()
{
    if (QThread::currentThread()->loopLevel() == 0) {
        StartSpare();
        return;
    }
    QTimer::singleShot(0, &spareStarter_, [this] { StartSpare(); });
}

// Hands the spare loader's socket and the deadline of its one answer to `use`; the loader is
// then killed, whatever happened.
template <typename Use>
auto PictureLoader::WithLoader(Use use)
{
    StartSpare();
    LoaderProcess loader = std::exchange(spare_, {});
    if (!loader.IsRunning())
        throw PictureError(Refusal::LoaderFailed, "cannot start the picture loader " + program_.toStdString());
    // A loader that held a large picture takes a while to give its memory back; it is
    // reaped later, so the drop does not wait for that.
    const auto next = qScopeGuard([&] {
        loader.Kill();
        ending_.push_back(std::move(loader));
        StartSpareAfterThisPicture();
    });
    const Deadline deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLoaderTimeLimitMs);
    try {
        return use(loader.Socket(), deadline);
    } catch (const PictureError& error) {
        if (std::strcmp(error.what(), kPeerStopped) != 0) throw;
        throw PictureError(Refusal::LoaderFailed, HowItEnded(loader, deadline));
    }
}

void PictureLoader::RequireWalls(const WallReport& walls)
{
    const uint32_t unoffered = walls.unoffered & kOptionalWalls;
    if (unoffered != 0 && !std::exchange(toldOfUnofferedWalls_, true))
        qCWarning(lcPicture).noquote() << "this kernel does not offer the picture loader" << WallNames(unoffered)
                                       << "; its other walls stand";
    if (walls.Missing() == 0) return;
    const QString missing = WallNames(walls.Missing());
    qCWarning(lcPicture).noquote() << "the picture loader's" << missing << "did not stand; it is given no picture";
    throw PictureError(Refusal::SandboxUnavailable,
                       "the picture sandbox is unavailable: " + missing.toStdString() + " did not stand");
}

LoaderAnswer PictureLoader::Ask(const LoaderRequest& request)
{
    return WithLoader([&](int socket, Deadline deadline) {
        RequireWalls(ReceiveWalls(socket, deadline));
        SendRequest(socket, request, deadline);
        return ReceiveAnswer(socket, request.displayBox, deadline);
    });
}

LoadedPicture PictureLoader::Load(const PictureSource& source, QSize displayBox)
{
    try {
        const UniqueFd file = OpenSource(source);
        const LoaderAnswer answer = Ask(RequestFor(source, file, displayBox));
        if (answer.refused) throw PictureError(answer.kind, answer.reason.toStdString());
        qCDebug(lcPicture) << "loaded" << source.fileName << "in a loader of" << answer.peakKilobytes / 1024 << "MB at most";
        return {answer.canvas, answer.display, answer.peakKilobytes};
    } catch (const PictureError& error) {
        qCInfo(lcPicture) << "refused" << source.fileName << "as" << RefusalName(error.kind) << ':' << error.what();
        throw;
    }
}

WallReport PictureLoader::Walls()
{
    return WithLoader([](int socket, Deadline deadline) { return ReceiveWalls(socket, deadline); });
}

PictureLoader& GamePictureLoader()
{
    static PictureLoader loader;
    return loader;
}

}  // namespace kestrova
