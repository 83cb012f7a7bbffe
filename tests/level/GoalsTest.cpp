/*
 * Checks level goals against a live session. Each test builds a goal from a JSON record, links it
 * to its counters, raises the project-wide slot content events by hand and reads back counter
 * text, score and completion. The fixture boots a small level first, so that counter and piece
 * templates can be found by name. Goals and pieces are both entered in ILiveContent, the shared
 * register that element counts are taken from. The last test stands apart: it covers the extension
 * data of a level, with no goal involved.
 */
#include <gtest/gtest.h>

#include <any>
#include <pugixml.hpp>

#include "board/HitReason.h"
#include "board/IChip.h"
#include "board/ILiveContent.h"
#include "board/LevelDesignParser.h"
#include "board/LevelGoalInfo.h"
#include "board/Project.h"
#include "core/EventManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "level/CollectionGoal.h"
#include "level/ColorCollectionGoal.h"
#include "level/ILevelExtension.h"
#include "level/IngredientsGoal.h"
#include "level/LevelFixture.h"
#include "level/MatchClickRule.h"
#include "level/SessionInfo.h"
#include "pieces/IngredientChip.h"
#include "level/TargetCounter.h"

namespace leveltest {
namespace {

using namespace Vexmor::GameCore;

// Stands in for both chips and blockers: the node name and elementId given by Piece() decide what
// a goal takes it for. It is also the component behind the Box template, so a goal can create one
// as its target piece.
class ColouredChip final : public IChip, public IColored, public IDestroyable {
public:
    ItemColor colour = ItemColor::Red;
    ItemColor color() const override { return colour; }
    void setColor(ItemColor c) override { colour = c; }
    // Ends without suspending, so a killed chip has no animation to wait for.
    engine::Routine Destroying() override { co_return; }
    int destroyReward() const override { return 1; }
};

class TestIngredient final : public IngredientChip {};
class TestBigIngredient final : public BigIngredientChip {};

class GoalsTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // The type name has to match the one in the Box template below, and both have to be in
        // place before a goal asks for its "Box" target.
        engine::ComponentRegistry::Register<ColouredChip>("GoalsTestBox");
        WriteContent("Export/Match3Submodule/Export/Match/LevelPrefabs/Feature/Box.tpl",
                     R"({"root": {"components": [{"type": "GoalsTestBox"}]}})");
        // Must be set before BootLevels(), which reads it while building the bundle list. Without
        // it the Feature folder, and the Box template in it, would not be listed.
        featureFolder_ = true;
        Level(1, PlainLevel(3, 3, 4, 10));
        BootLevels();
        // The session gets a design parsed straight from text, so these tests don't depend on the
        // level manager's loading.
        session_ = std::make_shared<SessionInfo>(LevelDesignParser::Read(PlainLevel(3, 3, 4, 10).dump(), "test"));
        SessionInfo::current(session_);
        // Lets a test tell a piece the colour goal took from one it passed over, even when no
        // counter text changes.
        EventManager::Inst()->Subscribe(EventManagerType::ColorCollectionGoalArrive, [this](const std::any&) { ++arrivals_; });
    }

