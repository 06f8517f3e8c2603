// SPDX-License-Identifier: GPL-3.0-or-later
#include "breeding/ability_spans.h"
#include "breeding/horse_generation.h"
#include "foundation/data_folder.h"
#include "tests/support/breeding_fixture.h"

#include <random>

namespace kestrova::testing {
namespace {

StudBookBuffers Parents(int16_t spe1, int16_t sta1, int16_t spi1, int16_t range1, int16_t spe2, int16_t sta2, int16_t spi2,
                        int16_t range2)
{
    StudBookBuffers parents;
    parents.uma1Spe = spe1, parents.uma1Sta = sta1, parents.uma1Spi = spi1, parents.uma1Range = range1;
    parents.uma2Spe = spe2, parents.uma2Sta = sta2, parents.uma2Spi = spi2, parents.uma2Range = range2;
    return parents;
}

// Inbred draws with the largest bonus (3, 3, 3). Speed 5..24 and spirit 5..22; stamina 12..40,
// a filly's from 8; the lowest speed takes 7 from that stamina.
TEST(AbilitySpans, OfOneSireAndDam)
{
    const AbilitySpans spans = SpansOfParents(Parents(20, 22, 18, 3, 16, 14, 14, 2));
    EXPECT_EQ(spans, (AbilitySpans{{12, 24}, {1, 40}, {5, 22}}));
}

class StudBookSpans : public BreedingFixture {};

// Plain pairs give speed and spirit 5..22, stamina 6..44; a strong last sire and a wide last
// mare, each only reached by some pictures, widen them.
TEST_F(StudBookSpans, AreTheWidestOverEveryReachableSireAndDam)
{
    WriteStudBook({{32, QStringLiteral("Strong,15,30,15,2,0,33,0,0,0")}}, {{31, QStringLiteral("Wide,15,20,15,6,0,132,0")}});
    game.studBook.uma1Name = QStringLiteral("kept");
    EXPECT_EQ(StudBookAbilitySpans(), (AbilitySpans{{12, 24}, {0, 54}, {0, 22}}));
    EXPECT_EQ(game.studBook.uma1Name, u"kept"_qs);
}

TEST(AbilitySpansOfTheGame, HoldEveryHorseOfItsStudBook)
{
    const auto folder = ReplaceDataFolder(QStringLiteral(KESTROVA_SOURCE_DATA_DIR));
    const AbilitySpans spans = StudBookAbilitySpans();
    std::mt19937 random(2026);
    for (int i = 0; i < 300; ++i) {
        ColourGrid grid;
        // Few colours as often as many, so that every row of parents is reached.
        const uint32_t colours = 1u << (i % 25);
        for (uint32_t& colour : grid.colours) colour = random() % colours * 0x9E3779u % 0x1000000u;
        UmaEntry horse;
        DeriveHorse(grid, QStringLiteral("馬"), horse);
        EXPECT_GE(horse.spe, spans.spe.low);
        EXPECT_LE(horse.spe, spans.spe.high);
        EXPECT_GE(horse.sta, spans.sta.low);
        EXPECT_LE(horse.sta, spans.sta.high);
        EXPECT_GE(horse.spi, spans.spi.low);
        EXPECT_LE(horse.spi, spans.spi.high);
    }
}

}  // namespace
}  // namespace kestrova::testing
