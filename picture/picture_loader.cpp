// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/picture_loader.h"

#include "foundation/data_folder.h"
#include "picture/loader_protocol.h"
#include "picture/picture_error.h"
#include "picture/picture_file.h"
#include "picture/picture_limits.h"

#include <QFile>
#include <QScopeGuard>

#include <utility>
#include <vector>

namespace kestrova {
namespace {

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
    if (source.bytes.isEmpty()) throw PictureError("empty picture");
    if (source.bytes.size() > kMaxPictureFileBytes) throw PictureError("picture too large");
    return {};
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
    } catch (const PictureError&) {
        spare_ = {};
    }
}

LoaderAnswer PictureLoader::Ask(const LoaderRequest& request)
{
    StartSpare();
    LoaderProcess loader = std::exchange(spare_, {});
    if (!loader.IsRunning()) throw PictureError("cannot start the picture loader " + program_.toStdString());
    // A loader that held a large picture takes a while to give its memory back; it is
    // reaped later, so the drop does not wait for that.
    const auto next = qScopeGuard([&] {
        loader.Kill();
        ending_.push_back(std::move(loader));
        StartSpare();
    });
    const Deadline deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLoaderTimeLimitMs);
    SendRequest(loader.Socket(), request, deadline);
    return ReceiveAnswer(loader.Socket(), request.displayBox, deadline);
}

LoadedPicture PictureLoader::Load(const PictureSource& source, QSize displayBox)
{
    const UniqueFd file = OpenSource(source);
    const LoaderAnswer answer = Ask(RequestFor(source, file, displayBox));
    if (answer.refused) throw PictureError(answer.reason.toStdString());
    return {answer.canvas, answer.display};
}

PictureLoader& GamePictureLoader()
{
    static PictureLoader loader;
    return loader;
}

}  // namespace kestrova
