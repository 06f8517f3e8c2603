// SPDX-License-Identifier: GPL-3.0-or-later
// kestrova-picture: decodes one picture for the game, inside walls the kernel keeps. The game
// starts it with a socket as descriptor 3, asks for one picture, reads the answer and stops it.

#include "picture/display_picture.h"
#include "picture/heif_decoder.h"
#include "picture/loader_protocol.h"
#include "picture/loader_sandbox.h"
#include "picture/picture_canvas.h"
#include "picture/picture_decoder.h"
#include "picture/picture_error.h"
#include "picture/picture_file.h"
#include "picture/sanitizer_build.h"
#include "picture/svg_decoder.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QStandardPaths>

#include <csignal>
#include <fcntl.h>
#include <future>
#include <cstdio>
#include <new>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef KESTROVA_ADDRESS_SANITIZER
// The sanitizer's shadow memory rules out an address space limit; this bounds the loader instead.
extern "C" const char* __asan_default_options() { return "hard_rss_limit_mb=1024:allocator_may_return_null=1"; }
#endif

namespace kestrova {
namespace {

constexpr int kSocketFd = 3;

bool IsSocket(int fd)
{
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISSOCK(status.st_mode);
}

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

// SVG text is drawn from the system's fonts, which are read as it is drawn.
QStringList FontFolders()
{
    QStringList folders = {QStringLiteral("/usr/share/fonts"), QStringLiteral("/usr/local/share/fonts"), QStringLiteral("/etc/fonts"),
                           QStringLiteral("/var/cache/fontconfig"), QDir::homePath() + QStringLiteral("/.fonts")};
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) folders << data + QStringLiteral("/fonts");
    folders << QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/fontconfig");
    return folders;
}

// Some decoders write their complaints about broken files straight to the standard error,
// which is the game's; the game shows its own message instead. A sanitizer's report is kept.
void QuietDecoders()
{
#ifndef KESTROVA_ADDRESS_SANITIZER
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
#endif
}

// The display picture is scaled while the canvas is summed.
LoaderAnswer Answer(const LoaderRequest& request)
{
    const QByteArray bytes = request.fileFd >= 0 ? MapPictureFile(request.fileFd) : request.bytes;
    const QImage picture = DecodePicture(bytes, request.suffix);
    std::future<QImage> display = std::async(std::launch::async, [&] { return DisplayPicture(picture, request.displayBox); });
    const ColourGrid canvas = CanvasFromImage(picture);
    return {false, {}, canvas, display.get()};
}

LoaderAnswer Refusal(const char* why) { return {true, QString::fromUtf8(why), {}, {}}; }

LoaderAnswer Serve()
{
    try {
        return Answer(ReceiveRequest(kSocketFd));
    } catch (const PictureError& error) {
        return Refusal(error.what());
    } catch (const std::bad_alloc&) {
        return Refusal("picture too large");
    }
}

}  // namespace
}  // namespace kestrova

int main(int argc, char** argv)
{
    using namespace kestrova;
    if (!IsSocket(kSocketFd)) {
        std::fprintf(stderr, "kestrova-picture: the game's picture loader; the game starts it\n");
        return 2;
    }
    CloseInheritedFiles(kSocketFd);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Decoders complain about broken files on Qt's message log too.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    LoadDecoders();
    QuietDecoders();
    RaiseSandbox(FontFolders());
    const LoaderAnswer answer = Serve();
    try {
        SendAnswer(kSocketFd, answer);
    } catch (const PictureError&) {
    }
    // The game stops this process as soon as it has the answer; nothing is left to tidy.
    ::_exit(0);
}
