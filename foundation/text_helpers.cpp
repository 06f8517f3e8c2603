// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/text_helpers.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace kestrova {
namespace {

// A code's word is the same Japanese in two contexts, whole and abbreviated, each translated on its own.
struct WordForms {
    const char* whole;
    const char* abbreviated;
};

template <std::size_t N>
QString Lookup(const std::array<WordForms, N>& table, WordForms contexts, Wording wording, int16_t code)
{
    // Any code outside the table, negative included, gives an empty string rather than an
    // out-of-range index.
    if (code < 0 || static_cast<std::size_t>(code) >= N) return {};
    const WordForms& word = table[static_cast<std::size_t>(code)];
    // The contexts passed here must match the ones in the table's QT_TRANSLATE_NOOP entries, or no
    // translation is found.
    if (wording == Wording::kWhole) return QCoreApplication::translate(contexts.whole, word.whole);
    return QCoreApplication::translate(contexts.abbreviated, word.abbreviated);
}

constexpr WordForms kSexContexts = {"Sex", "Sex, abbreviated"};
// The index is the sex code 0, 1 or 2.
constexpr std::array<WordForms, 3> kSexWords = {{
    {QT_TRANSLATE_NOOP("Sex", "牡"), QT_TRANSLATE_NOOP("Sex, abbreviated", "牡")},
    {QT_TRANSLATE_NOOP("Sex", "牝"), QT_TRANSLATE_NOOP("Sex, abbreviated", "牝")},
    // Two half-width katakana, U+FF7E U+FF9D.
    {QT_TRANSLATE_NOOP("Sex", "ｾﾝ"), QT_TRANSLATE_NOOP("Sex, abbreviated", "ｾﾝ")},
}};

constexpr WordForms kCoatContexts = {"Coat", "Coat, abbreviated"};
// The index is the coat code 0 to 7; 8 and above give an empty word.
constexpr std::array<WordForms, 8> kCoatWords = {{
    {QT_TRANSLATE_NOOP("Coat", "鹿毛"), QT_TRANSLATE_NOOP("Coat, abbreviated", "鹿毛")},
    {QT_TRANSLATE_NOOP("Coat", "栗毛"), QT_TRANSLATE_NOOP("Coat, abbreviated", "栗毛")},
    {QT_TRANSLATE_NOOP("Coat", "黒鹿毛"), QT_TRANSLATE_NOOP("Coat, abbreviated", "黒鹿毛")},
    {QT_TRANSLATE_NOOP("Coat", "芦毛"), QT_TRANSLATE_NOOP("Coat, abbreviated", "芦毛")},
    {QT_TRANSLATE_NOOP("Coat", "栃栗毛"), QT_TRANSLATE_NOOP("Coat, abbreviated", "栃栗毛")},
    {QT_TRANSLATE_NOOP("Coat", "青鹿毛"), QT_TRANSLATE_NOOP("Coat, abbreviated", "青鹿毛")},
    {QT_TRANSLATE_NOOP("Coat", "青毛"), QT_TRANSLATE_NOOP("Coat, abbreviated", "青毛")},
    {QT_TRANSLATE_NOOP("Coat", "白毛"), QT_TRANSLATE_NOOP("Coat, abbreviated", "白毛")},
}};

qsizetype CodePointLength(QStringView text, qsizetype at)
{
    // A high surrogate followed by a low one is one character of two units. A lone surrogate
    // counts as one unit, so the loop always advances.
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
        // A surrogate pair is encoded together, so a character outside the code page gives one "?"
        // rather than two.
        bytes.append(encode.hasError() ? QByteArray("?") : character);
        at += length;
    }
    return bytes;
}

}  // namespace

QString SeiStr(int16_t sex, Wording wording) { return Lookup(kSexWords, kSexContexts, wording, sex); }

QString KeiStr(int16_t coat, Wording wording) { return Lookup(kCoatWords, kCoatContexts, wording, coat); }

QString LeftByByte(const QString& text, int32_t maxBytes)
{
    QByteArray bytes = ToShiftJis(text);
    // A negative maxBytes keeps nothing, and one past the end keeps everything: with 4 bytes, −5
    // gives 0 and 10 gives 4. The cut may fall inside a two-byte character.
    const qsizetype n = std::clamp<qsizetype>(maxBytes, 0, bytes.size());
    bytes.truncate(n);
    QStringDecoder decode("Shift_JIS");
    return decode(bytes);
}

QString CutExt(const QString& fileName)
{
    // Only the last dot counts: "a.b.dat" gives "a.b", and ".dat" gives an empty name.
    const qsizetype dot = fileName.lastIndexOf(QChar(u'.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

bool TickOver(int32_t earlier, int32_t later, int32_t wait)
{
    // Unsigned subtraction wraps. With earlier = −16 (0xFFFFFFF0) and later = 5, elapsed is 21. A
    // negative wait becomes a huge unsigned value, so it is never exceeded.
    const uint32_t elapsed = static_cast<uint32_t>(later) - static_cast<uint32_t>(earlier);
    // Strictly greater: an elapsed time equal to wait is not over.
    return elapsed > static_cast<uint32_t>(wait);
}

QString EscapedControls(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        // Only units up to 0x9F are escaped, so two hex digits always suffice. For example, ESC
        // (0x1B) becomes "\x1b" in lowercase.
        const bool control = unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
        if (control) escaped += QStringLiteral("\\x%1").arg(unit, 2, 16, QLatin1Char('0'));
        else escaped += c;
    }
    return escaped;
}

}  // namespace kestrova
