/*
 * Checks the state of one play of a level: its private copy of the design, the colours baked into
 * it, the moves, the score with its stars, and the goals. Levels are built as JSON, changed where
 * a case needs it, and read through the level parser, so each session starts from a fresh design.
 * The session takes its rule from a template when it is made; moves are counted on that rule,
 * while colours are baked even without it.
 */
#include <gtest/gtest.h>

#include <any>

#include "board/ItemColor.h"
#include "board/LevelDesign.h"
#include "board/LevelDesignParser.h"
#include "board/Project.h"
#include "core/EventManager.h"
#include "engine/Prefs.h"
#include "level/ILevelGoal.h"
#include "level/LevelFixture.h"
#include "level/LevelHelper.h"
#include "level/LevelRule.h"
#include "level/SessionInfo.h"

namespace leveltest {
namespace {

using Vexmor::GameCore::ItemColor;

// A goal whose completeness the test sets.
class FlagGoal final : public ILevelGoal {
public:
    bool done = false;
    bool IsComplete() override { return done; }
    bool IsFailed() override { return false; }
    // The remaining members only satisfy the interface; the tests here read nothing but
    // completeness.
    engine::Event<>* GetControlEvent() override { return nullptr; }
    std::vector<TargetCounter*> GetCurrentCounters(SessionInfo*, bool) override { return {}; }
    std::vector<TargetCounter*> GetPreviewCounters(ILevelGoal*, const LevelDesign&, LevelGoalInfo&, PreviewType) override {
        return {};
    }
    void ShowValue(TargetCounter*) override {}
    std::int32_t GetAssess(Vexmor::GameCore::Slot*) override { return 0; }
};

class SessionInfoTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        Level(1, PlainLevel(3, 3, 3, 10));
        BootLevels();
    }
    std::shared_ptr<LevelDesign> Design(const Json& level) { return LevelDesignParser::Read(level.dump(), "test"); }
    std::shared_ptr<SessionInfo> Session(const Json& level) { return std::make_shared<SessionInfo>(Design(level)); }
};

// A cell's content entry with a colour written in the file.
void SetColor(Json& level, int x, int y, const std::string& color, int content = 0) {
    // Slots are found by their position text, so the blank after the comma must match what the
    // level file writes. The colour is added at the end of the parameters and earlier entries stay
    // in place.
    for (auto& s : level["slots"])
        if (s["position"] == "(" + std::to_string(x) + ", " + std::to_string(y) + ")")
            s["content"][content]["parameters"].push_back(Param("color", 0, color));
}

TEST_F(SessionInfoTest, ASessionPlaysItsOwnCopyWithTheExtraMovesAndTheLevelColours) {
    auto design = Design(PlainLevel(3, 3, 4, 10));
    // The extra moves are used up by the next session: 10 from the level and 5 from here give 15,
    // and the helper is back at 0.
    LevelHelper::Inst()->ExtraMove = 5;
    SessionInfo s(design);
    EXPECT_NE(s.design(), design);
    EXPECT_EQ(LevelHelper::Inst()->ExtraMove, 0);
    ASSERT_NE(s.rule, nullptr);
    EXPECT_TRUE(s.rule->Initialized);
    EXPECT_EQ(s.rule->TotalMoves, 15);
    EXPECT_EQ(s.GetMovesCount(), 15);
    EXPECT_EQ(s.rule->UsedMoves, 0);
    std::vector<ItemColor> keys;
    for (auto [k, v] : s.colorMask) {
        keys.push_back(k);
        // Each level colour stands for itself in the mask.
        EXPECT_EQ(k, v);
    }
    EXPECT_EQ(keys, (std::vector<ItemColor>{ItemColor::Red, ItemColor::Green, ItemColor::Blue, ItemColor::Yellow}));
    EXPECT_TRUE(s.IsBaked());
    // Doing both again must neither add to the four colours nor swap the session's own copy for
    // the design passed in.
    s.SetMask();
    s.SetDesign(design);
    EXPECT_EQ(s.colorMask.Size(), 4u);
    EXPECT_NE(s.design(), design);
}