    // Turns a record of the shape ColorGoal() and Param() produce into a LevelGoalInfo and hands
    // it to a new goal. Only the Float and ItemColor of each parameter are carried over. The info
    // is set before the goal joins ILiveContent.
    template <class G>
    G* Goal(const Json& record) {
        auto info = std::make_shared<LevelGoalInfo>(record["prefabName"].get<std::string>(), record["goalId"].get<int>());
        for (const auto& p : record["parameters"]) {
            auto& param = (*info)[p["name"].get<std::string>()];
            param.Float = p["Float"].get<float>();
            // The result is dereferenced at once, so a record may only use colour names that
            // FromName knows. Param() fills in "Unknown" when the test gives no colour, and that
            // name passes through here too.
            param.ItemColor = *ItemColorUtils::FromName(p["ItemColor"].get<std::string>());
        }
        auto* goal = engine::Node::Create(record["prefabName"].get<std::string>())->AddComponent<G>();
        // The component is added to a bare node, not made from its goal template, so the counter
        // field that the template would fill is set by hand.
        goal->counter = std::is_same_v<G, ColorCollectionGoal> ? "TargetCounterColor" : "TargetCounter";
        goal->SetInfo(info, session_.get());
        ILiveContent::Add(goal);
        return goal;
    }
    // Subscribes the goal's counters and then forces one update, so their texts can be read before
    // any piece is destroyed. For a goal that is already reached, this update alone raises the
    // reached event.
    template <class G>
    std::vector<TargetCounter*> Counters(G* goal) {
        auto counters = goal->GetCurrentCounters(session_.get(), true);
        for (auto* c : counters) goal->SubsribeToUpdate(c);
        goal->ForceUpdateCounters();
        return counters;
    }
    // The colour is used only for ColouredChip; for the ingredient types the argument is dropped
    // at compile time.
    template <class T = ColouredChip>
    T* Piece(const std::string& name, int elementId, ItemColor colour = ItemColor::Red) {
        auto* chip = engine::Node::Create(name)->AddComponent<T>();
        chip->elementId = elementId;
        if constexpr (std::is_same_v<T, ColouredChip>) chip->colour = colour;
        ILiveContent::Add(chip);
        return chip;
    }
    // Raises the event alone and leaves the piece alive. That is why GetElementCount(30) still
    // finds one box after Destroy(box) in the target piece test.
    void Destroy(ISlotContent* content) { Project::onSlotContentPrepareToDestroy.Invoke(content); }

    // Goals are given the raw pointer, so the fixture holds the session for the whole test.
    std::shared_ptr<SessionInfo> session_;
    int arrivals_ = 0;
};

TEST_F(GoalsTest, AColourGoalCountsPlainChipsOfItsColoursOnItsTintedCounters) {
    auto* goal = Goal<ColorCollectionGoal>(ColorGoal({{"Red", 10}, {"Blue", 1}}));
    auto counters = Counters(goal);
    ASSERT_EQ(counters.size(), 2u);
    auto* red = dynamic_cast<TargetCounterColor*>(counters[0]);
    auto* blue = dynamic_cast<TargetCounterColor*>(counters[1]);
    ASSERT_TRUE(red && blue);
    EXPECT_EQ(red->color(), ItemColor::Red);
    EXPECT_EQ(red->value, "10");
    EXPECT_EQ(blue->value, "1");

    // One red chip takes the count from 10 to 9 and adds 5 points, the collectScore of element 21
    // in the fixture's table.
    Destroy(Piece("SimpleChip", 21, ItemColor::Red));
    EXPECT_EQ(red->value, "9");
    EXPECT_EQ(session_->GetScore(), 5);
    EXPECT_EQ(arrivals_, 1);

    // Neither piece may count: green is not among the goal's colours, and the red blocker differs
    // from a counted chip only in its node name, with the same id 21 and the same colour.
    Destroy(Piece("SimpleChip", 21, ItemColor::Green));
    Destroy(Piece("RedBlocker", 21, ItemColor::Red));
    EXPECT_EQ(red->value, "9");
    EXPECT_EQ(arrivals_, 1);

    Destroy(Piece("SimpleChip", 21, ItemColor::Blue));
    EXPECT_TRUE(blue->complete);
    // Blue already stands at 0, so this chip is ignored: the count does not go below zero and the
    // score stays at 5 + 5 = 10.
    Destroy(Piece("SimpleChip", 21, ItemColor::Blue));
    EXPECT_EQ(session_->GetScore(), 10);
    // A finished colour keeps its entry with the value 0. The -1 would show that the entry had
    // been removed.
    EXPECT_EQ(goal->colorTarget.Find(ItemColor::Blue) ? *goal->colorTarget.Find(ItemColor::Blue) : -1, 0);
    // Blue is done but nine reds are left, and the goal needs every colour finished.
    EXPECT_FALSE(goal->IsComplete());
}

TEST_F(GoalsTest, AColourNamedTwiceKeepsTheLastCountAndOneNotInPlayIsLeftOut) {
    // The second Red replaces the first, so the target is 6 and not 4 + 6 = 10. Orange is dropped
    // with a log message, which leaves one entry.
    auto* goal = Goal<ColorCollectionGoal>(ColorGoal({{"Red", 4}, {"Orange", 3}, {"Red", 6}}));
    ASSERT_EQ(goal->colorTarget.Size(), 1u);
    EXPECT_EQ(*goal->colorTarget.Find(ItemColor::Red), 6);
    EXPECT_TRUE(log_->ContainsSubstring("colour Orange is not in play"));
}

