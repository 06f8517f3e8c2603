// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/text_helpers.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace kestrova {
namespace {

template <std::size_t N>
QString Lookup(const std::array<const char16_t*, N>& table, int16_t code)
{
    if (code < 0 || static_cast<std::size_t>(code) >= N) return {};
    return QString::fromUtf16(table[static_cast<std::size_t>(code)]);
}

qsizetype CodePointLength(QStringView text, qsizetype at)
{
    const bool pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
    return pair ? 2 : 1;
}

// Whole when the code page has every character; otherwise character by character, so that
// one it lacks becomes the single byte "?" as Windows' own conversion makes it, not the
// converter's two-byte substitute.
QByteArray ToShiftJis(QStringView text)
{
    QStringEncoder whole("Shift_JIS", QStringConverter::Flag::Stateless);
    QByteArray bytes = whole(text);
    if (!whole.hasError()) return bytes;
    bytes.clear();
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = CodePointLength(text, at);
        // A fresh encoder each time: the converter keeps an error for good once it has one.
        QStringEncoder encode("Shift_JIS", QStringConverter::Flag::Stateless);
        const QByteArray character = encode(text.mid(at, length));
        bytes.append(encode.hasError() ? QByteArray("?") : character);
        at += length;
    }
    return bytes;
}

}  // namespace

QString SeiStr(int16_t sex)
{
    static constexpr std::array<const char16_t*, 3> words = {u"牡", u"牝", u"\uFF7E\uFF9D"};
    return Lookup(words, sex);
}

QString KeiStr(int16_t coat)
{
    static constexpr std::array<const char16_t*, 8> words = {u"鹿毛",   u"栗毛",   u"黒鹿毛", u"芦毛",
                                                             u"栃栗毛", u"青鹿毛", u"青毛",   u"白毛"};
    return Lookup(words, coat);
}

QString LeftByByte(const QString& text, int32_t maxBytes)
{
    QByteArray bytes = ToShiftJis(text);
    const qsizetype n = std::clamp<qsizetype>(maxBytes, 0, bytes.size());
    bytes.truncate(n);
    QStringDecoder decode("Shift_JIS");
    return decode(bytes);
}

QString CutExt(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QChar(u'.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

bool TickOver(int32_t earlier, int32_t later, int32_t wait)
{
    const uint32_t elapsed = static_cast<uint32_t>(later) - static_cast<uint32_t>(earlier);
    return elapsed > static_cast<uint32_t>(wait);
}

QString EscapedControls(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        const bool control = unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
        if (control) escaped += QStringLiteral("\\x%1").arg(unit, 2, 16, QLatin1Char('0'));
        else escaped += c;
    }
    return escaped;
}

}  // namespace kestrova