TEST_F(SessionInfoTest, BakingGivesEveryOpenChipALevelColourApartFromItsFixedNeighbours) {
    Json level = PlainLevel(3, 3, 4, 10);
    // The centre is open; its straight neighbours are fixed red and green (slanted ones do not count), so
    // it is blue or yellow.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}})
        SetColor(level, x, y, (x + y) % 3 == 0 ? "Red" : (x + y) % 3 == 1 ? "Green" : "Blue");
    // This cell now carries both a red and a purple entry and must still come out red.
    SetColor(level, 0, 0, "Purple");  // not in a 4-colour level
    // Two colours are allowed for the centre, so one run would show only one of them; five give a
    // wrong colour more chances to turn up.
    for (int seed = 0; seed < 5; ++seed) {
        auto s = Session(level);
        std::map<std::string, ItemColor> colours;
        for (auto& cell : s->design()->slots) {
            auto chip = cell->chip();
            ASSERT_TRUE(chip->HasParameter("color"));
            colours[cell->position.ToString()] = (*chip)["color"].ItemColor;
        }
        EXPECT_TRUE(colours["(1, 1)"] == ItemColor::Blue || colours["(1, 1)"] == ItemColor::Yellow);
        EXPECT_EQ(colours["(0, 0)"], ItemColor::Red);
        EXPECT_EQ(colours["(1, 0)"], ItemColor::Green);
    }
}

TEST_F(SessionInfoTest, AnOpenBlockIsColouredLikeAChipApartFromItsSameElementNeighbours) {
    Json level = PlainLevel(2, 1, 2, 10);
    // The block goes on top of the chip already in the cell, and its colour entry has no value,
    // which leaves it open.
    level["slots"][0]["content"].push_back({{"name", "Box"}, {"elementId", 30}, {"type", "Block"}, {"layer", 1},
                                           {"parameters", Json::array({Param("color")})}});
    // The second cell holds nothing but a green block. The level has two colours, so red is the
    // only one left for the open block.
    level["slots"][1]["content"] = Json::array({{{"name", "Box"}, {"elementId", 30}, {"type", "Block"}, {"layer", 1},
                                                 {"parameters", Json::array({Param("color", 0, "Green")})}}});
    for (int i = 0; i < 5; ++i) {
        auto s = Session(level);
        auto& cells = s->design()->slots;
        EXPECT_EQ((*cells[0]->block())["color"].ItemColor, ItemColor::Red);
        // The chip under the block is not looked at; it takes a colour when it is made.
        EXPECT_FALSE(cells[0]->chip()->HasParameter("color"));
    }
}

TEST_F(SessionInfoTest, MovesAreSpentGivenBackAndNotCountedInTheBonus) {
    auto s = Session(PlainLevel(3, 3, 3, 2));
    int changes = 0;
    EventManager::Inst()->Subscribe(EventManagerType::MoveCountChange, [&changes](const std::any&) { ++changes; });
    EXPECT_TRUE(s->BurnMove());
    s->rule->mode = PlayingMode::Bonus;
    // A bonus move succeeds but leaves the used count at 1. With 2 moves in total, 1 used and none
    // left, it must have come off the total, which AddMove then brings back from 1 to 2.
    EXPECT_TRUE(s->BurnMove());
    EXPECT_EQ(s->rule->UsedMoves, 1);
    EXPECT_TRUE(s->OutOfLimit());
    EXPECT_FALSE(s->BurnMove());
    EXPECT_EQ(s->GetMovesCount(), 0);
    s->AddMove();
    EXPECT_FALSE(s->OutOfLimit());
    EXPECT_EQ(s->rule->TotalMoves, 2);
    // Two moves spent and one given back; the refused move raises no event.
    EXPECT_EQ(changes, 3);
}

TEST_F(SessionInfoTest, StarsFollowTheScoreEachWayWithOneEventPerChange) {
    auto s = Session(PlainLevel(3, 3, 3, 2));
    int stars = 0;
    Vexmor::GameCore::Project::onReachedTheStar.AddListener(engine::Delegate<void()>([&stars] { ++stars; }));
    // Passes two star scores in one step, and still only one event is sent.
    s->AddScorePoint(250);
    EXPECT_EQ(s->starCount, 2);
    EXPECT_EQ(stars, 1);
    s->AddScorePoint(10);
    EXPECT_EQ(stars, 1);
    // The score falls from 260 to 60, under the first star, and losing both stars is again a
    // single event.
    s->AddScorePoint(-200);
    EXPECT_EQ(s->starCount, 0);
    EXPECT_EQ(stars, 2);
    s->ReachTheThiedStar();
    EXPECT_EQ(s->GetScore(), 300);
    // The call lifts the score to the third star's mark but leaves the star count as it was.
    EXPECT_EQ(s->starCount, 0);

    Json odd = PlainLevel(3, 3, 3, 2);
    odd["firstStarScore"] = 500;
    odd["secondStarScore"] = 100;
    odd["thirdStarScore"] = 900;
    // With the first star at 500 and the second at 100, a score of 150 counts as two stars, so a
    // higher star does not depend on the lower one being reached.
    auto t = Session(odd);
    t->score = 150;
    EXPECT_EQ(t->GetStarCount(), 2);
}

