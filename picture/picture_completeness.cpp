// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/picture_completeness.h"

#include "picture/byte_view.h"

#include <QList>

#include <cstdint>
#include <cstdlib>

namespace kestrova {
namespace {

constexpr unsigned kJpegStartOfScan = 0xDA, kJpegEndOfImage = 0xD9;

bool IsJpegRestartOrStuffing(unsigned marker) { return marker == 0x00 || (marker >= 0xD0 && marker <= 0xD7); }

// Entropy-coded data holds no marker except stuffed zeros and restarts; returns where the next marker begins.
int64_t SkipScanData(const ByteView& b, int64_t at)
{
    for (at = b.NextFF(at); b.Has(at, 2); at = b.NextFF(at)) {
        const unsigned next = b.At(at + 1);
        if (next == 0xFF) ++at;
        else if (IsJpegRestartOrStuffing(next)) at += 2;
        else return at;
    }
    return b.Size();
}

// Complete when the segments lead, through at least one scan, to the end-of-image marker.
bool JpegIsComplete(const ByteView& b)
{
    bool scanned = false;
    int64_t at = 2;  // after the start-of-image marker
    while (b.Has(at, 2)) {
        if (b.At(at) != 0xFF) return false;
        const unsigned marker = b.At(at + 1);
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == kJpegEndOfImage) return scanned;
        if (IsJpegRestartOrStuffing(marker) || marker == 0x01) {
            at += 2;
            continue;
        }
        if (!b.Has(at + 2, 2)) return false;
        at += 2 + b.Big16(at + 2);
        if (!b.Has(at, 0)) return false;
        if (marker == kJpegStartOfScan) {
            at = SkipScanData(b, at);
            scanned = true;
        }
    }
    return false;
}

// Skips a chain of GIF sub-blocks; returns the position after its terminator, or -1.
int64_t SkipGifSubBlocks(const ByteView& b, int64_t at)
{
    while (b.Has(at)) {
        const unsigned length = b.At(at);
        at += 1 + length;
        if (length == 0) return at;
    }
    return -1;
}

int64_t GifColourTableBytes(unsigned flags) { return (flags & 0x80) ? 3 * (int64_t{2} << (flags & 0x07)) : 0; }

// Only the first image is decoded, so it is complete when that image's data is.
bool GifFirstImageIsComplete(const ByteView& b)
{
    constexpr int64_t kScreenDescriptorEnd = 13, kImageDescriptorLength = 10;
    if (!b.Has(0, kScreenDescriptorEnd)) return false;
    int64_t at = kScreenDescriptorEnd + GifColourTableBytes(b.At(10));
    while (b.Has(at)) {
        const unsigned introducer = b.At(at);
        if (introducer == 0x21) {
            at = SkipGifSubBlocks(b, at + 2);
        } else if (introducer == 0x2C) {
            if (!b.Has(at, kImageDescriptorLength)) return false;
            at += kImageDescriptorLength + GifColourTableBytes(b.At(at + 9)) + 1;  // + LZW minimum code size
            return SkipGifSubBlocks(b, at) >= 0;
        } else {
            return false;
        }
        if (at < 0) return false;
    }
    return false;
}

constexpr uint32_t kBmpUncompressed = 0, kBmpRle8 = 1, kBmpRle4 = 2, kBmpBitFields = 3, kBmpAlphaBitFields = 6;

// Uncompressed pixel rows must all lie in the file.
bool BmpRowsAreComplete(const ByteView& b)
{
    const int64_t width = static_cast<int32_t>(b.Little32(18));
    const int64_t height = std::llabs(static_cast<int32_t>(b.Little32(22)));
    const int64_t bitsPerPixel = b.Little16(28);
    if (width <= 0) return true;
    const int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    const int64_t pixelBytes = b.Size() - b.Little32(10);
    // Divided, not multiplied: a header's rows times its height can pass 64 bits.
    return pixelBytes >= 0 && (rowBytes == 0 || height <= pixelBytes / rowBytes);
}

// Bytes of an absolute run of `pixels` pixels, padded to a whole word.
int64_t BmpAbsoluteRunBytes(int64_t pixels, bool fourBit)
{
    const int64_t bytes = fourBit ? (pixels + 1) / 2 : pixels;
    return (bytes + 1) / 2 * 2;
}

// A run-length coded bitmap is complete when its codes reach the end-of-bitmap code, or end
// every row, inside the file.
bool BmpRunsAreComplete(const ByteView& b, bool fourBit)
{
    const int64_t height = std::llabs(static_cast<int32_t>(b.Little32(22)));
    int64_t rowsEnded = 0;
    for (int64_t at = b.Little32(10); b.Has(at, 2);) {
        const unsigned count = b.At(at), code = b.At(at + 1);
        at += 2;
        if (count > 0) continue;
        if (code == 1) return true;
        if (code == 0 && ++rowsEnded >= height) return true;
        if (code == 2) at += 2;
        if (code >= 3) at += BmpAbsoluteRunBytes(code, fourBit);
    }
    return false;
}

bool BmpPixelsAreComplete(const ByteView& b)
{
    constexpr int64_t kInfoHeaderEnd = 54;
    if (!b.Has(0, kInfoHeaderEnd) || b.Little32(14) < 40) return true;  // old-style bitmaps are left to the decoder
    switch (b.Little32(30)) {
        case kBmpUncompressed:
        case kBmpBitFields:
        case kBmpAlphaBitFields:
            return BmpRowsAreComplete(b);
        case kBmpRle8:
            return BmpRunsAreComplete(b, false);
        case kBmpRle4:
            return BmpRunsAreComplete(b, true);
        default:
            return true;
    }
}

// "#define <name>_width <n>": the number, or -1.
int64_t XbmDefine(const QByteArray& text, const char* suffix)
{
    const qsizetype at = text.indexOf(suffix);
    if (at < 0) return -1;
    bool ok = false;
    const int64_t value = text.mid(at + qstrlen(suffix), 24).split('\n').value(0).trimmed().toLongLong(&ok);
    return ok ? value : -1;
}

// Every row's bytes must be written out: one hexadecimal number a byte.
bool XbmIsComplete(const QByteArray& text)
{
    const int64_t width = XbmDefine(text, "_width"), height = XbmDefine(text, "_height");
    const qsizetype open = text.indexOf('{');
    if (width <= 0 || height <= 0 || open < 0) return true;  // the decoder refuses a broken header itself
    int64_t written = 0;
    for (qsizetype i = open; i + 1 < text.size(); ++i) written += text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X');
    return written / ((width + 7) / 8) >= height;
}

}  // namespace

bool IsTruncated(const QByteArray& bytes, const QByteArray& format)
{
    const ByteView b(bytes);
    if (format == "jpeg") return !JpegIsComplete(b);
    if (format == "gif") return !GifFirstImageIsComplete(b);
    if (format == "bmp") return !BmpPixelsAreComplete(b);
    if (format == "xbm") return !XbmIsComplete(bytes);
    return false;
}

}  // namespace kestrova
