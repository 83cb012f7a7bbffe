#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "board/Content.h"
#include "board/FieldAssistant.h"
#include "board/LevelDesignParser.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "core/EventManager.h"
#include "engine/Node.h"
#include "engine/SpriteRenderer.h"
#include "engine/anim/ClipAnimator.h"
#include "level/CollectionGoal.h"
#include "pieces/BlockerFixture.h"
#include "pieces/SlotCovers.h"
#include "pieces/TriggerChips.h"

namespace playtest {
namespace {

using namespace Vexmor::GameCore;

// 6 x 6, rows from the top. The piece stands at (2, 2); five reds wrap round it from (1, 2) over the
// top to (3, 2), three of them beside it. The blues at (3, 1) and (3, 0) are a pair beside nothing.
const std::vector<std::string> kBoard = {"GYGYGY", "YGYGYG", "GRRRGY", "YRBRYG", "GYGBGY", "YGYBYG"};
constexpr int kX = 2, kY = 2;

Json Goal(const std::string& prefab, int id, int count) {
    return Json::array({{{"prefabName", prefab}, {"goalId", id}, {"parameters", Json::array({LevelParam("count", count)})}}});
}

// The level with the piece in (2, 2) instead of its chip.
Json WithPiece(Json level, const std::string& name, int id, int direction = 1) {
    for (auto& slot : level["slots"])
        if (slot["position"] == "(2, 2)")
            slot["content"] = Json::array({{{"name", name}, {"elementId", id}, {"type", "Block"}, {"modifier", ""}, {"layer", 1},
                                            {"parameters", Json::array({LevelParam("direction", 0, "Unknown", direction),
                                                                        LevelParam("layer", 4)})}}});
    return level;
}

class TriggerChipTest : public BlockerTest {
protected:
    // The trigger goal and a long colour goal, so the level goes on after the first.
    void EnterTrigger(int goalCount) {
        Json goals = Goal("TriggerChipGoal", 45, goalCount);
        goals.push_back(ColorGoal({{"Green", 99}}));
        Enter(WithPiece(FixedLevel(kBoard, 4, 20, goals), "TriggerChip", 45));
        trigger = Get<TriggerChip>(kX, kY);
        ASSERT_NE(trigger, nullptr);
        ASSERT_NE(trigger->triggerAnima.Get(), nullptr);
        trigger->triggerAnima->StateEntered.AddListener([this](const std::string& s) { plays += s == "Trigger"; });
    }
    int Answers() const {
        int n = 0;
        for (const auto& d : destroyed) n += d.name == "TriggerChip";
        return n;
    }
    TriggerChip* trigger = nullptr;
    int plays = 0;
};

// Three of the matched chips stand beside it: three answers in the move, each a goal event and an
// animation, and the trigger stays with 997 layers.
TEST_F(TriggerChipTest, AMatchWithThreeChipsBesideItAnswersThreeTimes) {
    EnterTrigger(20);
    EXPECT_EQ(trigger->layer(), TriggerChip::kLayers);
    ASSERT_TRUE(TapAndSettle(1, 3));
    EXPECT_EQ(Answers(), 3);
    EXPECT_EQ(plays, 3);
    EXPECT_EQ(trigger->layer(), TriggerChip::kLayers - 3);
    EXPECT_EQ(Get<TriggerChip>(kX, kY), trigger);
    auto* goal = dynamic_cast<CollectionGoal*>(Session()->goals.front().Get());
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->count, 17);
}

// Once the goal shows nothing left to collect, hits still take layers but raise nothing.
TEST_F(TriggerChipTest, AfterItsGoalCompletesItGoesQuiet) {
    EnterTrigger(1);
    ASSERT_TRUE(TapAndSettle(1, 3));
    Step(120);
    EXPECT_TRUE(trigger->StopAnim);
    destroyed.clear();
    plays = 0;
    const int layers = trigger->layer();
    At(kX, kY)->Hit(HitReason::Booster, nullptr);
    ASSERT_TRUE(TapAndSettle(3, 1)) << "a pair of blues beside nothing";
    EXPECT_EQ(trigger->layer(), layers - 1);
    EXPECT_EQ(Answers(), 0);
    EXPECT_EQ(plays, 0);
}

// Another template's goal completing leaves it alone; placed during play it has no layers, so the
// first hit takes it; pooled, it comes back loud and without listeners.
TEST_F(TriggerChipTest, OnlyItsOwnGoalQuietsItAndAPlayPlacedOneGoesAtTheFirstHit) {
    EnterTrigger(20);
    auto* other = Content::Emit<ISlotContent>("IronBox", Content::ContentType::Feature);
    Project::OnSingleTargetReached.Invoke(other);
    EXPECT_FALSE(trigger->StopAnim);
    other->Kill();

    const size_t listeners = Project::onSlotContentPrepareToDestroy.Count();
    trigger->StopAnim = true;
    At(kX, kY)->DetachContent(trigger);
    trigger->Kill();
    EXPECT_FALSE(trigger->StopAnim);
    EXPECT_EQ(Project::onSlotContentPrepareToDestroy.Count(), listeners - 1);

    auto* placed = dynamic_cast<TriggerChip*>(FieldAssistant::main()->Add(45, At(kX, kY), ItemColor::Unknown, HitReason::Unknown));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->layer(), 0);
    EXPECT_EQ(At(kX, kY)->Hit(HitReason::Booster, nullptr), 3);
    Step(60);
    EXPECT_EQ(Get<TriggerChip>(kX, kY), nullptr);
}

