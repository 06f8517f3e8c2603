// SPDX-License-Identifier: GPL-3.0-or-later
#include "breeding/pedigree.h"
#include "breeding/generation_error.h"
#include "tests/support/breeding_fixture.h"

#include <QRegularExpression>

#include <limits>

namespace kestrova::testing {
namespace {

// One row of the cross table: the repeated record's number, its kind and its blood share in
// percent. The defaulted == lets a whole expected list be compared with EXPECT_EQ.
struct CrossEntry {
    int32_t no;
    int16_t kind;
    double blood;
    bool operator==(const CrossEntry&) const = default;
};

// Copies the first crossCount rows of the three parallel cross arrays in table order, so a
// comparison checks the order of the rows as well as their values.
std::vector<CrossEntry> CrossList()
{
    const PedigreeTables& p = game.pedigree;
    std::vector<CrossEntry> list;
    for (int k = 0; k < p.crossCount; ++k) list.push_back({p.crossNo[k], p.crossKind[k], p.crossBlood[k]});
    return list;
}

// gtest finds this PrintTo by argument-dependent lookup and uses it in failure messages, printing
// a row such as {40, kind 2, 18.75%}.
void PrintTo(const CrossEntry& e, std::ostream* os) { *os << "{" << e.no << ", kind " << e.kind << ", " << e.blood << "%}"; }

// Every slot filled with a record of its own: slot s holds record 100 + s.
SlotRecords CompletePedigree()
{
    SlotRecords layout;
    // Slot 1 is the sire and slot 2 the dam, and slot s has its parents in 2s+1 and 2s+2. So slots
    // 1 to 2, 3 to 6, 7 to 14 and 15 to 30 make four generations.
    for (int32_t slot = 1; slot <= 30; ++slot) layout[slot] = 100 + slot;
    return layout;
}

class PedigreeTest : public BreedingFixture {
protected:
    // layout.at throws std::out_of_range if slot 1 or 2 is absent. A fatal failure from the ASSERT
    // returns only from Build, and the calling test goes on.
    void Build(const SlotRecords& layout)
    {
        WriteRegister(layout);
        BuildPedigree(layout.at(1), layout.at(2));
        ASSERT_EQ(fatalErrors, 0);
    }
};

TEST_F(PedigreeTest, SlotTablesHoldTheConstantSharesAndSides)
{
    InitPedigreeTables();
    const PedigreeTables& p = game.pedigree;
    // Sides follow the line back to the parent: slot 15 comes from 7, then 3, then 1, so it is the
    // sire's side (1), while 23 comes from 11, then 5, then 2, so it is the dam's side (2). Shares
    // halve with each generation: 50, 25, 12.5, 6.25.
    for (int32_t slot : {1, 3, 4, 7, 10, 15, 22}) EXPECT_EQ(p.hyoSide[slot], 1.0) << slot;
    for (int32_t slot : {2, 5, 6, 11, 14, 23, 30}) EXPECT_EQ(p.hyoSide[slot], 2.0) << slot;
    for (auto [slot, share] :
         std::vector<std::pair<int, double>>{{1, 50}, {2, 50}, {3, 25}, {6, 25}, {7, 12.5}, {14, 12.5}, {15, 6.25}, {30, 6.25}})
        EXPECT_EQ(p.hyoBlood[slot], share) << slot;
}

TEST_F(PedigreeTest, CompletePedigreeWithoutRepeatsHasNoCross)
{
    Build(CompletePedigree());
    const PedigreeTables& p = game.pedigree;
    for (int32_t slot = 1; slot <= 30; ++slot) {
        // The register names each record "Anc" followed by its number, so every slot shows the
        // record's own name.
        EXPECT_EQ(p.hyoNo[slot], 100 + slot);
        EXPECT_EQ(p.hyoName[slot], QStringLiteral("Anc%1").arg(100 + slot));
        EXPECT_EQ(p.hyoCross[slot], 0);
    }
    EXPECT_EQ(p.crossCount, 0);
}

// One parameter row: a label for the test name, the slots that override the complete pedigree, the
// expected cross list, and selected slot marks.
struct RepeatCase {
    const char* what;
    SlotRecords repeats;  // laid over the complete pedigree
    std::vector<CrossEntry> crosses;
    std::map<int32_t, int16_t> marks;  // slot to hyoCross
};

class RepeatedAncestors : public PedigreeTest, public ::testing::WithParamInterface<RepeatCase> {};

// Recursively drops both child slots and their own children, skipping any child slot past 30. For
// example, slot 5 loses 11 and 12, then 23 to 26.
void EraseDescendants(SlotRecords& layout, int32_t slot)
{
    for (int32_t child : {2 * slot + 1, 2 * slot + 2}) {
        if (child > 30) continue;
        layout.erase(child);
        EraseDescendants(layout, child);
    }
}

// A repeated ancestor has no recorded parents unless the case gives them, so nothing repeats with it by chance.
SlotRecords LaidOver(const SlotRecords& repeats)
{
    SlotRecords layout = CompletePedigree();
    // All overrides are applied before any erasing. An override whose case gives at least one of
    // its two parent slots keeps the complete pedigree's ancestors in the slot it does not give.
    for (const auto& [slot, no] : repeats) layout[slot] = no;
    for (const auto& [slot, no] : repeats)
        if (!repeats.count(2 * slot + 1) && !repeats.count(2 * slot + 2)) EraseDescendants(layout, slot);
    return layout;
}

TEST_P(RepeatedAncestors, AreListedWithKindAndShare)
{
    // In the cases, kind 1 appears when every appearance lies on the sire's side (slots 15 and 19)
    // and kind 2 when the appearances span both sides. The share is the sum of the slot shares: 9
    // and 27 give 12.5 + 6.25 = 18.75.
    Build(LaidOver(GetParam().repeats));
    EXPECT_EQ(CrossList(), GetParam().crosses);
    for (const auto& [slot, mark] : GetParam().marks) EXPECT_EQ(game.pedigree.hyoCross[slot], mark) << "slot " << slot;
}

// Slots 3 and 5 hold record 50, whose parents and grandparents come with it.
const SlotRecords kSharedSire = {{3, 50},  {5, 50},  {7, 60},  {8, 61},  {11, 60}, {12, 61}, {15, 70},
                                 {16, 71}, {17, 72}, {18, 73}, {23, 70}, {24, 71}, {25, 72}, {26, 73}};

// Worked shares: 50 at slots 3 and 5 gives 25 + 25 = 50, and 60 at slots 7 and 11 gives 12.5 +
// 12.5 = 25. Record 101 at slot 1 and slot 5 gives 50 + 25 = 75, and its parent 103 at slots 3 and
// 11 gives 25 + 12.5 = 37.5.
INSTANTIATE_TEST_SUITE_P(
    Examples, RepeatedAncestors,
    ::testing::Values(
        RepeatCase{"shared sire's sire",
                   kSharedSire,
                   {{50, 2, 50}, {60, 2, 25}, {61, 2, 25}, {70, 2, 12.5}, {71, 2, 12.5}, {72, 2, 12.5}, {73, 2, 12.5}},
                   {{3, 2}, {5, 2}, {7, 2}, {11, 2}, {18, 2}, {26, 2}, {4, 0}, {9, 0}}},
        RepeatCase{"twice on the sire's side", {{15, 40}, {19, 40}}, {{40, 1, 12.5}}, {{15, 1}, {19, 1}, {16, 0}}},
        RepeatCase{"once each side", {{9, 40}, {27, 40}}, {{40, 2, 18.75}}, {{9, 2}, {27, 2}}},
        RepeatCase{"three times", {{7, 40}, {12, 40}, {20, 40}}, {{40, 2, 31.25}}, {{7, 2}, {12, 2}, {20, 2}}},
        RepeatCase{
            "sire in the dam's line",
            {{5, 101}, {11, 103}, {12, 104}, {23, 107}, {24, 108}, {25, 109}, {26, 110}},
            {{101, 2, 75}, {103, 2, 37.5}, {104, 2, 37.5}, {107, 2, 18.75}, {108, 2, 18.75}, {109, 2, 18.75}, {110, 2, 18.75}},
            {{1, 2}, {5, 2}}}),
    [](const auto& info) {
        // gtest parameter names may hold only letters, digits and underscores, so every non-letter
        // is stripped: "shared sire's sire" becomes "sharedsiressire".
        QString name = QString::fromLatin1(info.param.what);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z]")), QString());
        return name.toStdString();
    });

// The mended fault: an unreached slot neither shows nor counts what an earlier horse left there.
TEST_F(PedigreeTest, MissingParentLeavesItsSlotsEmptyAndUncounted)
{
    // The first build fills every slot, so the second build shows whether values left in unreached
    // slots are cleared.
    Build(CompletePedigree());
    SlotRecords layout = CompletePedigree();
    layout.erase(3);  // the sire's sire is unrecorded: layout 3, 7, 8, 15 to 18 are not reached
    // Removing slot 3 alone would leave its descendants in the register, so they are erased too;
    // Build would never reach them anyway.
    for (int32_t slot : {7, 8, 15, 16, 17, 18}) layout.erase(slot);
    Build(layout);
    const PedigreeTables& p = game.pedigree;
    for (int32_t slot : {3, 7, 8, 15, 16, 17, 18}) {
        EXPECT_EQ(p.hyoNo[slot], 0) << slot;
        EXPECT_EQ(p.hyoName[slot], QString()) << slot;
        EXPECT_EQ(p.hyoCross[slot], 0) << slot;
    }
    // The dam's half and the sire's dam (slot 4) are still built normally.
    EXPECT_EQ(p.hyoNo[4], 104);
    EXPECT_EQ(p.crossCount, 0);
}

TEST_F(PedigreeTest, SecondNameIsShownUnlessBlank)
{
    // Each record line here is name, second name, then the two parents, with 0 for none. A second
    // name made only of spaces counts as blank.
    WriteRecords(kAncestorFile, {QStringLiteral("First,Second,0,0"), QStringLiteral("Plain,  ,0,0")});
    BuildPedigree(1, 2);
    EXPECT_EQ(game.pedigree.hyoName[1], QStringLiteral("Second"));
    EXPECT_EQ(game.pedigree.hyoName[2], QStringLiteral("Plain"));
}

TEST_F(PedigreeTest, ParentThatIsNoNumberFailsTheBuild)
{
    // A parent field that does not parse as a number is thrown as GenerationError, which the
    // caller can handle. It does not go through the fatal path, so fatalErrors stays 0.
    WriteRecords(kAncestorFile, {QStringLiteral("Odd,,x,0"), QStringLiteral("Fine,,0,0")});
    EXPECT_THROW(BuildPedigree(1, 2), GenerationError);
    EXPECT_EQ(fatalErrors, 0);
}

TEST_F(PedigreeTest, AParentBelowRecordOneIsTheReadersFailure)
{
    // Negative parent numbers, down to the smallest int32, end the program, whether they come from
    // the file or are passed directly. That makes three fatal ends in all.
    for (const QString& sire : {u"-1"_qs, u"-2147483648"_qs}) {
        WriteRecords(kAncestorFile, {u"Odd,,"_qs + sire + u",0"_qs, QStringLiteral("Fine,,0,0")});
        EXPECT_TRUE(EndsTheProgram([] { BuildPedigree(1, 2); })) << qUtf8Printable(sire);
    }
    EXPECT_TRUE(EndsTheProgram([] { BuildPedigree(std::numeric_limits<int32_t>::min(), 2); }));
    EXPECT_EQ(fatalErrors, 3);
}

TEST_F(PedigreeTest, BuildsTheHorseOfMenuGate)
{
    // With no arguments, BuildPedigree takes the sire and dam from umaEntry at game.menuGate. The
    // tables then match the complete layout, up to slot 30 holding record 130.
    WriteRegister(CompletePedigree());
    game.menuGate = 5;
    game.umaEntry[5].fNo = 101;
    game.umaEntry[5].mNo = 102;
    BuildPedigree();
    EXPECT_EQ(game.pedigree.hyoNo[1], 101);
    EXPECT_EQ(game.pedigree.hyoNo[30], 130);
}

}  // namespace
}  // namespace kestrova::testing