TEST_F(GoalsTest, ColourGoalTextsForTheAnalytics) {
    auto* goal = Goal<ColorCollectionGoal>(ColorGoal({{"Red", 2}, {"Blue", 1}}));
    EXPECT_EQ(goal->GetInfo(), R"({"Red":2,"Blue":1})");
    Destroy(Piece("SimpleChip", 21, ItemColor::Blue));
    EXPECT_EQ(goal->GetProgressInfo(4), R"([{"color":Red,"count":0,"move":4},{"color":Blue,"count":1,"move":4}])");
    Destroy(Piece("SimpleChip", 21, ItemColor::Red));
    // Each colour carries its own move number. Red has gone from 0 to 1 since the last call and
    // takes move 7, while the finished Blue keeps the 4 it was reported with.
    EXPECT_EQ(goal->GetProgressInfo(7), R"([{"color":Red,"count":1,"move":7},{"color":Blue,"count":1,"move":4}])");
    auto* none = Goal<ColorCollectionGoal>(ColorGoal({}));
    EXPECT_EQ(none->GetProgressInfo(3), "]");
    // With no colours there is nothing to collect, so the goal is complete from the start.
    EXPECT_TRUE(none->IsComplete());
}

TEST_F(GoalsTest, ACollectionGoalCountsItsElementAndWithoutAFlightStillShowsTheCount) {
    auto* goal = Goal<CollectionGoal>(
        {{"prefabName", "CollectionGoal"}, {"goalId", 30}, {"parameters", Json::array({Param("count", 2)})}});
    auto counters = Counters(goal);
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(counters[0]->value, "2");
    EXPECT_EQ(goal->GetInfo(), "{30:2}");

    // The first of two boxes: the counter drops to 1 and the session gains 50, the collectScore of
    // element 30.
    Destroy(Piece("Box", 30));
    EXPECT_EQ(counters[0]->value, "1");
    EXPECT_EQ(session_->GetScore(), 50);
    // This message marks the path on which no flight effect is played; the counter has to be
    // brought up to date all the same.
    EXPECT_TRUE(log_->Contains("collect effect  colorCounters is null"));
    // Element 21 is not the goal's id 30, so the count stays at 1.
    Destroy(Piece("SimpleChip", 21));
    EXPECT_EQ(goal->count, 1);
    Destroy(Piece("Box", 30));
    // One box more than needed. The goal was reached with the one before, so collectCount stays at
    // 2.
    Destroy(Piece("Box", 30));
    EXPECT_TRUE(goal->IsComplete());
    EXPECT_TRUE(counters[0]->complete);
    EXPECT_EQ(goal->collectCount, 2);
    EXPECT_EQ(goal->GetProgressInfo(9), R"({"id":30,"count":2,"move":9})");
    // Asked again later, a finished goal still reports move 9, the move of its first report after
    // completion.
    EXPECT_EQ(goal->GetProgressInfo(12), R"({"id":30,"count":2,"move":9})");
}

TEST_F(GoalsTest, AReachedCollectionGoalHandsItsTargetPieceToTheEvent) {
    std::vector<ISlotContent*> reached;
    Project::OnSingleTargetReached.AddListener([&](ISlotContent* c) { reached.push_back(c); });
    auto* goal = Goal<CollectionGoal>(
        {{"prefabName", "CollectionGoal"}, {"goalId", 30}, {"parameters", Json::array({Param("count", 1)})}});
    // Normally a field of the goal template; it names the template that the goal's own target
    // piece is made from.
    goal->target = "Box";
    auto counters = Counters(goal);
    // One box is still wanted, so the forced update in Counters() must not raise the event.
    EXPECT_TRUE(reached.empty());
    auto* box = Piece("Box", 30);
    Destroy(box);
    ASSERT_EQ(reached.size(), 1u);
    ASSERT_NE(reached[0], nullptr);
    EXPECT_NE(reached[0], box) << "the goal's own piece, not the one destroyed";
    EXPECT_EQ(reached[0]->GetNode()->Name(), "Box");
    EXPECT_FALSE(reached[0]->GetNode()->ActiveInHierarchy());
    EXPECT_EQ(CollectionGoal::GetElementCount(30), 1) << "the target piece is not on the board";
    // Showing a reached goal on a new counter raises the event again, which must pass the same
    // piece and not build a second one.
    goal->ShowValue(goal->GetCurrentCounters(session_.get(), false)[0]);
    ASSERT_EQ(reached.size(), 2u);
    EXPECT_EQ(reached[1], reached[0]) << "one piece for the goal's life";

    auto* other = Goal<CollectionGoal>(
        {{"prefabName", "CollectionGoal"}, {"goalId", 30}, {"parameters", Json::array({Param("count", 0)})}});
    // A count of 0 makes this goal reached from the start, so the forced update raises the event
    // without a piece being destroyed. The template can't be found, yet the event still comes,
    // with a null piece.
    other->target = "NoSuchPiece";
    Counters(other);
    ASSERT_EQ(reached.size(), 3u);
    EXPECT_EQ(reached[2], nullptr) << "a target without a template gives no piece";
    // The listener writes to a local vector by reference, so it has to go before the vector does.
    Project::OnSingleTargetReached.RemoveAllListeners();
}

