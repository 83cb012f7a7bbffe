#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayFixture.h"
#include "board/FieldAssistant.h"
#include "board/IChip.h"
#include "board/Slot.h"
#include "board/SlotContentInterfaces.h"
#include "level/MovesFinder.h"
#include "level/SessionAssistant.h"
#include "ui/UIManager.h"
#include "tables/Table.h"

namespace playtest {
namespace {

using Vexmor::GameCore::FieldAssistant;
using Vexmor::GameCore::HitReason;
using Vexmor::GameCore::ItemColor;
using Vexmor::GameCore::Slot;

struct BombAt {
    int x, y;
};

struct FinderCase {
    const char* name;
    std::vector<std::string> board;  // rows from the top
    const char* goalColour;          // the colour goal; "Purple" is on none of the boards
    std::optional<BombAt> bomb;      // an orange bomb put on the cell, touching no orange chip
    size_t cells;                    // of the chosen move
    ItemColor colour;                // of its first cell
    int potential;
    std::optional<BombAt> click;     // the tap cell, when the rules fix it
};

// G: a pair at the top left; R: a pair at the right, the goal's colour.
const std::vector<std::string> kTwoPairs = {"GGBYR", "YBYGR", "BYGBY", "YGBYG"};
// Five greens and four blues, nothing else touches.
const std::vector<std::string> kFiveAndFour = {"GGGBB", "GGYBB", "YRBRY", "RYRYR"};
// Seven greens over the cell (1, 1), where the bomb goes.
const std::vector<std::string> kSevenOverBomb = {"GGGGY", "GGGBR", "RYYRY", "YRBYB"};

const FinderCase kCases[] = {
    {"goal cells are worth 3 each", kTwoPairs, "Red", std::nullopt, 2, ItemColor::Red, 6, std::nullopt},
    {"equal moves: the first found", kTwoPairs, "Purple", std::nullopt, 2, ItemColor::Green, 0, std::nullopt},
    {"five make a rocket", kFiveAndFour, "Purple", std::nullopt, 5, ItemColor::Green, MovesFinder::CreateRocket,
     std::nullopt},
    {"seven over a special chip", kSevenOverBomb, "Purple", BombAt{1, 1}, 7, ItemColor::Green,
     MovesFinder::CreateBomb + MovesFinder::CreateCombination, BombAt{1, 2}},
};

class MovesFinderTest : public PlayTest {
protected:
    // Ends the session and leaves the level scene, so the next level starts afresh.
    void SessionAssistantQuit() {
        if (Session() && Session()->rule) SessionAssistant::main()->Quit();
        UIManager::Inst()->Clear(0);
        GetEngine().RegisterScene("Blank", [] {});
        GetEngine().LoadScene("Blank");
        StepFrames(2);
    }
};

TEST_F(MovesFinderTest, TheBestMoveServesGoalsAndMakesSpecialsNextToSpecials) {
    for (const FinderCase& c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(EnterDesign(FixedLevel(c.board, 4, 20, Json::array({ColorGoal({{c.goalColour, 50}})}))));
        if (c.bomb) {
            Slot* at = Slot::HasSlot(c.bomb->x, c.bomb->y);
            ASSERT_NE(FieldAssistant::main()->Add(Table::MatchElementId.GrayBomb(), at, ItemColor::Orange,
                                                  HitReason::Unknown),
                      nullptr);
            ASSERT_NE(dynamic_cast<Vexmor::GameCore::IBomb*>(at->chip()), nullptr);
        }
        std::optional<Move> best = MovesFinder::GetBestMove();
        ASSERT_TRUE(best.has_value());
        EXPECT_EQ(best->slots.size(), c.cells);
        EXPECT_EQ(best->units.size(), c.cells);
        ASSERT_NE(best->slots.front()->chip()->colored(), nullptr);
        EXPECT_EQ(best->slots.front()->chip()->colored()->color(), c.colour);
        EXPECT_EQ(best->potential, c.potential);
        ASSERT_NE(best->clickSlot, nullptr);
        EXPECT_NE(std::find(best->slots.begin(), best->slots.end(), best->clickSlot), best->slots.end());
        if (c.click) {
            EXPECT_EQ(best->clickSlot->position, Vexmor::GameCore::int2(c.click->x, c.click->y));
        }
        SessionAssistantQuit();
    }
}

TEST_F(MovesFinderTest, FindMovesListsColourGroupsThenSpecialClusters) {
    ASSERT_TRUE(EnterDesign(FixedLevel(kSevenOverBomb, 4, 20)));
    Slot* at = Slot::HasSlot(1, 1);
    FieldAssistant::main()->Add(Table::MatchElementId.GrayBomb(), at, ItemColor::Orange, HitReason::Unknown);
    const auto moves = MovesFinder::FindMoves();
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].size(), 7u);
    ASSERT_EQ(moves[1].size(), 1u) << "a lone special chip is a move of one cell";
    EXPECT_EQ(moves[1][0], at);
}

TEST_F(MovesFinderTest, TheAutopilotTapsTheBestMoveOnlyInTheWaitMode) {
    ASSERT_TRUE(EnterDesign(FixedLevel(kFiveAndFour, 4, 20)));
    const int moves = Session()->GetMovesCount();
    Rule()->Control();
    EXPECT_EQ(Session()->GetMovesCount(), moves - 1);
    EXPECT_EQ(Rule()->bIMatch.MatchRocket, 1) << "the five greens made the rocket";
    Rule()->Control();
    EXPECT_EQ(Session()->GetMovesCount(), moves - 1) << "the tap rule refuses a tap while a match runs";
    for (int i = 0; i < 120 && Rule()->GetMode() == PlayingMode::Wait; ++i) StepFrames(1);
    ASSERT_NE(Rule()->GetMode(), PlayingMode::Wait);
    Rule()->Control();
    EXPECT_EQ(Session()->GetMovesCount(), moves - 1) << "outside the wait mode nothing is tapped";
}

}  // namespace
}  // namespace playtest
