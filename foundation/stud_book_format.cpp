// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/stud_book_format.h"

#include <array>

namespace kestrova {
namespace {

// Indexed by the file numbers kStallionFile, kMareFile and kAncestorFile; each record length is
// twice the payload units plus one check byte, e.g. 2 × 40 + 1 = 81 for UMA1.dat.
constexpr std::array<StudBookLayout, kStudBookFileCount> kLayouts = {{
    {"UMA1.dat", 81, 40},
    {"UMA2.dat", 65, 32},
    {"UMA3.dat", 71, 35},
}};

constexpr char kKey[] = "MarblePondWhistle";
// sizeof counts the terminating null, which is not part of the key.
constexpr int kKeyLength = sizeof kKey - 1;
constexpr int kKeyOffset = 28;

uint8_t KeyByte(int j)
{
    // Odd positions use the fixed offset. Even position j uses key character j/2, taken modulo the
    // key length, so the stream repeats every 2 × kKeyLength bytes.
    if (j % 2 != 0) return kKeyOffset;
    return static_cast<uint8_t>(kKey[(j / 2) % kKeyLength] - kKeyOffset);
}

}  // namespace

// at() throws std::out_of_range for any other number; a negative one becomes a huge index after
// the cast.
const StudBookLayout& LayoutOf(int16_t fileNo) { return kLayouts.at(static_cast<std::size_t>(fileNo)); }

void UnscrambleRecord(QByteArray& payload)
{
    for (int j = 0; j < payload.size(); ++j) payload[j] = static_cast<char>(static_cast<uint8_t>(payload[j]) ^ KeyByte(j));
}

uint8_t CheckByte(const QByteArray& payload)
{
    unsigned sum = 0;
    for (char byte : payload) sum += static_cast<uint8_t>(byte);
    return static_cast<uint8_t>(sum % 256);
}

QString DecodePayload(const QByteArray& unscrambled)
{
    QString text;
    for (qsizetype i = 0; i + 1 < unscrambled.size(); i += 2) {
        const char16_t unit =
            static_cast<char16_t>(static_cast<uint8_t>(unscrambled[i]) | (static_cast<uint8_t>(unscrambled[i + 1]) << 8));
        if (unit == 0) break;
        text.append(QChar(unit));
    }
    return text;
}

QStringList SplitFields(const QString& text)
{
    // Each "," of the text with one "," appended closes a field: exactly what split gives.
    return text.split(QChar(u','));
}

std::optional<QByteArray> PackRecord(int16_t fileNo, const QString& text)
{
    const StudBookLayout& layout = LayoutOf(fileNo);
    // A U+0000 inside the text would end it early on reading, so it is refused. The zero-filled
    // payload leaves unused units as U+0000, which DecodePayload stops at.
    if (text.size() > layout.payloadUnits || text.contains(QChar(u'\0'))) return std::nullopt;
    QByteArray payload(layout.recordLength - 1, '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        payload[2 * i] = static_cast<char>(unit & 0xFF);
        payload[2 * i + 1] = static_cast<char>(unit >> 8);
    }
    // Scrambles, since XOR undoes itself. The check byte covers the scrambled bytes, as
    // ReadStudBook checks them before unscrambling.
    UnscrambleRecord(payload);
    payload.append(static_cast<char>(CheckByte(payload)));
    return payload;
}

}  // namespace kestrova