TEST_F(GoalsTest, AGoalPieceTakenByASpecialCountsForTheMatchRecord) {
    auto* goal = Goal<CollectionGoal>(
        {{"prefabName", "CollectionGoal"}, {"goalId", 30}, {"parameters", Json::array({Param("count", 5)})}});
    auto* rule = engine::Node::Create("Rule")->AddComponent<MatchClickRule>();
    // The goal is never given the rule itself; the session they share is the link to the match
    // record.
    session_->rule = rule;
    for (HitReason reason : {HitReason::BombExplosion, HitReason::Matching, HitReason::BombExplosion}) {
        auto* box = Piece("Box", 30);
        // The reason has to be on the piece before the event is raised. Of the three boxes two
        // carry BombExplosion, so all three count for the goal but only two as boost targets.
        box->hitReason = reason;
        Destroy(box);
    }
    EXPECT_EQ(goal->collectCount, 3);
    EXPECT_EQ(rule->bIMatch.totalBoostTarget, 2);
    session_->rule.Reset();
}

TEST_F(GoalsTest, AGoalToDestroyAllTargetsIsCompleteWhenNoneIsLeft) {
    auto* goal = Goal<CollectionGoal>(
        {{"prefabName", "CollectionGoal"}, {"goalId", 30}, {"parameters", Json::array({Param("count", 9)})}});
    // With this flag the count of 9 no longer matters: completion depends on whether a live piece
    // with id 30 is left. Hence Kill() below, since Destroy() would leave the box alive.
    goal->toDestroyAllTargets = true;
    auto* box = Piece("Box", 30);
    EXPECT_FALSE(goal->IsComplete());
    box->Kill();
    EXPECT_TRUE(goal->IsComplete());
}

TEST_F(GoalsTest, IngredientGoalsCountTheirOwnSizeAndAMissingCountIsDone) {
    auto* small = Goal<IngredientsGoal>({{"prefabName", "IngredientsGoal"}, {"goalId", 35},
                                         {"parameters", Json::array({Param("count", 2)})}});
    auto* big = Goal<BigIngredientsGoal>({{"prefabName", "BigIngredientsGoal"}, {"goalId", 36},
                                          {"parameters", Json::array({Param("count", 1)})}});
    // Ingredient goals are driven by the destroyed event, not by the prepare-to-destroy event that
    // Destroy() raises. The big piece takes the big goal from 1 to 0 and must leave the small one
    // at 2.
    Project::onSlotContentDestroyed.Invoke(Piece<TestBigIngredient>("Big", 36));
    EXPECT_EQ(big->targetCount, 0);
    EXPECT_EQ(small->targetCount, 2);
    Project::onSlotContentDestroyed.Invoke(Piece<TestIngredient>("Small", 35));
    EXPECT_EQ(small->targetCount, 1);
    EXPECT_EQ(big->collectCount, 1);
    // GetInfo() gives what is left, 2 - 1 = 1, while GetProgressInfo() gives what has been
    // collected, which here also comes to 1.
    EXPECT_EQ(small->GetInfo(), "{35:1}");
    EXPECT_EQ(small->GetProgressInfo(6), R"({"id":35,"count":1,"move":6})");

    auto* empty = Goal<IngredientsGoal>({{"prefabName", "IngredientsGoal"}, {"goalId", 35}, {"parameters", Json::array()}});
    EXPECT_TRUE(empty->IsComplete());
}

