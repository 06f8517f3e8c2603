// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/loader_service.h"

#include "picture/display_picture.h"
#include "picture/heif_decoder.h"
#include "picture/loader_heap.h"
#include "picture/loader_protocol.h"
#include "picture/picture_canvas.h"
#include "picture/picture_decoder.h"
#include "picture/picture_error.h"
#include "picture/picture_file.h"
#include "picture/sanitizer_build.h"
#include "picture/standby_thread.h"
#include "picture/svg_decoder.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QLibraryInfo>
#include <QScopeGuard>

#include <csignal>
#include <cstdio>
#include <new>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef KESTROVA_ADDRESS_SANITIZER
// The sanitizer's shadow memory rules out an address space limit; a single allocation is
// bounded instead. (Its resident-memory limit would start a thread, and the loader must
// have one thread when it enters its namespaces.)
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=1024:allocator_may_return_null=1"; }
#endif

namespace kestrova {
namespace {

bool IsSocket(int fd)
{
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISSOCK(status.st_mode);
}

// Only the standard three and the socket; the game opened them on the null device and the socket.
void CloseInheritedFiles() { ::close_range(kLoaderSocketFd + 1, ~0U, 0); }

// The decoders of photographs set themselves up on their first picture; a small one of each,
// while the loader waits, spares the player's picture that time.
void WarmCommonDecoders()
{
    const QImage small(16, 16, QImage::Format_RGB32);
    for (const char* format : {"jpeg", "png", "webp"}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, format).write(small);
        DisplayPicture(DecodePicture(bytes, {}), {8, 8});
    }
}

// Every decoder is loaded now, while its file can still be opened: each Qt plugin is asked
// whether it reads a few zero bytes, libheif loads its codecs, and a line of SVG text loads
// the font database.
void LoadDecoders()
{
    QByteArray probe(64, '\0');
    QBuffer buffer(&probe);
    buffer.open(QIODevice::ReadOnly);
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        QImageReader(&buffer, format).canRead();
        buffer.seek(0);
    }
    LoadHeifCodecs();
    RenderSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><text y="8">馬</text></svg>)");
    WarmCommonDecoders();
}

uint32_t PeakKilobytes()
{
    rusage usage{};
    return ::getrusage(RUSAGE_SELF, &usage) == 0 ? static_cast<uint32_t>(usage.ru_maxrss) : 0;
}

// The display picture is scaled on the standby thread while the canvas is summed.
LoaderAnswer Answer(const LoaderRequest& request, StandbyThread& standby)
{
    const QByteArray bytes = request.fileFd >= 0 ? MapPictureFile(request.fileFd) : request.bytes;
    const QImage picture = DecodePicture(bytes, request.suffix, TouchHeapAhead);
    std::future<QImage> display = standby.Run(
        std::packaged_task<QImage()>([&] { return ShownPicture(bytes, request.suffix, picture, request.displayBox); }));
    // The job reads the picture: it is waited for however this ends.
    const auto finished = qScopeGuard([&] {
        if (display.valid()) display.wait();
    });
    const ColourGrid canvas = CanvasFromImage(picture);
    return {false, {}, {}, canvas, display.get(), PeakKilobytes()};
}

LoaderAnswer Refused(Refusal kind, const char* why) { return {true, kind, QString::fromUtf8(why), {}, {}}; }

LoaderAnswer Serve(StandbyThread& standby)
{
    try {
        return Answer(ReceiveRequest(kLoaderSocketFd), standby);
    } catch (const PictureError& error) {
        return Refused(error.kind, error.what());
    } catch (const std::bad_alloc&) {
        return Refused(Refusal::OutOfMemory, "out of memory");
    }
}

// Qt starts with the plugins of the system alone, whatever a plugin path might have said.
void StartQt()
{
    // Decoders complain about broken files on Qt's message log; the game gives its own reason.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setLibraryPaths({QLibraryInfo::path(QLibraryInfo::PluginsPath)});
}

}  // namespace

int RunPictureLoader(int argc, char** argv, const WallPlan& plan)
{
    if (!IsSocket(kLoaderSocketFd)) {
        std::fprintf(stderr, "kestrova-picture: the game's picture loader; the game starts it\n");
        return 2;
    }
    CloseInheritedFiles();
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    WallReport walls;
    EnterNamespaces(walls);
    StartQt();
    const QGuiApplication application(argc, argv);
    LoadDecoders();
    PrepareLoaderHeap();
    RaiseWalls(walls, plan);
    try {
        SendWalls(kLoaderSocketFd, walls);
        if (walls.Missing() == 0) {
            // Only now: a thread started before the walls would stand outside Landlock's.
            StandbyThread standby;
            StartPoolThreads();
            SendAnswer(kLoaderSocketFd, Serve(standby));
        }
    } catch (const PictureError&) {
    }
    // The game stops this process as soon as it has the answer; nothing is left to tidy.
    ::_exit(0);
}

}  // namespace kestrova
