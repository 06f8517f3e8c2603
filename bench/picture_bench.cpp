// SPDX-License-Identifier: GPL-3.0-or-later
// What a picture costs the game, side by side with what decoding it costs the decoder alone:
// drops of photograph-like JPEG, PNG and WebP pictures of 1 to 200 megapixels against Qt's
// in-process QImageReader::read() of the same file at the size the game decodes it, and of 12-
// and 48-megapixel HEIC and AVIF photos against libheif's own decode of them on one thread and
// on every core; each drop timed from within an event loop, as the game's windows drop; beside
// each, the loader's largest resident memory, as the loader reports it; the game's resident
// memory after eight drops of the largest pictures, and after a race with them; the time to fill
// the result window. A drop that fails ends the run with the loader's reason. The game's memory
// is measured in a child process that does nothing but play, so that the pictures this program
// makes and decodes itself count for nothing.

#include "bench/bench_measures.h"
#include "bench/heic_photo.h"
#include "foundation/game_state.h"
#include "foundation/program_end.h"
#include "foundation/tick_counter.h"
#include "picture/picture_decoder.h"
#include "picture/picture_limits.h"
#include "picture/picture_loader.h"
#include "picture/picture_log.h"
#include "race/race_hooks.h"
#include "race/race_random.h"
#include "windows/frm_main.h"
#include "windows/frm_result.h"
#include "windows/gothic_fonts.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <libheif/heif.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string_view>
#include <thread>
#include <vector>

namespace kestrova {
namespace {

using bench::Clock;
using bench::Ms;
using bench::ResidentMb;
constexpr const char* kMemoryChild = "--memory-child";
constexpr int kRuns = 15;
constexpr int kLargeRuns = 5;  // from 48 megapixels up, where a run takes seconds
constexpr int kResultRuns = 11;
// A player's drops come seconds apart; this lets the loader started after a drop get ready.
constexpr int kBetweenDropsMs = 300;

// The game's event loop has control between drops, as it has between a player's: the next
// loader starts then.
void Pause()
{
    QApplication::processEvents();
    QThread::msleep(kBetweenDropsMs);
}

struct Spread {
    double median, min, max;
};

Spread SpreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

// Smooth shading with fine texture, as a camera gives, so that the files compress as photos do.
QImage Photograph(QSize size, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = qRgb(x * 255 / size.width(), y * 255 / size.height(), (x * 7 + y * 13 + (x ^ y) % 31) % 256);
    }
    return format == QImage::Format_RGB32 ? picture : picture.convertToFormat(format);
}

QSize FourByThree(double megapixels)
{
    const int width = static_cast<int>(std::sqrt(megapixels * 1e6 * 4 / 3));
    return {width, width * 3 / 4};
}

QString Write(const QTemporaryDir& folder, const QString& name, const QImage& picture, const char* format)
{
    const QString path = folder.filePath(name);
    QImageWriter writer(path, format);
    writer.setQuality(90);
    if (!writer.write(picture)) std::printf("could not write %s: %s\n", qPrintable(name), qPrintable(writer.errorString()));
    return path;
}

int RunsFor(double megapixels) { return megapixels >= 48 ? kLargeRuns : kRuns; }

// The game logs why it refused a picture; its message box says only that it did.
QString& LastPictureMessage()
{
    static QString message;
    return message;
}

void KeepPictureMessages()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
        if (context.category != nullptr && std::string_view(context.category) == lcPicture().categoryName())
            LastPictureMessage() = message;
    });
}

// A drop that fails shows a modal message box, which would wait for a click: the run ends
// there instead, with the loader's reason.
void DropOrEnd(FrmMain& frmMain, const QString& path)
{
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) == nullptr) return;
        std::printf("the drop of %s failed: %s\n", qPrintable(QFileInfo(path).fileName()), qPrintable(LastPictureMessage()));
        std::fflush(stdout);
        std::_Exit(1);
    });
    watch.start(50);
    game.gateLoaded[0] = kFalse;
    frmMain.DropFiles(0, {path});
    if (game.gateLoaded[0] != kTrue) std::printf("  %s did not load\n", qPrintable(path));
}

// A drop, timed from within an event loop, where the game's drops come from.
double DropMs(FrmMain& frmMain, const QString& path)
{
    double ms = 0;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        const Clock::time_point start = Clock::now();
        DropOrEnd(frmMain, path);
        ms = Ms(Clock::now() - start);
        loop.quit();
    });
    loop.exec();
    return ms;
}

// The bare decodes and the drops of one file, and the median of each run's drop over its decode:
// the machine's other work, which comes and goes, slows a run's two alike.
struct Timings {
    Spread decode, drop;
    double ratio;
};

// One bare decode and one drop of the same file a run, taking turns.
Timings DropAgainst(FrmMain& frmMain, const QString& path, int runs, const std::function<bool()>& decode)
{
    std::vector<double> decodeMs, dropMs, ratios;
    for (int run = 0; run < runs; ++run) {
        Pause();  // the spare loader the last drop started is ready, and takes nothing from the decode
        const Clock::time_point start = Clock::now();
        if (!decode()) std::printf("  the bare decode of %s failed\n", qPrintable(path));
        decodeMs.push_back(Ms(Clock::now() - start));
        Pause();
        dropMs.push_back(DropMs(frmMain, path));
        ratios.push_back(dropMs.back() / decodeMs.back());
    }
    return {SpreadOf(decodeMs), SpreadOf(dropMs), SpreadOf(ratios).median};
}