// A goal updated by an event of its own.
class EventGoal final : public CollectionGoal {
public:
    engine::Event<> changed;
    int shown = 0;
    // Returning an event here makes the goal listen to it; the listener is already attached when
    // Goal() returns, before any counter exists.
    engine::Event<>* GetControlEvent() override { return &changed; }
    void ShowValue(TargetCounter* c) override {
        ++shown;
        CollectionGoal::ShowValue(c);
    }
};

TEST_F(GoalsTest, ControlDropsGoneCountersAndStopsListeningOnceComplete) {
    auto* goal = Goal<EventGoal>({{"prefabName", "CollectionGoal"}, {"goalId", 30}, {"parameters", Json::array({Param("count", 1)})}});
    EXPECT_EQ(goal->changed.Count(), 1u);
    // Two calls give two separate counters, so one can be destroyed while the other goes on being
    // updated.
    auto a = goal->GetCurrentCounters(session_.get(), false);
    auto b = goal->GetCurrentCounters(session_.get(), false);
    goal->SubsribeToUpdate(a[0]);
    goal->SubsribeToUpdate(b[0]);
    engine::Node::Destroy(a[0]->GetNode());
    // Gives the destruction of the node a frame to take effect before the goal walks over its
    // counters.
    StepFrames(1);
    goal->changed.Invoke();
    EXPECT_EQ(goal->counters.size(), 1u);
    // Only the surviving counter is shown; the gone one is dropped from the list on the same pass.
    EXPECT_EQ(goal->shown, 1);
    // Changing the field tells nobody, so the goal notices only at the next event. It then marks
    // the counter complete and takes its own listener off.
    goal->count = 0;
    goal->changed.Invoke();
    EXPECT_TRUE(b[0]->complete);
    EXPECT_EQ(goal->changed.Count(), 0u);
}

TEST_F(GoalsTest, ExtensionDataLooksUpCellsAndRoundTripsAsXml) {
    LevelExtensionInfo info(nullptr);
    // Without a coordinate there is no cell to make data for, even though creation is asked for.
    EXPECT_EQ(info.Get(std::nullopt, true), nullptr);
    EXPECT_EQ(info.Get(int2(1, 2), false), nullptr);
    auto made = info.Get(int2(1, 2), true);
    ASSERT_NE(made, nullptr);
    (*made)["speed"].Float = 2;
    EXPECT_EQ(info.slotParameters.size(), 1u);
    EXPECT_EQ(info.Get(int2(1, 2), false), made);
    // Adds a second entry for the same cell behind the lookup's back. Refresh() rebuilds the
    // lookup from the list, and the first entry for a cell has to win.
    info.slotParameters.push_back(std::make_shared<SlotExtension>(int2(1, 2)));
    info.Refresh();
    EXPECT_EQ(info.Get(int2(1, 2), false), made);
    EXPECT_EQ(info.GetSlot(int2(1, 2)), made);
    FindOrAddParameter(info.levelParameters, "wind").Float = 3;

    pugi::xml_document doc;
    auto root = doc.append_child("extension");
    info.Serialize(root);
    LevelExtensionInfo back(nullptr);
    back.Deserialize(root);
    // Entries for the same cell are not merged on the way through XML: both come back, in their
    // old order, so the one with "speed" is still first.
    ASSERT_EQ(back.slotParameters.size(), 2u);
    EXPECT_EQ(back.slotParameters[0]->coord, int2(1, 2));
    EXPECT_FLOAT_EQ((*back.slotParameters[0])["speed"].Float, 2);
    EXPECT_TRUE(back.ContainsSlot([](const SlotExtension& s) { return s.HasParameter("speed"); }));
    ASSERT_NE(FindParameter(back.levelParameters, "wind"), nullptr);
    auto copy = back.Clone();
    // The clone holds slot objects of its own, so a change to one copy does not reach the other.
    EXPECT_NE(copy->slotParameters[0], back.slotParameters[0]);
    back.ClearSlots();
    // Clearing has to empty the lookup as well as the list, or the cell would still be found.
    EXPECT_EQ(back.Get(int2(1, 2), false), nullptr);
}

}  // namespace
}  // namespace leveltest
