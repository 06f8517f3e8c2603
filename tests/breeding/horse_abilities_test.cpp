// SPDX-License-Identifier: GPL-3.0-or-later
#include "breeding/horse_abilities.h"
#include "breeding/cross_bonus.h"
#include "breeding/generation_error.h"
#include "tests/support/breeding_fixture.h"

#include <gtest/gtest.h>

namespace kestrova::testing {
namespace {

// The sire sits in the uma1 fields and the dam in uma2; the white-canvas midpoints come from
// these, speed (20 + 16) / 2 = 18 and spirit (18 + 14) / 2 = 16.
StudBookBuffers ExampleParents()
{
    StudBookBuffers p;
    p.uma1Spe = 20, p.uma1Sta = 22, p.uma1Spi = 18, p.uma1Range = 3, p.uma1Seed = 7;
    p.uma1Kei = 0, p.uma1QuaType = 1, p.uma1DartType = 0;
    p.uma2Spe = 16, p.uma2Sta = 14, p.uma2Spi = 14, p.uma2Range = 2, p.uma2Seed = 5, p.uma2Kei = 1;
    return p;
}

class HorseAbilities : public ::testing::Test {
protected:
    // Derivation reads and writes the global game state, and the cross bonus lands in
    // game.pedigree, so the state is cleared before and after each test to keep one test's cross
    // tables out of the next.
    void SetUp() override { ResetGameState(); }
    void TearDown() override { ResetGameState(); }

    // Only entry 0 of the cross tables is written; every other entry keeps the value the reset
    // gave it.
    static void SetFirstCross(int16_t count, int16_t kind, int32_t no, double blood)
    {
        PedigreeTables& p = game.pedigree;
        p.crossCount = count;
        p.crossKind[0] = kind;
        p.crossNo[0] = no;
        p.crossBlood[0] = blood;
    }

    UmaEntry Derive(const StudBookBuffers& parents = ExampleParents())
    {
        UmaEntry horse;
        // Always measures the white canvas, and keeps the draws in a member so that tests can
        // check the spreads and midpoints as well as the finished horse.
        draws = DeriveAbilities(MeasureCanvas(UniformGrid(0x00FFFFFF)), parents, horse);
        return horse;
    }