// The loader's largest resident memory over one more load of the file, in MB.
double LoaderPeakMb(const QString& path)
{
    Pause();
    return GamePictureLoader().Load(FileSource(path), {kMaxDisplaySide, kMaxDisplaySide}).loaderPeakKilobytes / 1024.0;
}

// Qt's own read at the size the game decodes: a large JPEG at a reduced size, accurately.
bool QtDecode(const QString& path)
{
    QImageReader reader(path);
    reader.setQuality(100);
    const QSize stored = reader.size();
    const int divisor = reader.format() == "jpeg" ? JpegDecodeDivisor(stored) : 1;
    if (divisor > 1) {
        reader.setClipRect(QRect(0, 0, stored.width() - stored.width() % divisor, stored.height() - stored.height() % divisor));
        reader.setScaledSize(stored / divisor);
    }
    return !reader.read().isNull();
}

void PrintRowHead()
{
    std::printf("  %-7s %5s %9s   %-26s %-26s %-13s %s\n", "file", "MP", "MB", "bare decode ms", "drop ms", "drop / decode",
                "loader peak MB");
}

void PrintRow(const char* label, double megapixels, const QString& path, const Timings& times)
{
    const auto& [decode, drop, ratio] = times;
    std::printf("  %-7s %5.0f %9.1f   %8.1f (%7.1f-%7.1f)   %8.1f (%7.1f-%7.1f)   %5.2f %17.0f\n", label, megapixels,
                QFile(path).size() / 1048576.0, decode.median, decode.min, decode.max, drop.median, drop.min, drop.max, ratio,
                LoaderPeakMb(path));
    std::fflush(stdout);
}

std::vector<double> SizesOf(const char* format)
{
    std::vector<double> sizes = {1, 4, 12, 24, 48};
    sizes.push_back(std::string_view(format) == "jpeg" ? 200 : 64);
    return sizes;
}

// The file is written and its photograph let go before any timing starts.
QString WritePhotograph(const QTemporaryDir& folder, double megapixels, const char* format)
{
    const QSize size = megapixels == 200 ? QSize(16320, 12240) : FourByThree(megapixels);
    return Write(folder, QStringLiteral("%1MP.%2").arg(megapixels).arg(QLatin1String(format)), Photograph(size), format);
}

void BenchDrops(FrmMain& frmMain, const QTemporaryDir& folder)
{
    std::printf(
        "Drop to horse against Qt's bare QImageReader::read() of the same file at the size the game decodes it,\n"
        "median (min-max) of %d runs, %d from 48 MP up; drop / decode the median of each run's ratio:\n",
        kRuns, kLargeRuns);
    PrintRowHead();
    for (const char* format : {"jpeg", "png", "webp"}) {
        for (double megapixels : SizesOf(format)) {
            const QString path = WritePhotograph(folder, megapixels, format);
            PrintRow(format, megapixels, path, DropAgainst(frmMain, path, RunsFor(megapixels), [&] { return QtDecode(path); }));
            QFile::remove(path);
        }
    }
}

// libheif's own decode of the whole file to interleaved RGB, in this process, on `threads`
// threads for a grid's tiles (0: the calling thread alone).
bool HeifDecode(const QString& path, int threads)
{
    heif_context* context = heif_context_alloc();
    heif_context_set_max_decoding_threads(context, threads);
    heif_image_handle* handle = nullptr;
    heif_image* image = nullptr;
    const bool decoded =
        heif_context_read_from_file(context, QFile::encodeName(path).constData(), nullptr).code == heif_error_Ok &&
        heif_context_get_primary_image_handle(context, &handle).code == heif_error_Ok &&
        heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr).code == heif_error_Ok;
    heif_image_release(image);
    heif_image_handle_release(handle);
    heif_context_free(context);
    return decoded;
}

// As a phone saves a photo: a grid of 512-pixel tiles.
constexpr int kPhoneTileSide = 512;

enum class Heif { Heic, Grid, Avif };

QString WriteHeif(const QTemporaryDir& folder, double megapixels, Heif kind)
{
    const QImage photo = Photograph(megapixels == 48 ? QSize(8064, 6048) : FourByThree(megapixels));
    const char* name = kind == Heif::Avif ? "%1MP.avif" : kind == Heif::Grid ? "%1MP-grid.heic" : "%1MP.heic";
    const QString path = folder.filePath(QString::fromLatin1(name).arg(megapixels));
    const QByteArray bytes = kind == Heif::Grid   ? bench::HeicGridOf(photo, kPhoneTileSide)
                             : kind == Heif::Avif ? bench::HeifOf(photo, heif_compression_AV1)
                                                  : bench::HeicOf(photo);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0) std::printf("could not write %s\n", qPrintable(path));
    return path;
}

