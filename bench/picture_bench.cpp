// SPDX-License-Identifier: GPL-3.0-or-later
// What a picture costs the game, side by side with what decoding it costs Qt alone: drops of
// photograph-like JPEG, PNG and WebP pictures of 1 to 32 megapixels against Qt's in-process
// QImageReader::read() of the same file, and of a 12-megapixel HEIC photo against libheif's own
// decode of it; the game's resident memory after eight drops of the largest pictures it
// accepts, and after a race with them; the time to fill the result window.
// Memory is measured in a child process that does nothing but play, so that the pictures this
// program makes and decodes itself count for nothing.

#include "bench/bench_measures.h"
#include "foundation/game_state.h"
#include "foundation/program_end.h"
#include "foundation/tick_counter.h"
#include "race/race_hooks.h"
#include "race/race_random.h"
#include "windows/frm_main.h"
#include "windows/frm_result.h"
#include "windows/gothic_fonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <libheif/heif.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

namespace kestrova {
namespace {

using bench::Clock;
using bench::Ms;
using bench::ResidentMb;
constexpr const char* kMemoryChild = "--memory-child";
constexpr int kRuns = 9;
constexpr int kResultRuns = 11;
// A player's drops come seconds apart; this lets the loader started after a drop get ready.
constexpr int kBetweenDropsMs = 300;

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

// One bare decode and one drop of the same file a run, taking turns.
std::pair<Spread, Spread> DropAgainst(FrmMain& frmMain, const QString& path, const std::function<bool()>& decode)
{
    std::vector<double> decodeMs, dropMs;
    for (int run = 0; run < kRuns; ++run) {
        Clock::time_point start = Clock::now();
        const bool decoded = decode();
        decodeMs.push_back(Ms(Clock::now() - start));
        QThread::msleep(kBetweenDropsMs);
        game.gateLoaded[0] = kFalse;
        start = Clock::now();
        frmMain.DropFiles(0, {path});
        dropMs.push_back(Ms(Clock::now() - start));
        if (!decoded || game.gateLoaded[0] != kTrue) std::printf("  %s did not load\n", qPrintable(path));
    }
    return {SpreadOf(decodeMs), SpreadOf(dropMs)};
}

void BenchDrops(FrmMain& frmMain, const QTemporaryDir& folder)
{
    std::printf("Drop to horse against Qt's bare QImageReader::read() of the same file, median (min-max) of %d:\n", kRuns);
    std::printf("  %-5s %5s %9s   %-24s %-24s %s\n", "file", "MP", "MB", "bare decode ms", "drop ms", "drop / decode");
    for (const char* format : {"jpeg", "png", "webp"}) {
        for (double megapixels : {1.0, 4.0, 12.0, 24.0, 32.0}) {
            const QString path = Write(folder, QStringLiteral("%1MP.%2").arg(megapixels).arg(QLatin1String(format)),
                                       Photograph(FourByThree(megapixels)), format);
            const auto [decode, drop] = DropAgainst(frmMain, path, [&] { return !QImageReader(path).read().isNull(); });
            std::printf("  %-5s %5.0f %9.1f   %7.1f (%6.1f-%6.1f)   %7.1f (%6.1f-%6.1f)   %5.2f\n", format, megapixels,
                        QFile(path).size() / 1048576.0, decode.median, decode.min, decode.max, drop.median, drop.min, drop.max,
                        drop.median / decode.median);
        }
    }
}

// A HEIC photo as a phone writes one, encoded with libheif's own HEVC encoder.
QString WriteHeic(const QTemporaryDir& folder, const QImage& photo)
{
    const QImage rgb = photo.convertToFormat(QImage::Format_RGB888);
    heif_context* context = heif_context_alloc();
    heif_image* image = nullptr;
    heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
    heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(plane + std::ptrdiff_t(y) * stride, rgb.constScanLine(y), std::size_t(rgb.width()) * 3);
    heif_encoder* encoder = nullptr;
    heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder);
    heif_encoder_set_lossy_quality(encoder, 80);
    heif_context_encode_image(context, image, encoder, nullptr, nullptr);
    const QString path = folder.filePath(QStringLiteral("12MP.heic"));
    heif_context_write_to_file(context, QFile::encodeName(path).constData());
    heif_encoder_release(encoder);
    heif_image_release(image);
    heif_context_free(context);
    return path;
}

// libheif's own decode of the whole file to interleaved RGB, in this process.
bool HeifDecode(const QString& path)
{
    heif_context* context = heif_context_alloc();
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

void BenchHeic(FrmMain& frmMain, const QTemporaryDir& folder)
{
    const QString path = WriteHeic(folder, Photograph(FourByThree(12)));
    const auto [decode, drop] = DropAgainst(frmMain, path, [&] { return HeifDecode(path); });
    std::printf("Drop of a 12-megapixel HEIC (%.1f MB) against libheif's own decode, median (min-max) of %d:\n",
                QFile(path).size() / 1048576.0, kRuns);
    std::printf("  libheif %.1f ms (%.1f-%.1f), drop %.1f ms (%.1f-%.1f), drop / decode %.2f\n", decode.median, decode.min,
                decode.max, drop.median, drop.min, drop.max, drop.median / decode.median);
}

QStringList LargestPictures(const QTemporaryDir& folder)
{
    const QString photos = Write(folder, QStringLiteral("32MP.png"), Photograph(FourByThree(32)), "png");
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
    InstallGothicFonts();
    const auto programEnd = ReplaceProgramEndHook([](int) {});
    QTemporaryDir folder;
    FrmMain frmMain;
    frmMain.show();
    BenchDrops(frmMain, folder);
    BenchHeic(frmMain, folder);
    const QStringList largest = LargestPictures(folder);
    BenchMemory(largest);
    BenchResultWindow(frmMain, largest);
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
