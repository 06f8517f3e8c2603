// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/game_state.h"
#include "foundation/program_end.h"
#include "foundation/tick_counter.h"
#include "foundation/window_protocol.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

// The global game state is reset before and after each test. The program-end hook is replaced for
// the fixture's lifetime, so an end is recorded as a status instead of stopping the process.
class WindowProtocol : public ::testing::Test {
protected:
    void SetUp() override { ResetGameState(); }
    void TearDown() override { ResetGameState(); }
    std::vector<int> endStatuses;
    const Seam<ProgramEndHook>::Replacement programEnd_ =
        ReplaceProgramEndHook([this](int status) { endStatuses.push_back(status); });
};

TEST_F(WindowProtocol, MainClearsTheGatesAndShowsTheMainWindow)
{
    game.gateLoaded.fill(kTrue);
    bool shown = false;
    // The callback stands in for showing the main window. After Main, every gate is empty and
    // endOnUnload is set.
    Main([&] {
        shown = true;
        MarkWindowLoaded();
    });
    EXPECT_TRUE(shown);
    for (Flag loaded : game.gateLoaded) EXPECT_EQ(loaded, kFalse);
    EXPECT_EQ(game.endOnUnload, kTrue);
}

TEST_F(WindowProtocol, ClosingByThePlayerEndsTheProgram)
{
    MarkWindowLoaded();
    // A close by the player ends the program with status 0 through the replaced hook.
    EXPECT_TRUE(EndProgramIfClosedByPlayer());
    EXPECT_EQ(endStatuses, std::vector<int>{0});
}

TEST_F(WindowProtocol, ClosingByTheProgramDoesNot)
{
    MarkWindowLoaded();
    Flag duringClose = kTrue;
    // CloseByProgram clears endOnUnload while its callback runs, so a close during that time ends
    // nothing. The flag is set again afterwards.
    CloseByProgram([&] {
        duringClose = game.endOnUnload;
        EXPECT_FALSE(EndProgramIfClosedByPlayer());
    });
    EXPECT_EQ(duringClose, kFalse);
    EXPECT_EQ(game.endOnUnload, kTrue);
    EXPECT_TRUE(endStatuses.empty());
}

TEST(GameState, ResetReturnsEveryValueToItsStart)
{
    game.gateLoaded[3] = kTrue;
    game.umaEntry[5].name = u"テスト"_qs;
    game.pedigree.hyoNo[7] = 12;
    game.orderGate[0] = 4;
    // ResetGameState restores each changed field shown here, from gates and entries to pedigree
    // tables and gate order.
    ResetGameState();
    EXPECT_EQ(game.gateLoaded[3], kFalse);
    EXPECT_EQ(game.umaEntry[5], UmaEntry{});
    EXPECT_EQ(game.pedigree.hyoNo[7], 0);
    EXPECT_EQ(game.orderGate[0], 0);
}

TEST(TickCounter, ReplaceableAndRestorable)
{
    {
        // Nested replacements unwind in reverse order: the inner source gives 7 and, once it goes,
        // the outer one gives 42 again.
        const auto outer = ReplaceTickSource([] { return 42u; });
        {
            const auto inner = ReplaceTickSource([] { return 7u; });
            EXPECT_EQ(GetTickCount(), 7u);
        }
        EXPECT_EQ(GetTickCount(), 42u);
    }
    const uint32_t first = GetTickCount();
    // The difference is unsigned, so a real counter that ran backwards would wrap to a huge number
    // and fail the bound of 60000.
    EXPECT_LT(RealTickCount() - first, 60000u) << "the real counter never runs backwards";
}

}  // namespace
}  // namespace kestrova
