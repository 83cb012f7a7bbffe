/*
 * Tests pearls, shells, stones, iron boxes and iron cages: how a level file places them, how a
 * colour bomb's hits beside them change them, and how Kill resets them. Piece builds one record,
 * Cell finds the slot to write it into, and BlockerBoard puts all five on one 5 x 5 board, which
 * is either entered and played or handed to the parser as text. The last two tests need no level:
 * they emit pieces directly and step frames so that clips can run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "board/Content.h"
#include "board/LevelDesign.h"
#include "board/LevelDesignParser.h"
#include "board/LevelGoalInfo.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/anim/ClipAnimator.h"
#include "level/CollectionGoal.h"
#include "level/ILevelGoal.h"
#include "pieces/BombChipFixture.h"
#include "pieces/PearlShell.h"
#include "pieces/StoneIron.h"

namespace playtest {
namespace {

using namespace Vexmor::GameCore;

// The level file's record of a piece, with its start state where it has one.
Json Piece(const std::string& name, int elementId, const std::string& type, int direction = 1) {
    // The start state travels in the "direction" parameter: 1 is open and 0 is closed for pearls
    // and shells. Its "Float" stays 0 whatever the state.
    return {{"name", name}, {"elementId", elementId}, {"type", type}, {"modifier", ""}, {"layer", 1},
            {"parameters", Json::array({{{"name", "direction"}, {"Float", 0}, {"ItemColor", "Unknown"},
                                         {"Coordinate", "(0, 0)"}, {"Text", ""}, {"Direction", direction}}})}};
}

// Returns a reference into the caller's level, so assigning through it edits that level; it stays
// good only while the level lives and its slots aren't rearranged.
Json& Cell(Json& level, int x, int y) {
    for (auto& slot : level["slots"])
        if (slot["position"] == "(" + std::to_string(x) + ", " + std::to_string(y) + ")") return slot;
    // Throwing makes a mistyped coordinate fail at once instead of leaving the board without the
    // piece.
    throw std::runtime_error("no cell");
}

// 5 x 5, rows from the top; a red colour bomb in the middle; the pieces beside the reds it will hit.
const std::vector<std::string> kBoard = {"RGBYR", "GBYRG", "BYRGB", "YRGBY", "RGBYR"};

Json BlockerBoard(int pearlDirection = 1) {
    // The reds lie on the two diagonals and none touches another, so each blocker's reaction can
    // be traced to the red or reds named beside it. The goal of 90 greens is out of reach of a
    // single move.
    Json level = WithSpecials(FixedLevel(kBoard, 4, 20, Json::array({ColorGoal({{"Green", 90}})})), {{"DiscoBomb", 2, 2, "Red"}});
    Cell(level, 1, 0)["content"][0] = Piece("PearlChip", 39, "Chip", pearlDirection);  // beside the reds (0, 0), (1, 1)
    Cell(level, 4, 1)["content"][0] = Piece("Shell", 31, "Chip", 0);                    // beside (4, 0)
    Cell(level, 0, 3)["content"][0] = Piece("StoneChip", 50, "Chip");                   // beside (0, 4)
    Cell(level, 1, 4)["content"][0] = Piece("IronBox", 27, "Block");                    // beside (0, 4)
    // Appended, not assigned to entry 0 like the others: the green chip has to stay in the cell
    // under the cage.
    Cell(level, 4, 3)["content"].push_back(Piece("IronCage", 24, "Cage"));              // over a green, beside (4, 4), (3, 3)
    return level;
}

// Gives null both when there is no such piece and when there are several, so a caller's null check
// also proves that the piece is unique.
template <class T>
T* Only() {
    auto all = ILiveContent::GetAll<T>();
    return all.size() == 1 ? all.front() : nullptr;
}

using BlockerLevelTest = SpecialChipTest;

TEST_F(BlockerLevelTest, TheLevelFilePlacesEachPieceAndTheColourBombsHitsBesideThemCountAsMatches) {
    Enter(BlockerBoard());
    auto* pearl = Only<PearlChip>();
    auto* shell = Only<Shell>();
    auto* stone = Only<StoneChip>();
    ASSERT_TRUE(pearl && shell && stone);
    EXPECT_TRUE(pearl->open()) << "\"direction\" 1";
    EXPECT_FALSE(shell->open()) << "\"direction\" 0";
    EXPECT_EQ(stone->destroyCount, 1);
    ASSERT_NE(dynamic_cast<IronBox*>(Slot::HasSlot(1, 4)->block()), nullptr);
    ASSERT_NE(dynamic_cast<IronCage*>(Slot::HasSlot(4, 3)->cage()), nullptr);
    ASSERT_NE(Slot::HasSlot(4, 3)->chip(), nullptr) << "the cage lies over a chip";

    ASSERT_TRUE(TapAndSettle(2, 2));
    // The name is enough here because the board holds one of each blocker. Plain chips go in many
    // cells, so the check for the caged chip below compares the position as well.
    auto gone = [this](const std::string& name) {
        return std::any_of(destroyed.begin(), destroyed.end(), [&](const Destroyed& d) { return d.name == name; });
    };
    EXPECT_TRUE(gone("PearlChip")) << "open, it breaks";
    EXPECT_TRUE(gone("IronCage"));
    EXPECT_FALSE(gone("IronBox")) << "matches beside it change nothing";
    EXPECT_FALSE(gone("StoneChip"));
    EXPECT_FALSE(gone("Shell"));
    EXPECT_FALSE(std::any_of(destroyed.begin(), destroyed.end(),
                             [](const Destroyed& d) { return d.at == int2(4, 3) && d.name == "SimpleChip"; }))
        << "the caged chip is not hit";
    // The same object must still be there; a shell replaced by a new one would fail here.
    ASSERT_EQ(Only<Shell>(), shell);
    EXPECT_TRUE(shell->open()) << "opened in this move, it stays open through the next";
    EXPECT_FALSE(shell->newOpen) << "the move's reaction ended its first move";
    // The hit beside the stone took its count from 1 to 0, yet it wasn't destroyed: a stone at 0
    // still stands.
    EXPECT_EQ(stone->destroyCount, 0);
}

TEST_F(BlockerLevelTest, EachShippedBlockerLevelPlacesItsPieceAndCollectsIt) {
    struct Case {
        int level;
        int elementId;
        std::function<size_t()> pieces;
    };
    // The argument is a null pointer used only for its type and is never dereferenced. The inner
    // lambda captures nothing and counts when called, so each row sees the level entered just
    // before.
    auto count = [](auto probe) {
        return [] { return ILiveContent::GetAll<std::remove_pointer_t<decltype(probe)>>().size(); };
    };
    const Case cases[] = {
        {16, 39, count(static_cast<PearlChip*>(nullptr))}, {17, 31, count(static_cast<Shell*>(nullptr))},
        {18, 50, count(static_cast<StoneChip*>(nullptr))}, {19, 27, count(static_cast<IronBox*>(nullptr))},
        {20, 24, count(static_cast<IronCage*>(nullptr))},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(EnterLevel(c.level)) << c.level;
        ASSERT_EQ(Session()->goals.size(), 1u) << c.level;
        auto* goal = dynamic_cast<CollectionGoal*>(Session()->goals.front().Get());
        ASSERT_NE(goal, nullptr) << c.level;
        EXPECT_EQ(Session()->design()->goals.front()->goalId, c.elementId) << c.level;
        // No move is played: the goal's total is compared with the live pieces on entry. Pieces
        // left over from the previous level in the loop would make the count too high.
        EXPECT_EQ(c.pieces(), static_cast<size_t>(goal->totalCount)) << c.level << ": every piece on the board counts";
    }
}

// The index in the message follows from the slot order, rows from the top with five cells each:
// cell (1, 0) is in the fifth row, so 4 * 5 + 1 = 21.
TEST_F(BlockerLevelTest, AStartStateOtherThanOpenOrClosedIsRefusedNamingTheFileAndTheCell) {
    const std::string text = BlockerBoard(3).dump();
    EXPECT_EQ(LevelDesignParser::Read(text, "LevelItem_16.json"), nullptr);
    EXPECT_TRUE(log_->ContainsSubstring("LevelItem_16.json: slots[21].content[0]: PearlChip in cell (1, 0): \"direction\" is 3 "
                                        "but it starts open (1) or closed (0)"));
    // The same board with 0 must load, which shows that the refusal above comes from the value 3
    // alone.
    EXPECT_NE(LevelDesignParser::Read(BlockerBoard(0).dump(), "LevelItem_16.json"), nullptr);
}

// A kill puts back what play changed, so an object used again looks and counts as a fresh copy.
TEST_F(BlockerLevelTest, AKilledPieceIsPutBackAsAFreshOne) {
    const auto feature = Content::ContentType::Feature;
    auto* shell = Content::Emit<Shell>("Shell", feature);
    auto* pearl = Content::Emit<PearlChip>("PearlChip", feature);
    auto* stone = Content::Emit<StoneChip>("StoneChip", feature);
    ASSERT_TRUE(shell && pearl && stone);
    // Taken after the three pieces exist, so it includes their listeners; each must remove exactly
    // one, hence the 3 below.
    const size_t listeners = Project::onSlotContentPrepareToDestroy.Count();
    shell->setOpen(true);
    shell->newOpen = true;
    // Long enough for the opening clip to give way to the loop, so Kill has to stop a shell that
    // is already in its open look.
    StepFrames(30);
    pearl->setOpen(true);
    stone->destroyCount = 0;
    for (ILiveContent* piece : std::vector<ILiveContent*>{shell, pearl, stone}) piece->Kill();
    EXPECT_EQ(Project::onSlotContentPrepareToDestroy.Count(), listeners - 3) << "no longer listening";

    EXPECT_FALSE(shell->open());
    EXPECT_FALSE(shell->newOpen);
    EXPECT_TRUE(shell->closeLayers->ActiveSelf());
    EXPECT_FALSE(shell->openLayers->ActiveSelf());
    for (engine::ClipAnimator* a : {shell->appearAnimator.Get(), shell->openAnimator.Get(), shell->closeAnimator.Get()}) {
        ASSERT_NE(a, nullptr);
        // Both switches must be off, the node's and the animator's own; the next test counts a
        // clip as showing only when both are on.
        EXPECT_FALSE(a->GetNode()->ActiveSelf());
        EXPECT_FALSE(a->Enabled());
    }
    EXPECT_FALSE(pearl->open());
    EXPECT_TRUE(pearl->closeLayer->ActiveSelf());
    EXPECT_FALSE(pearl->openLayer->ActiveSelf());
    EXPECT_EQ(stone->destroyCount, 1);
}

TEST_F(BlockerLevelTest, TheShellsLookFollowsItsStateAndALateClipEndLeavesTheNewerClipAlone) {
    auto* shell = Content::Emit<Shell>("Shell", Content::ContentType::Feature);
    ASSERT_NE(shell, nullptr);
    // Joins the names of all the clips that are showing, so comparing with one name also proves
    // that no second clip runs, and an empty result means none does.
    auto shown = [shell] {
        std::string out;
        for (engine::ClipAnimator* a : {shell->appearAnimator.Get(), shell->openAnimator.Get(), shell->closeAnimator.Get()})
            if (a->GetNode()->ActiveSelf() && a->Enabled()) out += a->GetNode()->Name();
        return out;
    };
    shell->setOpen(true);
    EXPECT_EQ(shown(), "shellOpen_appear");
    EXPECT_FALSE(shell->closeLayers->ActiveSelf());
    StepFrames(30);
    EXPECT_EQ(shown(), "shellOpen_loop");
    shell->setOpen(false);
    EXPECT_EQ(shown(), "shellOpen_close");
    // The closed layers are checked only after the closing clip has had time to end.
    StepFrames(30);
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(shell->closeLayers->ActiveSelf());
    EXPECT_FALSE(shell->openLayers->ActiveSelf());

    // Closed again before it finished opening: the opening's end leaves the closing clip playing.
    shell->setOpen(true);
    shell->setOpen(false);
    StepFrames(10);
    // Stepping 10 frames and then 30 looks at the shell twice: first with the closing clip alone,
    // then with no clip and the closed layers back.
    EXPECT_EQ(shown(), "shellOpen_close");
    StepFrames(30);
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(shell->closeLayers->ActiveSelf());
    // The shell was emitted outside a level, so the test gives it back itself; Kill also ends its
    // listening to the destroy event.
    shell->Kill();
}

}  // namespace
}  // namespace playtest
