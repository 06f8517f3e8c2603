// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/png_bytes.h"

#include "tests/support/big_endian.h"

namespace kestrova::testing {
namespace {

// Standard CRC-32 as PNG uses it, computed bit by bit with the reflected polynomial. It starts
// from all ones and is inverted at the end.
uint32_t Crc32(const QByteArray& bytes)
{
    uint32_t crc = 0xFFFFFFFF;
    for (char byte : bytes) {
        crc ^= static_cast<uint8_t>(byte);
        // 0u - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is XORed in without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

}  // namespace

QByteArray PngChunk(const char* type, const QByteArray& data)
{
    // The check value covers the chunk type and the data but not the length field.
    const QByteArray body = QByteArray(type) + data;
    return Big32(static_cast<quint32>(data.size())) + body + Big32(Crc32(body));
}

QByteArray PngClaiming(quint32 width, quint32 height)
{
    // The five trailing bytes are bit depth, colour type, compression, filter and interlace; the
    // last three stay 0.
    QByteArray header = Big32(width) + Big32(height) + QByteArray(5, '\0');
    header[8] = 8;  // bits a channel
    header[9] = 6;  // RGBA
    // The IDAT chunk carries the same 64 filler bytes whatever size the header declares.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", QByteArray(64, '\x55')) +
           PngChunk("IEND", {});
}

}  // namespace kestrova::testing
