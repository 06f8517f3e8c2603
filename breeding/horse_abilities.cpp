// SPDX-License-Identifier: GPL-3.0-or-later
#include "breeding/horse_abilities.h"

#include "breeding/cross_bonus.h"
#include "breeding/generation_error.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace kestrova {
namespace {

constexpr int32_t kAbilityPivot = 15;  // abilities fall between the parents' mean and this
constexpr int32_t kSpeedFloor = 12;
constexpr int32_t kFillyStaminaPenalty = 4;
constexpr int16_t kSideSpread = 2;  // the stamina and fighting-spirit spreads before any bonus
constexpr int16_t kBothSides = 2;

// Narrows a value for a 16-bit field and throws a GenerationError named by `what` instead of
// letting it wrap.
int16_t Fit16(int32_t value, const char* what)
{
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw GenerationError(std::string(what) + " does not fit 16 bits");
    return static_cast<int16_t>(value);
}

// A draw gives (num Mod range) + base.
struct DrawShape {
    int32_t range, base;
    // The largest draw when num is not negative; for example range 13 and base 12 give 24.
    int32_t Highest() const { return base + range - 1; }
};

int32_t Draw(int32_t num, DrawShape shape, const char* what)
{
    // A range of 0 would divide by zero in the modulo below, so it is refused first.
    if (shape.range == 0) throw GenerationError(std::string(what) + " draw has a range of 0");
    return num % shape.range + shape.base;
}

// Being inbred widens the range by a further spread below, so only the floor drops.
DrawShape MidShape(int32_t mid, int32_t spread, bool inbred)
{
    // For example mid 20 and spread 3 give lo 15 and width 7, so the shape is {13, 12} and draws
    // run from 12 to 24; inbred it is {16, 9}, from 9 to 24.
    const int32_t lo = std::min(mid, kAbilityPivot);
    const int32_t width = std::max(mid, kAbilityPivot) - lo + 2;
    return inbred ? DrawShape{width + 3 * spread, lo - 2 * spread} : DrawShape{width + 2 * spread, lo - spread};
}

// The sire's stamina sets the floor and the dam's widens the range. For example uma1Sta 10,
// uma2Sta 8 and spread 2 give {12, 8}, draws 8 to 19; inbred it is {14, 6}, draws 6 to 19.
DrawShape StaminaShape(const StudBookBuffers& parents, int32_t spread, bool inbred)
{
    return inbred ? DrawShape{parents.uma2Sta + 3 * spread, parents.uma1Sta - 2 * spread}
                  : DrawShape{parents.uma2Sta + 2 * spread, parents.uma1Sta - spread};
}

AbilityDraws DrawSettings(const CanvasStatistics& canvas, const StudBookBuffers& parents)
{
    AbilityDraws d;
    // The two numerators each mix one parent's seed with one canvas edge sum.
    d.speNum = parents.uma1Seed + canvas.leftEdgeSum;
    d.staNum = parents.uma2Seed + canvas.topEdgeSum;
    // The mean rounded with the +1: for example 20 + 22 + 1 = 43 has an odd floor half of 21, so
    // speMid is 22.
    d.speMid = HalfRoundedToEven(parents.uma1Spe + parents.uma2Spe + 1);
    d.spiMid = HalfRoundedToEven(parents.uma1Spi + parents.uma2Spi + 1);
    int32_t speSpread = HalfRoundedToEven(parents.uma1Range + parents.uma2Range);
    int32_t staSpread = kSideSpread, spiSpread = kSideSpread;
    const PedigreeTables& p = game.pedigree;
    // Only entry 0, the closest repeated ancestor, decides the bonus, and only when it lies on
    // both sides. The cross fields are read through `p` after CrossBonus has run.
    if (p.crossKind[0] == kBothSides && p.crossCount > 0) {
        CrossBonus();
        speSpread += p.crossSpe;
        staSpread += p.crossSta;
        spiSpread += p.crossSpi;
    }
    d.speSpread = Fit16(speSpread, "speed spread");
    d.staSpread = Fit16(staSpread, "stamina spread");
    d.spiSpread = Fit16(spiSpread, "spirit spread");
    // Any repeated ancestor lowers the draw floors, even a one-sided one that brings no bonus.
    d.inbred = p.crossCount > 0;
    return d;
}

// Spirit takes its numerator from hist5Sum, not from the draw settings.
Abilities DrawAbilities(const AbilityDraws& d, const StudBookBuffers& parents, int32_t sex, int32_t hist5Sum)
{
    Abilities a{};
    a.spe = Draw(d.speNum, MidShape(d.speMid, d.speSpread, d.inbred), "speed");
    a.sta = Draw(d.staNum, StaminaShape(parents, d.staSpread, d.inbred), "stamina");
    // The penalty comes before Floored, so stamina pushed below 0 is then taken from spirit.
    if (sex == 1) a.sta -= kFillyStaminaPenalty;
    a.spi = Draw(hist5Sum, MidShape(d.spiMid, d.spiSpread, d.inbred), "spirit");
    return a;
}

// Each row lists the first key of codes 1, 2 and 3; lower keys give 0.
using KeyRow = std::array<int32_t, 3>;

int32_t CodeFromRow(const KeyRow& firstKeys, int32_t key)
{
    // Counts the first keys that are not above `key`: with row {4, 7, 9}, key 3 gives 0, key 7
    // gives 2 and key 9 gives 3.
    return static_cast<int32_t>(std::upper_bound(firstKeys.begin(), firstKeys.end(), key) - firstKeys.begin());
}

}  // namespace