class BubbleFishTest : public BlockerTest {
protected:
    void EnterFish(Json goals, int direction = 1) {
        Enter(WithPiece(FixedLevel(kBoard, 4, 20, std::move(goals)), "BubbleFishTriggerChip", 35, direction));
        fish = Get<BubbleFishTriggerChip>(kX, kY);
        ASSERT_NE(fish, nullptr);
        dieListener_ = EventManager::Listener([this](const std::any&) { ++dies; });
        EventManager::Inst()->Subscribe(EventManagerType::BubbleFishDie, dieListener_);
    }
    void TearDown() override {
        if (EventManager* bus = EventManager::Inst()) bus->Unsubscribe(EventManagerType::BubbleFishDie, dieListener_);
        BlockerTest::TearDown();
    }
    static std::vector<int2> BubbleCells() {
        std::vector<int2> out;
        for (auto* bubble : ILiveContent::GetAll<Bubble>())
            if (Slot* s = bubble->slot.Get()) out.push_back(s->position);
        return out;
    }
    bool Shown(const std::string& path) const {
        engine::Node* child = fish->GetNode()->Find(path);
        return child && child->ActiveSelf();
    }
    BubbleFishTriggerChip* fish = nullptr;
    int dies = 0;

private:
    EventManager::Listener dieListener_;
};

TEST_F(BubbleFishTest, TheSupplyComesFromTheBubbleGoalsCountOrIsTen) {
    struct Case {
        Json goals;
        int supply;
    };
    const Case cases[] = {{Goal("BubbleGoal", 25, 5), 5}, {Goal("CollectionGoal", 25, 5), 10}, {Json::array(), 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goals.dump());
        TearDown();
        SetUp();
        EnterFish(c.goals);
        EXPECT_EQ(BubbleFishTriggerChip::bubbleCount, c.supply);
    }
}

// Each matched chip beside it shoots one bubble, each to a different free cell, landing as a bubble
// cover after the aim and the flight.
TEST_F(BubbleFishTest, ChipsMatchedBesideItShootOneBubbleEachToDifferentCells) {
    EnterFish(Goal("BubbleGoal", 25, 8));
    bool aimed = false;
    ASSERT_TRUE(TapAndWatch(1, 3, [&] { aimed = aimed || Shown(BubbleFishTriggerChip::kAimPath); }));
    EXPECT_EQ(BubbleFishTriggerChip::bubbleCount, 5) << "three reds beside it";
    EXPECT_TRUE(aimed);
    Step(120);
    const std::vector<int2> cells = BubbleCells();
    EXPECT_EQ(cells.size(), 3u);
    std::set<std::string> distinct;
    for (const int2& at : cells) distinct.insert(at.ToString());
    EXPECT_EQ(distinct.size(), cells.size()) << "each shot has its own cell";
    for (const int2& at : cells) EXPECT_EQ(At(at.x, at.y)->block(), nullptr) << at.ToString();
    EXPECT_TRUE(BubbleFishTriggerChip::bubbleTarget.empty());
    EXPECT_FALSE(Shown(BubbleFishTriggerChip::kAimPath));
    EXPECT_EQ(Get<BubbleFishTriggerChip>(kX, kY), fish);
}

