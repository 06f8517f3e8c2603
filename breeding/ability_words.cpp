// SPDX-License-Identifier: GPL-3.0-or-later
#include "breeding/ability_words.h"

#include <QCoreApplication>

#include <array>

namespace kestrova {
namespace {

// A code below 0 or at least N takes the word at `otherwise`; the table holds the source text, and
// translation happens at each call in the AbilityWords context.
template <std::size_t N>
QString WordOf(const std::array<const char*, N>& words, int16_t code, std::size_t otherwise)
{
    const bool listed = code >= 0 && static_cast<std::size_t>(code) < N;
    return QCoreApplication::translate("AbilityWords", words[listed ? static_cast<std::size_t>(code) : otherwise]);
}

}  // namespace

QString RunningStyleWord(int16_t qua)
{
    static constexpr std::array<const char*, 4> kWords = {
        QT_TRANSLATE_NOOP("AbilityWords", "逃げ"), QT_TRANSLATE_NOOP("AbilityWords", "先行"),
        QT_TRANSLATE_NOOP("AbilityWords", "差し"), QT_TRANSLATE_NOOP("AbilityWords", "追込")};
    // A qua of 7 or -1 falls back to index 1 and reads as the second word.
    return WordOf(kWords, qua, 1);
}

QString DistanceAptitudeWord(int16_t teki)
{
    // Only 0 has its own word; every other value, negatives included, gets the second.
    return teki == 0 ? QCoreApplication::translate("AbilityWords", "影響") : QCoreApplication::translate("AbilityWords", "万能");
}

QString DirtAptitudeWord(int16_t dart)
{
    static constexpr std::array<const char*, 4> kWords = {
        QT_TRANSLATE_NOOP("AbilityWords", "得意"), QT_TRANSLATE_NOOP("AbilityWords", "こなす"),
        QT_TRANSLATE_NOOP("AbilityWords", "下手"), QT_TRANSLATE_NOOP("AbilityWords", "得意だが芝が下手")};
    // A dart of 4 or -2 falls back to index 1.
    return WordOf(kWords, dart, 1);
}

}  // namespace kestrova