// The shift is a floor, so negative sums also round to even: 5 gives 2, 7 gives 4, -3 gives -2 and
// -1 gives 0.
int32_t HalfRoundedToEven(int32_t sum)
{
    const int32_t floorHalf = sum >> 1;
    if (sum % 2 == 0) return floorHalf;
    return floorHalf % 2 == 0 ? floorHalf : floorHalf + 1;
}

// For example {9, 2, 5}: speed rises to 12, stamina drops to -1, spirit pays the 1 and becomes 4,
// so the result is {12, 0, 4}.
Abilities Floored(Abilities a)
{
    if (a.spe < kSpeedFloor) {
        a.sta -= kSpeedFloor - a.spe;
        a.spe = kSpeedFloor;
    }
    if (a.sta < 0) {
        a.spi += a.sta;
        a.sta = 0;
    }
    if (a.spi < 0) a.spi = 0;
    return a;
}

int32_t DartFor(int16_t dartType, int32_t dartKey)
{
    static constexpr std::array<KeyRow, 3> rows = {{{4, 7, 9}, {1, 6, 9}, {1, 3, 9}}};
    // A type outside the table returns the key itself as the code.
    if (dartType < 0 || dartType >= static_cast<int16_t>(rows.size())) return dartKey;
    return CodeFromRow(rows[static_cast<std::size_t>(dartType)], dartKey);
}

int32_t QuaFor(int16_t quaType, int32_t quaKey)
{
    static constexpr std::array<KeyRow, 4> rows = {{{4, 7, 8}, {2, 6, 9}, {1, 4, 8}, {2, 3, 6}}};
    if (quaType < 0 || quaType >= static_cast<int16_t>(rows.size())) return quaKey;
    return CodeFromRow(rows[static_cast<std::size_t>(quaType)], quaKey);
}

int32_t CoatFor(int16_t sireCoat, int16_t damCoat, int32_t coatKey, int32_t colorKinds)
{
    constexpr int16_t kChestnut = 1, kGrey = 3, kWhite = 7;
    const bool chestnutAndGrey = (sireCoat == kChestnut && damCoat == kGrey) || (sireCoat == kGrey && damCoat == kChestnut);
    if (chestnutAndGrey) {
        // The white coat needs both this exact key and colorKinds of 15; otherwise the key alone
        // picks between the two parents' coats.
        if (coatKey == 19 && colorKinds == 15) return kWhite;
        return coatKey <= 9 ? kChestnut : kGrey;
    }
    if (sireCoat == kGrey && damCoat == kGrey) return kGrey;
    if (coatKey <= 5) return sireCoat;
    if (coatKey <= 10) return damCoat;                                            // 7 never occurs: it was turned into 0
    static constexpr std::array<int32_t, 9> fixed = {0, 0, 1, 2, 2, 3, 4, 5, 6};  // keys 11..19
    // Keys 11 and up index from 0; for example key 14 gives fixed[3], which is 2.
    return fixed[static_cast<std::size_t>(coatKey - 11)];
}

AbilitySpans SpansOfParents(const StudBookBuffers& parents)
{
    // The spans always use the inbred shapes with the largest bonus, because these reach lowest;
    // Highest is the same with or without inbreeding.
    const CrossBonusTriple bonus = LargestCrossBonus();
    const int32_t speMid = HalfRoundedToEven(parents.uma1Spe + parents.uma2Spe + 1);
    const int32_t spiMid = HalfRoundedToEven(parents.uma1Spi + parents.uma2Spi + 1);
    const DrawShape spe = MidShape(speMid, HalfRoundedToEven(parents.uma1Range + parents.uma2Range) + bonus.spe, true);
    const DrawShape sta = StaminaShape(parents, kSideSpread + bonus.sta, true);
    const DrawShape spi = MidShape(spiMid, kSideSpread + bonus.spi, true);
    // Each end is floored on its own; the filly penalty is applied only to the low end, where it
    // can only lower the result.
    const Abilities low = Floored({spe.base, sta.base - kFillyStaminaPenalty, spi.base});
    const Abilities high = Floored({spe.Highest(), sta.Highest(), spi.Highest()});
    return {{low.spe, high.spe}, {low.sta, high.sta}, {low.spi, high.spi}};
}

AbilityDraws DeriveAbilities(const CanvasStatistics& canvas, const StudBookBuffers& parents, UmaEntry& horse)
{
    // DrawSettings must come first: it may run CrossBonus, and its spreads and inbred flag shape
    // every draw.
    const AbilityDraws draws = DrawSettings(canvas, parents);
    const Abilities a = Floored(DrawAbilities(draws, parents, canvas.sex, canvas.hist5Sum));
    horse.sex = Fit16(canvas.sex, "sex");
    horse.coat = Fit16(CoatFor(parents.uma1Kei, parents.uma2Kei, canvas.coatKey, canvas.colorKinds), "coat");
    horse.qua = Fit16(QuaFor(parents.uma1QuaType, canvas.quaKey), "running style");
    horse.spe = Fit16(a.spe, "speed");
    horse.sta = Fit16(a.sta, "stamina");
    horse.spi = Fit16(a.spi, "spirit");
    horse.teki = Fit16(canvas.teki, "distance aptitude");
    horse.dart = Fit16(DartFor(parents.uma1DartType, canvas.dartKey), "dirt aptitude");
    // The settings are returned so the caller can keep them with the canvas statistics.
    return draws;
}

}  // namespace kestrova