void BenchHeic(FrmMain& frmMain, const QTemporaryDir& folder)
{
    const int cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    std::printf(
        "Drop of a HEIC, one coded picture (heic) or a grid of %d-pixel tiles (grid), and of an AVIF, against\n"
        "libheif's own decode to RGB on the calling thread (/1) and on %d threads (/%d), median (min-max) of %d runs,\n"
        "%d from 48 MP up:\n",
        kPhoneTileSide, cores, cores, kRuns, kLargeRuns);
    PrintRowHead();
    struct Heic {
        const char* label;
        double megapixels;
        Heif kind;
    };
    for (const Heic& heic : {Heic{"heic", 12, Heif::Heic}, Heic{"grid", 12, Heif::Grid}, Heic{"grid", 48, Heif::Grid},
                             Heic{"avif", 12, Heif::Avif}, Heic{"avif", 48, Heif::Avif}}) {
        const QString path = WriteHeif(folder, heic.megapixels, heic.kind);
        for (int threads : {0, cores}) {
            const QByteArray label = heic.label + QByteArray("/") + QByteArray::number(std::max(threads, 1));
            PrintRow(label.constData(), heic.megapixels, path,
                     DropAgainst(frmMain, path, RunsFor(heic.megapixels), [&] { return HeifDecode(path, threads); }));
        }
    }
}

QStringList LargestPictures(const QTemporaryDir& folder)
{
    const QString photos = Write(folder, QStringLiteral("64MP.png"), Photograph(FourByThree(64)), "png");
    const QString deep = Write(folder, QStringLiteral("5600-16bit.png"), Photograph({5600, 5600}, QImage::Format_RGBA64), "png");
    return {photos, deep};
}

// The child: the game alone, with eight drops of each picture and then a race.
int MemoryChild(int argc, char** argv)
{
    QApplication application(argc, argv);
    InstallGothicFonts();
    const auto programEnd = ReplaceProgramEndHook([](int) {});
    const auto seeds = ReplaceSeedSource([] { return uint64_t{20261212}; });
    uint32_t now = 1000;
    const auto ticks = ReplaceTickSource([&] { return now; });
    const auto pump = ReplaceEventPump([&](const StepDue& due) {
        QApplication::processEvents();
        now += std::max<uint32_t>(due.msUntilDue, 1);
    });
    FrmMain frmMain;
    frmMain.show();
    std::printf("  at start: %.1f MB\n", ResidentMb());
    for (int i = 2; i < argc; ++i) {
        for (int gate = 0; gate < kGateCount; ++gate) frmMain.DropFiles(gate, {QString::fromLocal8Bit(argv[i])});
        std::printf("  after eight drops of %s: %.1f MB\n", qPrintable(QFileInfo(QString::fromLocal8Bit(argv[i])).fileName()),
                    ResidentMb());
    }
    frmMain.Command1()->click();
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* result = qobject_cast<FrmResult*>(widget); result && result->isVisible()) result->Command1()->click();
    QApplication::processEvents();
    std::printf("  after a race with them: %.1f MB\n", ResidentMb());
    return 0;
}

void BenchMemory(const QStringList& pictures)
{
    std::printf("The game's resident memory (a process of its own):\n");
    std::fflush(stdout);  // before the child's own lines
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), QStringList{QString::fromLatin1(kMemoryChild)} + pictures);
    child.waitForFinished(-1);
}

void BenchResultWindow(FrmMain& frmMain, const QStringList& pictures)
{
    for (int gate = 0; gate < kGateCount; ++gate) frmMain.DropFiles(gate, {pictures[gate % pictures.size()]});
    for (int k = 0; k < kGateCount; ++k) game.orderGate[static_cast<std::size_t>(k)] = static_cast<int16_t>(k);
    std::vector<double> fillMs;
    for (int run = 0; run < kResultRuns; ++run) {
        const Clock::time_point start = Clock::now();
        FrmResult result(frmMain.Showing(), {});
        result.grab();  // the pictures are scaled when first painted
        fillMs.push_back(Ms(Clock::now() - start));
    }
    const Spread fill = SpreadOf(fillMs);
    std::printf(
        "Filling and painting the result window with the eight largest pictures, median (min-max) of %d: %.1f ms (%.1f-%.1f)\n",
        kResultRuns, fill.median, fill.min, fill.max);
}

int Bench(int argc, char** argv)
{
    QApplication application(argc, argv);
    KeepPictureMessages();
    QImageReader::setAllocationLimit(0);  // the bare decodes of the largest pictures
    InstallGothicFonts();
    const auto programEnd = ReplaceProgramEndHook([](int) {});
    QTemporaryDir folder;
    FrmMain frmMain;
    frmMain.show();
    BenchDrops(frmMain, folder);
    const QStringList largest = LargestPictures(folder);
    BenchMemory(largest);
    BenchResultWindow(frmMain, largest);
    BenchHeic(frmMain, folder);
    return 0;
}

}  // namespace
}  // namespace kestrova

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::string_view(argv[1]) == kestrova::kMemoryChild) return kestrova::MemoryChild(argc, argv);
    return kestrova::Bench(argc, argv);
}