    AbilityDraws draws;
};

TEST_F(HorseAbilities, WhiteCanvasWithoutRepeatedAncestor)
{
    const UmaEntry horse = Derive();
    EXPECT_EQ(draws.speSpread, 2);
    EXPECT_EQ(draws.speMid, 18);
    EXPECT_EQ(draws.spiMid, 16);
    EXPECT_FALSE(draws.inbred);
    EXPECT_EQ(horse.spe, 14);
    EXPECT_EQ(horse.sta, 37);
    EXPECT_EQ(horse.spi, 17);
    EXPECT_EQ(horse.dart, 0);
    EXPECT_EQ(horse.qua, 0);
    EXPECT_EQ(horse.coat, 0);
    EXPECT_EQ(horse.teki, 0);
    EXPECT_EQ(horse.sex, 0);
}

TEST_F(HorseAbilities, BonusOfAnAncestorOnBothSides)
{
    // Kind 2 puts ancestor 240 on both sides at 25 % blood, above 18.75, so its full (1, 3, 2)
    // bonus is cut by one in each, to (0, 2, 1).
    SetFirstCross(2, 2, 240, 25);
    const UmaEntry horse = Derive();
    EXPECT_EQ(game.pedigree.crossSpe, 0);
    EXPECT_EQ(game.pedigree.crossSta, 2);
    EXPECT_EQ(game.pedigree.crossSpi, 1);
    EXPECT_EQ(horse.spe, 14);
    EXPECT_EQ(horse.sta, 31);
    EXPECT_EQ(horse.spi, 13);
}

TEST_F(HorseAbilities, OneSidedRepeatIsInbredWithoutBonus)
{
    // Kind 1 makes the repeat one-sided: the draws are flagged inbred and no bonus is added,
    // though speed still comes out at 14.
    SetFirstCross(2, 1, 240, 25);
    const UmaEntry horse = Derive();
    EXPECT_TRUE(draws.inbred);
    EXPECT_EQ(draws.staSpread, 2);
    EXPECT_EQ(horse.spe, 14);
    EXPECT_EQ(horse.sta, 23);
    EXPECT_EQ(horse.spi, 15);
}

TEST_F(HorseAbilities, FillyLosesFourStamina)
{
    ColourGrid grid = UniformGrid(0x00FFFFFF);
    grid.Set(31, 31, 0x00FFFFFE);  // colorTotal 2159: a filly
    UmaEntry horse;
    DeriveAbilities(MeasureCanvas(grid), ExampleParents(), horse);
    EXPECT_EQ(horse.sex, 1);
    EXPECT_EQ(horse.sta, 37 - 4);
}

TEST_F(HorseAbilities, CrossBonusIsReducedOnlyAboveEighteenPointSevenFive)
{
    struct Case {
        int32_t no;
        double blood;
        int16_t spe, sta, spi;
    };
    // Ancestor 240 gives its full (1, 3, 2) at exactly 18.75 % and one less in each at 18.76; 9
    // and 15 each raise a single ability, while 456 and 10 give nothing.
    for (const Case& c : {Case{240, 18.75, 1, 3, 2}, Case{240, 18.76, 0, 2, 1}, Case{9, 50, 0, 0, 2}, Case{15, 12.5, 3, 0, 0},
                          Case{456, 25, 0, 0, 0}, Case{10, 12.5, 0, 0, 0}}) {
        SetFirstCross(1, 2, c.no, c.blood);
        CrossBonus();
        EXPECT_EQ(game.pedigree.crossSpe, c.spe) << c.no << " " << c.blood;
        EXPECT_EQ(game.pedigree.crossSta, c.sta) << c.no << " " << c.blood;
        EXPECT_EQ(game.pedigree.crossSpi, c.spi) << c.no << " " << c.blood;
    }
    EXPECT_TRUE(IsCrossBonusKey(240));
    EXPECT_FALSE(IsCrossBonusKey(241));
}

TEST(AbilityFloors, ShortfallsArePaidOnward)
{
    struct Case {
        Abilities drawn, floored;
    };
    // Speed is raised to 12 and the shortfall is paid from stamina, then spirit, each stopping at
    // 0. {9, 2, 5} lacks 3: stamina pays 2 and spirit 1, giving {12, 0, 4}. {3, 1, 5} lacks 9,
    // both run dry and the rest is dropped. A negative stamina is paid onward the same way, so
    // {20, -3, 2} ends at {20, 0, 0}.
    for (const Case& c : {Case{{9, 2, 5}, {12, 0, 4}}, Case{{12, 0, 0}, {12, 0, 0}}, Case{{10, 5, 1}, {12, 3, 1}},
                          Case{{3, 1, 5}, {12, 0, 0}}, Case{{20, -3, 2}, {20, 0, 0}}, Case{{15, 20, -1}, {15, 20, 0}}})
        EXPECT_EQ(Floored(c.drawn), c.floored) << c.drawn.spe << " " << c.drawn.sta << " " << c.drawn.spi;
}

TEST(AbilityTables, DirtAptitudeByKey)
{
    // Each row: the dart codes for keys 0..9.
    const std::vector<std::pair<int16_t, std::array<int32_t, 10>>> rows = {{0, {0, 0, 0, 0, 1, 1, 1, 2, 2, 3}},
                                                                           {1, {0, 1, 1, 1, 1, 1, 2, 2, 2, 3}},
                                                                           {2, {0, 1, 1, 2, 2, 2, 2, 2, 2, 3}},
                                                                           {3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                                                           {-1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}};
    // Types 0 to 2 squeeze keys 0 to 9 into dart codes 0 to 3, each with its own thresholds; type
    // 3 and -1 return the key unchanged.
    for (const auto& [type, codes] : rows)
        for (int32_t key = 0; key < 10; ++key)
            EXPECT_EQ(DartFor(type, key), codes[static_cast<std::size_t>(key)]) << type << " " << key;
}

TEST(AbilityTables, RunningStyleByKey)
{
    const std::vector<std::pair<int16_t, std::array<int32_t, 10>>> rows = {{0, {0, 0, 0, 0, 1, 1, 1, 2, 3, 3}},
                                                                           {1, {0, 0, 1, 1, 1, 1, 2, 2, 2, 3}},
                                                                           {2, {0, 1, 1, 1, 2, 2, 2, 2, 3, 3}},
                                                                           {3, {0, 0, 1, 2, 2, 2, 3, 3, 3, 3}},
                                                                           {4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}};
    // Type 4 passes the key through; types 0 to 3 squeeze it into 0 to 3, each at its own
    // thresholds.
    for (const auto& [type, codes] : rows)
        for (int32_t key = 0; key < 10; ++key)
            EXPECT_EQ(QuaFor(type, key), codes[static_cast<std::size_t>(key)]) << type << " " << key;
}

TEST(AbilityTables, CoatRules)
{
    struct Case {
        int16_t sire, dam;
        int32_t coatKey, colorKinds, coat;
    };
    // For key 19, swapping sire and dam (with 15 and 14 kinds) turns 7 into 3. With coats 5 and 6,
    // keys 0 to 5 give the sire's 5 and 6 to 10 the dam's 6, and from 11 the coat runs 0, 0, 1,
    // then on to 6 at 19.
    for (const Case& c :
         {Case{1, 3, 19, 15, 7}, Case{3, 1, 19, 14, 3}, Case{1, 3, 9, 15, 1}, Case{3, 1, 10, 1, 3}, Case{3, 3, 13, 4, 3},
          Case{5, 6, 0, 4, 5}, Case{5, 6, 5, 4, 5}, Case{5, 6, 6, 4, 6}, Case{5, 6, 10, 4, 6}, Case{5, 6, 11, 4, 0},
          Case{5, 6, 12, 4, 0}, Case{5, 6, 13, 4, 1}, Case{5, 6, 15, 4, 2}, Case{5, 6, 16, 4, 3}, Case{5, 6, 17, 4, 4},
          Case{5, 6, 18, 4, 5}, Case{5, 6, 19, 4, 6}, Case{7, 2, 3, 4, 7}})
        EXPECT_EQ(CoatFor(c.sire, c.dam, c.coatKey, c.colorKinds), c.coat) << c.sire << " " << c.dam << " " << c.coatKey;
}

TEST(AbilityTables, HalvesRoundToEven)
{
    // Ties go to the even neighbour: 37 / 2 = 18.5 gives 18, 39 / 2 = 19.5 gives 20, and -3 / 2 =
    // -1.5 gives -2, not -1.
    for (auto [sum, rounded] :
         std::vector<std::pair<int32_t, int32_t>>{{37, 18}, {39, 20}, {5, 2}, {4, 2}, {-1, 0}, {-3, -2}, {0, 0}})
        EXPECT_EQ(HalfRoundedToEven(sum), rounded) << sum;
}

TEST_F(HorseAbilities, RangeOfZeroIsAnError)
{
    StudBookBuffers parents = ExampleParents();
    parents.uma2Sta = -4;  // stamina range -4 + 2 x 2
    UmaEntry horse;
    // Derivation refuses a zero stamina range with GenerationError instead of returning a horse.
    EXPECT_THROW(Derive(parents), GenerationError);
}

TEST_F(HorseAbilities, AbilityBeyondSixteenBitsIsAnError)
{
    StudBookBuffers parents = ExampleParents();
    parents.uma1Sta = 32767;  // stamina from 32765 upward
    parents.uma2Sta = 100;
    // A stamina that cannot fit the horse's 16-bit field is also a GenerationError rather than a
    // wrapped value.
    EXPECT_THROW(Derive(parents), GenerationError);
}

}  // namespace
}  // namespace kestrova::testing