// Hits on its cell shoot too and never take it; the last bubble of the supply fires the end event
// once, every fish shows its end look, and no further shot leaves.
TEST_F(BubbleFishTest, TheLastBubbleOfTheSupplyEndsTheShootingAndTheFishStays) {
    EnterFish(Goal("BubbleGoal", 25, 5));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(At(kX, kY)->Hit(HitReason::BombExplosion, nullptr), 1);
        EXPECT_EQ(dies, i >= 4 ? 1 : 0) << "after hit " << i;
    }
    EXPECT_EQ(BubbleFishTriggerChip::bubbleCount, 0);
    EXPECT_TRUE(Shown(BubbleFishTriggerChip::kEndPath));
    Step(120);
    EXPECT_EQ(BubbleCells().size(), 5u);
    EXPECT_EQ(Get<BubbleFishTriggerChip>(kX, kY), fish);
}

TEST_F(BubbleFishTest, WithNoFreeCellNothingIsShotAndTheSupplyStays) {
    EnterFish(Json::array());
    for (const auto& [at, cell] : Slot::allActive) BubbleFishTriggerChip::bubbleTarget.emplace_back(cell);
    At(kX, kY)->Hit(HitReason::Booster, nullptr);
    EXPECT_EQ(BubbleFishTriggerChip::bubbleCount, 10);
    BubbleFishTriggerChip::bubbleTarget.clear();
}

// The shot is the fish's own routine: killed mid-flight, no bubble lands and its cell is free again.
TEST_F(BubbleFishTest, AShotDiesWithItsFish) {
    EnterFish(Json::array());
    At(kX, kY)->Hit(HitReason::Booster, nullptr);
    Step(30);
    ASSERT_EQ(BubbleFishTriggerChip::bubbleTarget.size(), 1u);
    const size_t flying = ILiveContent::GetAll<Bubble>().size();
    EXPECT_EQ(flying, 1u) << "the flying bubble";
    At(kX, kY)->DetachContent(fish);
    fish->Kill();
    Step(120);
    EXPECT_TRUE(BubbleFishTriggerChip::bubbleTarget.empty());
    EXPECT_TRUE(ILiveContent::GetAll<Bubble>().empty());
}

// "direction" 2 mirrors it; its renderers are ordered by its row; other directions are refused.
TEST_F(BubbleFishTest, DirectionTwoMirrorsItAndItsRowOrdersItsRenderers) {
    for (int direction : {1, 2}) {
        SCOPED_TRACE(direction);
        TearDown();
        SetUp();
        EnterFish(Json::array(), direction);
        EXPECT_EQ(fish->GetNode()->LocalScale().x < 0, direction == 2);
    }
    fish->sortingLayer(3);
    auto sprites = fish->GetNode()->GetComponentsInChildren<engine::SpriteRenderer>(true);
    ASSERT_EQ(sprites.size(), 3u) << "the body, the aim and the end look, hidden ones too";
    for (size_t i = 0; i < sprites.size(); ++i) EXPECT_EQ(sprites[i]->sortingOrder, 3 * 30 + static_cast<int>(i) + 120);

    log_->Clear();
    Json level = WithPiece(FixedLevel(kBoard, 4, 20), "BubbleFishTriggerChip", 35, 3);
    EXPECT_EQ(LevelDesignParser::Read(level.dump(), "LevelItem_77"), nullptr);
    EXPECT_TRUE(log_->ContainsSubstring("LevelItem_77: slots["));
    EXPECT_TRUE(log_->ContainsSubstring("cell (2, 2): BubbleFishTriggerChip \"direction\" is 3"));
}

}  // namespace
}  // namespace playtest
