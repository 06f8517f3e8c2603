// SPDX-License-Identifier: GPL-3.0-or-later
#include "breeding/horse_generation.h"
#include "breeding/debug_sheet_hook.h"
#include "breeding/generation_error.h"
#include "tests/support/breeding_fixture.h"

namespace kestrova::testing {
namespace {

// A white canvas picks stallion 9 and mare 17.
const QString kExampleSire = QStringLiteral("Example Sire,20,22,18,3,7,1,0,1,0");
// The dam's 16, 14, 14, 2, 5 and the sire's 20, 22, 18, 3, 7 match the abilities tests' example
// parents, so the white canvas gives the same 14, 37, 17 when there are no repeats.
const QString kExampleDam = QStringLiteral("Example Dam,16,14,14,2,5,2,1");
const ColourGrid kWhite = UniformGrid(0x00FFFFFF);

class HorseGeneration : public BreedingFixture {
protected:
    // Writes the sire into stallion slot 9 and the dam into mare slot 17, the two that a white
    // canvas picks, and passes layout on as the slot records.
    void WriteExample(const SlotRecords& layout, const QString& dam = kExampleDam)
    {
        WriteStudBook({{9, kExampleSire}}, {{17, dam}}, layout);
    }

    int refreshes = 0;
    std::array<UmaEntry, kGateCount> refreshedEntries{};
    // For the fixture's whole life the data-sheet refresher is replaced by one that counts its
    // calls and copies every gate at that moment, so tests see what a sheet would have read.
    const Seam<DebugSheetRefresher>::Replacement refresher_ = ReplaceDebugSheetRefresher([this] {
        ++refreshes;
        refreshedEntries = game.umaEntry;
    });
};

struct Example {
    const char* what;
    SlotRecords layout;
    int16_t spe, sta, spi;
};

class SireAndDamExample : public HorseGeneration, public ::testing::WithParamInterface<Example> {};

TEST_P(SireAndDamExample, GivesTheHorse)
{
    WriteExample(GetParam().layout);
    GenerateHorse(4, kWhite, QStringLiteral("白"));
    // ASSERT stops the test if generation reported a fatal error, since the field checks below
    // would then tell nothing.
    ASSERT_EQ(fatalErrors, 0);
    const UmaEntry& horse = game.umaEntry[4];
    EXPECT_EQ(horse.name, QStringLiteral("白"));
    EXPECT_EQ(horse.fName, QStringLiteral("Example Sire"));
    EXPECT_EQ(horse.mName, QStringLiteral("Example Dam"));
    EXPECT_EQ(horse.fNo, 1);
    EXPECT_EQ(horse.mNo, 2);
    EXPECT_EQ(horse.sex, 0);
    EXPECT_EQ(horse.coat, 0);
    EXPECT_EQ(horse.qua, 0);
    EXPECT_EQ(horse.dart, 0);
    EXPECT_EQ(horse.teki, 0);
    EXPECT_EQ(horse.spe, GetParam().spe);
    EXPECT_EQ(horse.sta, GetParam().sta);
    EXPECT_EQ(horse.spi, GetParam().spi);
    // Generating into a gate also makes it the menu's current gate.
    EXPECT_EQ(game.menuGate, 4);
    EXPECT_EQ(game.pedigree.hyoNo[1], 1);
}

// The second and third cases give the same horses as the kind 2 and kind 1 abilities tests,
// reached here through the stud book rather than a hand-set cross table.
INSTANTIATE_TEST_SUITE_P(
    WhiteCanvas, SireAndDamExample,
    ::testing::Values(
        // Parents without recorded ancestors: the empty layout must not count as a repeat.
        Example{"NoRepeat", {{1, 1}, {2, 2}}, 14, 37, 17},
        // 240 and 250 stand in the third generation on both sides: 240 first, 25 %, bonus (1, 3, 2) less one.
        Example{"BonusOnBothSides", {{1, 1}, {2, 2}, {3, 10}, {5, 20}, {7, 240}, {8, 250}, {11, 240}, {12, 250}}, 14, 31, 13},
        // 240 twice on the sire's side: inbred, no bonus.
        Example{"RepeatOnOneSide", {{1, 1}, {2, 2}, {3, 10}, {4, 11}, {7, 240}, {9, 240}}, 14, 23, 15}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(HorseGeneration, RefreshesTheDataSheetAfterTheGateHoldsTheHorse)
{
    WriteExample({{1, 1}, {2, 2}});
    GenerateHorse(2, kWhite, QStringLiteral("one"));
    // One refresh per generation, and the snapshot already holds the new name and stamina, so it
    // runs after gate 2 is written.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(refreshedEntries[2].name, QStringLiteral("one"));
    EXPECT_EQ(refreshedEntries[2].sta, 37);
}

TEST_F(HorseGeneration, RefreshWithoutADataSheetDoesNothing)
{
    // An empty refresher stands for a missing data sheet; generation must still fill the gate.
    const auto noSheet = ReplaceDebugSheetRefresher({});
    WriteExample({{1, 1}, {2, 2}});
    GenerateHorse(0, kWhite, QStringLiteral("quiet"));
    EXPECT_EQ(game.umaEntry[0].spe, 14);
}

TEST_F(HorseGeneration, SameGridTwiceGivesTheSameHorse)
{
    WriteExample({{1, 1}, {2, 2}, {3, 10}, {5, 20}, {7, 240}, {8, 250}, {11, 240}, {12, 250}});
    ColourGrid grid;
    for (int i = 0; i < kCanvasSize * kCanvasSize; ++i)
        grid.colours[static_cast<std::size_t>(i)] = static_cast<uint32_t>(i * 40503u) & 0xFFFFFF;
    GenerateHorse(1, grid, QStringLiteral("twice"));
    const UmaEntry first = game.umaEntry[1];
    const auto firstSlots = game.pedigree.hyoNo;
    GenerateHorse(1, grid, QStringLiteral("twice"));
    EXPECT_EQ(game.umaEntry[1], first);
    EXPECT_EQ(game.pedigree.hyoNo, firstSlots);
}

// The mended fault: a failed generation leaves the gate, menuGate and the pedigree as they were.
TEST_F(HorseGeneration, FailureKeepsThePreviousHorseWhole)
{
    WriteExample({{1, 1}, {2, 2}});
    GenerateHorse(3, kWhite, QStringLiteral("kept"));
    const UmaEntry kept = game.umaEntry[3];
    const PedigreeTables keptPedigree = game.pedigree;
    // Moved away from 3, so a failed run that set menuGate to its own gate would show.
    game.menuGate = 6;

    // A dam whose stamina range is 0, and who links to a record with ancestors of its own.
    WriteExample({{1, 1}, {2, 3}, {5, 30}}, QStringLiteral("Broken Dam,16,-4,14,2,5,3,1"));
    // Although the dam links to a record with ancestors of its own, the throw leaves the gate,
    // menuGate and the pedigree's slots and names as the first run left them; refreshes stay at
    // the first run's 1 and no fatal error is counted.
    EXPECT_THROW(GenerateHorse(3, kWhite, QStringLiteral("lost")), GenerationError);
    EXPECT_EQ(game.umaEntry[3], kept);
    EXPECT_EQ(game.menuGate, 6);
    EXPECT_EQ(game.pedigree.hyoNo, keptPedigree.hyoNo);
    EXPECT_EQ(game.pedigree.hyoName, keptPedigree.hyoName);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(fatalErrors, 0);
}

TEST_F(HorseGeneration, NoSuchGate)
{
    WriteExample({{1, 1}, {2, 2}});
    // Gates past either end are refused with GenerationError, and the data sheet is not refreshed.
    EXPECT_THROW(GenerateHorse(8, kWhite, QStringLiteral("x")), GenerationError);
    EXPECT_THROW(GenerateHorse(-1, kWhite, QStringLiteral("x")), GenerationError);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(HorseGeneration, DeriveHorseTouchesNoGate)
{
    WriteExample({{1, 1}, {2, 2}});
    UmaEntry horse;
    // DeriveHorse returns the canvas statistics and draws along with the horse but writes no gate;
    // fRec 9 matches the white canvas measured directly.
    const HorseWorkings workings = DeriveHorse(kWhite, QStringLiteral("loose"), horse);
    EXPECT_EQ(workings.canvas.fRec, 9);
    EXPECT_EQ(workings.draws.speNum, 487);
    EXPECT_EQ(workings.draws.staNum, 485);
    EXPECT_EQ(horse.sta, 37);
    for (const UmaEntry& entry : game.umaEntry) EXPECT_EQ(entry, UmaEntry{});
    EXPECT_EQ(refreshes, 0);
}

}  // namespace
}  // namespace kestrova::testing