TEST_F(SessionInfoTest, GoalsCompleteLatchesAndNoGoalsIsCompleteAtOnce) {
    auto s = Session(PlainLevel(3, 3, 3, 2));
    EXPECT_TRUE(s->IsCompleteTarget());
    auto t = Session(PlainLevel(3, 3, 3, 2));
    auto* goal = engine::Node::Create("Goal")->AddComponent<FlagGoal>();
    // The goal is put into the list by hand, so no template is involved.
    t->goals.emplace_back(goal);
    EXPECT_FALSE(t->IsCompleteTarget());
    goal->done = true;
    EXPECT_TRUE(t->IsCompleteTarget());
    // Once the session has answered yes, the answer stands even if a goal falls back.
    goal->done = false;
    EXPECT_TRUE(t->IsCompleteTarget());
}

TEST_F(SessionInfoTest, GoalObjectsAreMadeFromTheirTemplatesInFileOrder) {
    Json level = PlainLevel(3, 3, 3, 2, Json::array({ColorGoal({{"Red", 4}}),
                                                      {{"prefabName", "NoSuchGoal"}, {"goalId", 21}, {"parameters", Json::array()}},
                                                      {{"prefabName", "CollectionGoal"}, {"goalId", 30},
                                                       {"parameters", Json::array({Param("count", 2)})}}}));
    auto s = Session(level);
    auto* folder = engine::Node::Create("Field");
    s->CreateGoals(folder);
    ASSERT_EQ(s->goals.size(), 2u);
    // The entry without a template leaves no gap, so the third entry of the file is at index 1.
    // Its goal id of 30 shows that it kept its own data.
    EXPECT_EQ(s->goals[0]->GetNode()->Name(), "ColorCollectionGoal");
    EXPECT_EQ(s->goals[1]->GetNode()->Name(), "CollectionGoal");
    EXPECT_EQ(s->goals[0]->GetNode()->Parent(), folder);
    EXPECT_EQ(s->goals[1]->goalInfo->goalId, 30);
    EXPECT_TRUE(log_->Contains("no goal:NoSuchGoal"));
}

TEST_F(SessionInfoTest, AGoalThatCouldNotBeMadeKeepsTheLevelFromBeingWon) {
    auto s = Session(PlainLevel(3, 3, 3, 2, Json::array({{{"prefabName", "NoSuchGoal"}, {"goalId", 21},
                                                          {"parameters", Json::array()}}})));
    s->CreateGoals(engine::Node::Create("Field"));
    EXPECT_TRUE(s->goals.empty());
    // A level that lists no goals is complete at once; this one lists a goal that failed to
    // appear, and the two must not be confused.
    EXPECT_FALSE(s->IsCompleteTarget()) << "no goals made is not all goals reached";
    EXPECT_TRUE(log_->Contains("no goal:NoSuchGoal"));
}

// Built straight on the base fixture, because the other one boots the levels in its set-up, before
// a test could take the rule away.
class NoRuleTest : public LevelTest {};

TEST_F(NoRuleTest, WithoutTheRuleTemplateTheSessionStillColoursTheBoardAndSpendsNothing) {
    // Has to be set before the boot call.
    withRule_ = false;
    Level(1, PlainLevel(3, 3, 3, 10));
    BootLevels();
    SessionInfo s(LevelDesignParser::Read(PlainLevel(3, 3, 3, 10).dump(), "test"));
    EXPECT_TRUE(log_->ContainsSubstring("SessionInfo: no rule template"));
    EXPECT_EQ(s.rule, nullptr);
    EXPECT_TRUE(s.IsBaked());
    for (const auto& cell : s.design()->slots) EXPECT_TRUE(s.colorMask.Contains((*cell->chip())["color"].ItemColor));
    // With no rule there is nothing to count moves on, so the session refuses to spend one and
    // reports itself out of moves.
    EXPECT_FALSE(s.BurnMove());
    EXPECT_TRUE(s.OutOfLimit());
}

TEST_F(SessionInfoTest, TheSavedSessionKeyIsRemoved) {
    engine::Prefs::SetString("lastSession", "x");
    SessionInfo::RemoveSavedSession();
    EXPECT_FALSE(engine::Prefs::HasKey("lastSession"));
}

}  // namespace
}  // namespace leveltest
