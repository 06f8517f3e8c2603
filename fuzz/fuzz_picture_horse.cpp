// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes given as a picture become a horse against the real stud book, or a refused
// picture, decoded in this process exactly as the picture loader decodes them. The first byte
// picks the file's extension, which decides the format when the contents name none; the rest
// is the file.

#include "breeding/generation_error.h"
#include "breeding/horse_generation.h"
#include "foundation/data_folder.h"
#include "foundation/program_end.h"
#include "picture/display_picture.h"
#include "picture/picture_canvas.h"
#include "picture/picture_decoder.h"
#include "picture/picture_error.h"
#include "picture/picture_source.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QThreadPool>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::array<const char*, 13> kExtensions = {"png",  "jpg", "gif", "bmp",  "tga",  "ico", "tif",
                                                     "webp", "pbm", "xpm", "heic", "avif", "svg"};

// The fuzzer's own cap on a picture's decoded size, below the loader's: a picture of the loader's
// full size takes seconds under the sanitizers and reaches no code that one of this size does
// not. It still reaches the canvas's two threads (from 2^20 pixels) and the reduced decode of a
// JPEG stored larger than the decode budget (2^22 pixels), since it counts a JPEG as decoded.
constexpr int64_t kFuzzMaxDecodedPixels = int64_t{1} << 21;

// The size Qt reads from the picture's header, as it will be decoded; invalid where Qt cannot
// tell, and then the loader's own cap bounds the picture.
QSize DecodedSizeOf(const QByteArray& bytes)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize stored = reader.size();
    if (reader.format() != "jpeg" || !stored.isValid()) return stored;
    const int divisor = kestrova::JpegDecodeDivisor(stored);
    return {stored.width() / divisor, stored.height() / divisor};
}

bool OverTheFuzzersCap(const QByteArray& bytes)
{
    const QSize size = DecodedSizeOf(bytes);
    return size.isValid() && int64_t{size.width()} * size.height() > kFuzzMaxDecodedPixels;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);  // image format plugins
    // The decoders' complaints about broken files would drown the fuzzer's own report.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Both hold for the whole run.
    static const auto dataFolder = kestrova::ReplaceDataFolder(QStringLiteral(KESTROVA_SOURCE_DATA_DIR));
    // The real stud book never fails; if it did, the fuzzer should stop here.
    static const auto programEnd = kestrova::ReplaceProgramEndHook([](int) { std::abort(); });
    // The leak check at exit stops every thread to read its stack; Qt's scaling threads are let
    // go first, or the check's own tracer can fail on them.
    std::atexit([] { QThreadPool::globalInstance()->waitForDone(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const QString suffix = QString::fromLatin1(kExtensions[data[0] % kExtensions.size()]);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    if (OverTheFuzzersCap(bytes)) return -1;  // nor kept in the corpus
    try {
        const QImage picture = kestrova::DecodePicture(bytes, suffix);
        kestrova::DisplayPicture(picture, {262, 258});
        kestrova::GenerateHorse(0, kestrova::CanvasFromImage(picture),
                                kestrova::HorseNameFromFileName(QStringLiteral("馬.") + suffix));
    } catch (const kestrova::PictureError&) {
    } catch (const kestrova::GenerationError&) {
    }
    return 0;
}
