/*
 * Plays the can tower, a blocker of nine cans that fills a 2 x 2 square and is owned by one of its
 * cells. WithTower writes it into a fixed level, the tests knock cans off by matches, bombs,
 * boosters or direct hits, and the results are read from the tower's layer, its visible can
 * objects and the recorded destroy events, one for each can. The rest checks the shake flag, the
 * reset after a kill and the parser's refusal of squares that do not fit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Content.h"
#include "board/LevelDesignParser.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "engine/Node.h"
#include "engine/anim/ClipAnimator.h"
#include "level/CollectionGoal.h"
#include "pieces/BlockerFixture.h"
#include "pieces/CanTower.h"

namespace playtest {
namespace {

using namespace Vexmor::GameCore;

// 6 x 6, rows from the top. The tower's square is (2, 2)-(3, 3); a red column of three runs along its
// left side at (1, 1)-(1, 3), the lowest red beside no tower cell.
const std::vector<std::string> kBoard = {"GYGYGY", "YGYGYG", "GRBBGY", "YRBBYG", "GRYGYG", "YGYGYG"};

// The goal's id 29 is the elementId the tower gets in WithTower, and the two must agree for the
// cans to count.
Json CollectCans(int count) {
    return Json::array({{{"prefabName", "CollectionGoal"}, {"goalId", 29}, {"parameters", Json::array({LevelParam("count", count)})}}});
}

// The board with the tower owning (2, 3) and its three other cells left empty.
Json WithTower(Json level) {
    // Position (2, 3) is the upper left cell of the square, since y grows upwards. The other three
    // are emptied because the parser refuses a tower that covers another content. The file says
    // layer 3, yet the tower starts with its own nine cans.
    for (auto& slot : level["slots"]) {
        const std::string at = slot["position"];
        if (at == "(2, 3)")
            slot["content"] = Json::array({{{"name", "CanTower"}, {"elementId", 29}, {"type", "Block"}, {"modifier", ""},
                                            {"layer", 3}, {"parameters", Json::array()}}});
        else if (at == "(3, 3)" || at == "(2, 2)" || at == "(3, 2)")
            slot["content"] = Json::array();
    }
    return level;
}

class CanTowerTest : public BlockerTest {
protected:
    void EnterTower(int moves = 20, int cans = 9) { Enter(WithTower(FixedLevel(kBoard, 4, moves, CollectCans(cans)))); }
    // Gives null both for no tower and for more than one, so a non-null result also proves that
    // the four cells share a single tower.
    static CanTower* Tower() {
        auto all = ILiveContent::GetAll<CanTower>();
        return all.size() == 1 ? all.front() : nullptr;
    }
    // Counts destroy events by name, not towers: one standing tower adds an entry for each can it
    // loses. Entering a level clears the list.
    int CansCounted() const {
        int n = 0;
        for (const auto& d : destroyed) n += d.name == "CanTower";
        return n;
    }
    static int CansShown(const CanTower* tower) {
        int n = 0;
        for (const auto& can : tower->layerObjects) n += can && can->ActiveSelf();
        return n;
    }
};

TEST_F(CanTowerTest, TheLevelFilePlacesATwoByTwoTowerOfNineCansOverItsFourCells) {
    EnterTower();
    CanTower* tower = Tower();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->layer(), CanTower::kCans);
    EXPECT_EQ(tower->GetLayerCount(), CanTower::kCans);
    EXPECT_EQ(CansShown(tower), CanTower::kCans);
    for (auto [x, y] : {std::pair{2, 3}, {3, 3}, {2, 2}, {3, 2}}) {
        EXPECT_EQ(At(x, y)->block(), tower) << x << "," << y;
        EXPECT_EQ(At(x, y)->chip(), nullptr) << x << "," << y;
    }
    // The tower's node hangs at its owner cell, the upper left one, so the middle of the square is
    // half a cell to the right and half a cell down.
    const float offset = Project::main()->slot_offset;
    const engine::Vec3 local = tower->GetNode()->LocalPosition();
    EXPECT_FLOAT_EQ(local.x, offset * 0.5f);
    EXPECT_FLOAT_EQ(local.y, -offset * 0.5f);
}

// Each matched chip next to a tower cell knocks off one can, whatever its colour; the first cans of the
// template fall first, and the shake flag is up until the shake's end clears it.
TEST_F(CanTowerTest, AColumnOfThreeAlongItsSideKnocksOffTheTwoCansItsChipsStandNextTo) {
    EnterTower();
    CanTower* tower = Tower();
    ASSERT_NE(tower, nullptr);
    bool shook = false;
    // The flag is gathered while the frames run, because it may already be down again when the
    // board has settled.
    ASSERT_TRUE(TapAndWatch(1, 2, [&] { shook = shook || tower->shakeAnimator->GetBool("isShake"); }));
    // The chips at (1, 2) and (1, 3) stand next to (2, 2) and (2, 3) and take a can each. The one
    // at (1, 1) has no tower cell beside it, so 9 - 2 = 7 remain.
    EXPECT_EQ(tower->layer(), 7);
    EXPECT_EQ(CansCounted(), 2) << "one goal event per can";
    for (size_t i = 0; i < tower->layerObjects.size(); ++i)
        EXPECT_EQ(tower->layerObjects[i]->ActiveSelf(), i >= 2) << "can " << i;
    EXPECT_TRUE(shook);
    Step(60);
    EXPECT_FALSE(tower->shakeAnimator->GetBool("isShake")) << "the shake's end event cleared it";
}

// Hits follow the cells to the tower: an explosion over k of its cells takes k cans.
TEST_F(CanTowerTest, AnExplosionOverKOfItsCellsKnocksOffKCans) {
    struct Case {
        const char* how;
        int cans;
    };
    // The bomb at (1, 2) reaches x 0 to 2 and y 1 to 3, which takes in (2, 2) and (2, 3). The
    // booster aimed at (2, 2) covers x 1 to 3 and y 1 to 3, and so the whole square.
    for (const Case& c : {Case{"bomb beside it", 2}, Case{"3x3 booster on it", 4}}) {
        SCOPED_TRACE(c.how);
        TearDown();
        SetUp();
        Json level = WithTower(FixedLevel(kBoard, 4, 20, CollectCans(9)));
        if (c.cans == 2) level = WithSpecials(level, {{"GrayBomb", 1, 2}});
        Enter(level);
        CanTower* tower = Tower();
        ASSERT_NE(tower, nullptr);
        if (c.cans == 2)
            ASSERT_TRUE(TapAndSettle(1, 2));
        else
            AimAndSettle("TntBooster", 2, 2);
        EXPECT_EQ(tower->layer(), CanTower::kCans - c.cans);
        EXPECT_EQ(CansCounted(), c.cans);
    }
}

TEST_F(CanTowerTest, EightHitsScoreOneEachAndTheNinthTakesTheTowerForThreeAndFreesItsCells) {
    EnterTower();
    CanTower* tower = Tower();
    ASSERT_NE(tower, nullptr);
    std::vector<int> rewards;
    // The hits go round the square: i = 0 to 3 gives (2, 2), (3, 2), (2, 3), (3, 3), and i = 4
    // starts again at (2, 2). Any of the four cells must pass its hit on to the tower.
    for (int i = 0; i < CanTower::kCans; ++i) rewards.push_back(At(2 + i % 2, 2 + i / 2 % 2)->Hit(HitReason::Booster, nullptr));
    EXPECT_EQ(rewards, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 3}));
    EXPECT_EQ(CansCounted(), 9);
    // The tower is still on the board while it falls, so a late hit must neither score nor raise
    // another goal event.
    EXPECT_EQ(At(3, 2)->Hit(HitReason::Booster, nullptr), 0) << "a falling tower takes no more hits";
    EXPECT_EQ(CansCounted(), 9);
    auto* goal = dynamic_cast<CollectionGoal*>(Session()->goals.front().Get());
    ASSERT_NE(goal, nullptr);
    EXPECT_TRUE(goal->IsComplete());
    // The cells are freed only when the fall has ended, and 60 frames leave a second for it.
    Step(60);
    EXPECT_EQ(Tower(), nullptr);
    for (auto [x, y] : {std::pair{2, 3}, {3, 3}, {2, 2}, {3, 2}}) {
        EXPECT_EQ(At(x, y)->block(), nullptr) << x << "," << y;
        EXPECT_EQ(At(x, y)->Owner(), At(x, y)) << "the cell is its own again: " << x << "," << y;
    }
}

// The shake's end event sits at the end of the clip: the flag stays up for the whole shake.
TEST_F(CanTowerTest, TheShakeFlagFallsAtTheEndOfTheShakeNotAtItsStart) {
    EnterTower();
    CanTower* tower = Tower();
    ASSERT_NE(tower, nullptr);
    At(2, 2)->Hit(HitReason::Booster, nullptr);
    Step(12);
    EXPECT_TRUE(tower->shakeAnimator->GetBool("isShake")) << "0.2 s into a 0.3 s shake";
    // 22 frames in all are about 0.37 s, past the end of the 0.3 s shake.
    Step(10);
    EXPECT_FALSE(tower->shakeAnimator->GetBool("isShake"));
}

TEST_F(CanTowerTest, AKilledTowerComesBackWithNineCansNoShakeAndNoListener) {
    auto* tower = Content::Emit<CanTower>("CanTower", Content::ContentType::Feature);
    ASSERT_NE(tower, nullptr);
    ASSERT_EQ(tower->GetLayerCount(), CanTower::kCans);
    // Taken while the tower is alive and listening, so after the kill the count must be exactly
    // one lower.
    const size_t listeners = Project::onSlotContentPrepareToDestroy.Count();
    // The layer and the look are changed by hand, without a hit, to leave a used tower with 3 cans
    // and a running shake for Kill to reset.
    tower->setLayer(3);
    tower->OnChangeLayer(3);
    EXPECT_EQ(CansShown(tower), 3);
    EXPECT_TRUE(tower->shakeAnimator->GetBool("isShake"));
    tower->Kill();
    EXPECT_EQ(Project::onSlotContentPrepareToDestroy.Count(), listeners - 1);
    EXPECT_EQ(tower->layer(), CanTower::kCans);
    EXPECT_EQ(CansShown(tower), CanTower::kCans);
    EXPECT_FALSE(tower->shakeAnimator->GetBool("isShake"));
}

// The square must lie on the board with its other three cells empty (a generator may stay).
TEST_F(CanTowerTest, ATowerWhoseSquareLeavesTheBoardOrCoversAContentIsRefusedNamingFileAndCell) {
    struct Case {
        // Edits a valid level in place, so each case differs from an accepted one by just its own
        // mistake.
        std::function<void(Json&)> change;
        std::string problem;  // empty: accepted
    };
    // Returns a reference into the level, so edits reach the document itself. An unknown position
    // throws, which keeps a mistyped cell from passing as a case without a change.
    auto cell = [](Json& level, const std::string& at) -> Json& {
        for (auto& slot : level["slots"])
            if (slot["position"] == at) return slot;
        throw std::runtime_error("no cell " + at);
    };
    auto tower = [](Json& slot) {
        slot["content"] = Json::array({{{"name", "CanTower"}, {"elementId", 29}, {"type", "Block"}, {"modifier", ""},
                                        {"layer", 3}, {"parameters", Json::array()}}});
    };
    // The board is 6 x 6, so a tower at (5, 4) needs x = 6, which does not exist. Cell (5, 3)
    // below it is emptied so that a covered chip isn't reported instead. The last case leaves the
    // square free but puts a second content into the tower's own cell.
    const Case cases[] = {
        {[](Json&) {}, ""},
        {[&](Json& l) { cell(l, "(3, 2)")["content"] = cell(l, "(0, 0)")["content"]; },
         "cell (2, 3): CanTower covers 2x2 cells but cell (3, 2) holds SimpleChip"},
        {[&](Json& l) { tower(cell(l, "(5, 4)")); cell(l, "(5, 3)")["content"] = Json::array(); },
         "cell (5, 4): CanTower covers 2x2 cells but cell (6, 4) is not on the board"},
        {[&](Json& l) { cell(l, "(2, 3)")["content"].push_back(cell(l, "(0, 0)")["content"][0]); },
         "cell (2, 3): CanTower fills its cells but shares its cell with SimpleChip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        // Without this a message logged by an earlier case could satisfy the checks of a later
        // one.
        log_->Clear();
        Json level = WithTower(FixedLevel(kBoard, 4, 20, CollectCans(9)));
        c.change(level);
        auto design = LevelDesignParser::Read(level.dump(), "LevelItem_77");
        if (c.problem.empty()) {
            EXPECT_NE(design, nullptr);
            continue;
        }
        EXPECT_EQ(design, nullptr);
        EXPECT_TRUE(log_->ContainsSubstring("LevelItem_77: slots[")) << "the file is named";
        EXPECT_TRUE(log_->ContainsSubstring(c.problem));
    }
}

}  // namespace
}  // namespace playtest
