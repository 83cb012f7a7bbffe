#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "board/FieldAssistant.h"
#include "board/LevelDesignParser.h"
#include "board/LightGroupHelper.h"
#include "board/SimpleChip.h"
#include "engine/Node.h"
#include "level/CollectionGoal.h"
#include "pieces/LevelCheckCases.h"
#include "pieces/BlockerFixture.h"
#include "pieces/LightGroup.h"
#include "support/EngineFixture.h"

namespace playtest {
namespace {

using namespace Vexmor::GameCore;

// Rows from the top; "L" is a light block of group 1. The reds at (4, 1)-(4, 2) touch only the block
// at (4, 0).
const std::vector<std::string> kBoard = {"GYGYG", "YGYGR", "GYGYR", "LGLYL"};

Json LightRecord(int group) {
    return {{"name", "LightGroup"}, {"elementId", 48}, {"type", "Block"}, {"modifier", ""}, {"layer", 1},
            {"parameters", Json::array({LevelParam("group", group)})}};
}

// The board with a light block of `group` in place of each "L" (any letter works for the fixed level).
Json WithLights(std::vector<std::string> rows, int group = 1, int goal = 9) {
    std::vector<int2> lights;
    const int h = static_cast<int>(rows.size());
    for (int r = 0; r < h; ++r)
        for (size_t x = 0; x < rows[r].size(); ++x)
            if (rows[r][x] == 'L') {
                lights.emplace_back(static_cast<int>(x), h - 1 - r);
                rows[r][x] = 'B';
            }
    Json goals = Json::array({{{"prefabName", "CollectionGoal"}, {"goalId", 48}, {"parameters", Json::array({LevelParam("count", goal)})}}});
    Json level = FixedLevel(rows, 4, 30, goals);
    for (auto& slot : level["slots"])
        for (const int2& at : lights)
            if (slot["position"] == at.ToString()) slot["content"][0] = LightRecord(group);
    return level;
}

class LightGroupTest : public BlockerTest {
protected:
    static FieldAssistant* Field() { return FieldAssistant::main(); }
    int Prepared() const {
        int n = 0;
        for (const auto& d : destroyed) n += d.name == "LightGroup";
        return n;
    }
    static bool Lit(const LightGroup* block) {
        return !block->turnOff && block->openLayer->ActiveSelf() && !block->closeLayer->ActiveSelf();
    }
};

// Two switch-offs by hits leave the group in place; the third, by a match, hits all three with the
// group's reason in one frame, so the goal counts three at once, and the background goes.
TEST_F(LightGroupTest, TheLastBlockSwitchedOffDestroysTheWholeGroupAndItsBackground) {
    Enter(WithLights(kBoard));
    ASSERT_TRUE(Field()->lightGroupBg.count(1));
    LightGroup* blocks[] = {Get<LightGroup>(0, 0), Get<LightGroup>(2, 0), Get<LightGroup>(4, 0)};
    for (LightGroup* b : blocks) {
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(Lit(b));
        EXPECT_EQ(b->slot->chip(), nullptr) << "a blocker holding no chip";
    }

    // A rocket crossing a lit block switches it off; a second one does nothing more.
    EXPECT_EQ(At(0, 0)->Hit(HitReason::BombExplosion, nullptr), 0);
    EXPECT_FALSE(Lit(blocks[0]));
    EXPECT_TRUE(blocks[0]->closeLayer->ActiveSelf());
    EXPECT_EQ(At(0, 0)->Hit(HitReason::BombExplosion, nullptr), 0);
    EXPECT_EQ(At(2, 0)->Hit(HitReason::Booster, nullptr), 0);
    Step(30);
    EXPECT_EQ(Prepared(), 0);
    for (int x : {0, 2, 4}) EXPECT_EQ(Get<LightGroup>(x, 0), blocks[x / 2]) << x;
    EXPECT_TRUE(Field()->lightGroupBg.count(1));

    ASSERT_TRUE(TapAndSettle(4, 1));
    std::set<int> frames;
    for (const auto& d : destroyed)
        if (d.name == "LightGroup") {
            EXPECT_EQ(d.reason, HitReason::LightGroup);
            frames.insert(d.frame);
        }
    EXPECT_EQ(Cells(With(HitReason::LightGroup)), (std::vector<int2>{{0, 0}, {2, 0}, {4, 0}}));
    EXPECT_EQ(frames.size(), 1u) << "all in the same moment";
    EXPECT_EQ(Prepared(), 3);
    auto* goal = dynamic_cast<CollectionGoal*>(Session()->goals.at(0).Get());
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->count, 6) << "three of nine";
    for (int x : {0, 2, 4}) EXPECT_EQ(Get<LightGroup>(x, 0), nullptr) << x;
    EXPECT_EQ(Field()->lightGroupBg.count(1), 0u);
    EXPECT_TRUE(Field()->LightGroupHelper.LightGroups.empty());
}

// A chip matched beside a lit block switches it off; diagonal, under a cage or beside a block already
// off, nothing happens.
TEST_F(LightGroupTest, OnlyAMatchSharingASideWithAnUncagedLitBlockSwitchesItOff) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;  // the reds at (4, 1)-(4, 2) are the match
        bool caged = false;
        bool offBefore = false;
        bool switchedOff;
    };
    const Case cases[] = {
        {"beside", {"GYGYG", "YGYGR", "GYGYR", "YBGYL"}, false, false, true},
        {"diagonal", {"GYGYG", "YGYGR", "GYGYR", "YBGLY"}, false, false, false},
        {"caged", {"GYGYG", "YGYGR", "GYGYR", "YBGYL"}, true, false, false},
        {"already off", {"GYGYG", "YGYGR", "GYGYR", "YBGYL"}, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A second block far off keeps the group open.
        std::vector<std::string> rows = c.rows;
        rows[0][0] = 'L';
        Enter(WithLights(rows));
        auto lights = ILiveContent::GetAll<LightGroup>();
        ASSERT_EQ(lights.size(), 2u);
        LightGroup* near = Get<LightGroup>(4, 0) ? Get<LightGroup>(4, 0) : Get<LightGroup>(3, 0);
        ASSERT_NE(near, nullptr);
        if (c.caged) {
            auto* cage = engine::Node::Create("Cage")->AddComponent<boardtest::TestCage>();
            ILiveContent::Add(cage);
            cage->Setup(near->slot.Get(), nullptr);
        }
        if (c.offBefore) near->Hit(HitReason::BombExplosion, nullptr, false);
        ASSERT_TRUE(TapAndSettle(4, 1));
        EXPECT_EQ(near->turnOff, c.switchedOff);
        EXPECT_EQ(Prepared(), 0) << "the other block is still lit";
        EXPECT_EQ(ILiveContent::GetAll<LightGroup>().size(), 2u);
    }
}

// An off block gives way to the group's own hit alone; one given back to the pool is lit again.
TEST_F(LightGroupTest, AnOffBlockTakesOnlyTheGroupsHitAndAPooledOneComesBackLit) {
    Enter(WithLights({"LYLYG", "YGYGR", "GYGYR", "YBGYL"}));
    LightGroup* block = Get<LightGroup>(4, 0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->Hit(HitReason::Matching, nullptr, false), 0);
    for (HitReason r : {HitReason::Matching, HitReason::BombExplosion, HitReason::Booster, HitReason::Unknown})
        EXPECT_EQ(block->Hit(r, nullptr, false), 0);
    EXPECT_EQ(Prepared(), 0);
    EXPECT_EQ(block->Hit(HitReason::LightGroup, nullptr, false), block->destroyReward());
    EXPECT_EQ(Prepared(), 1);

    LightGroup* other = Get<LightGroup>(2, 3);
    ASSERT_NE(other, nullptr);
    other->Hit(HitReason::Booster, nullptr, false);
    ASSERT_FALSE(Lit(other));
    other->Reset();
    EXPECT_TRUE(Lit(other));
}

// Each position closes in the first group (by number) that holds it; a group ends only when all of its
// cells are closed, then leaves the registry.
TEST(LightGroupHelperTest, APositionInTwoGroupsClosesOnlyInTheFirst) {
    LightGroupHelper helper;
    helper.Add(2, {1, 1});
    helper.Add(1, {1, 1});
    helper.Add(1, {1, 1});
    helper.Add(1, {2, 1});
    ASSERT_EQ(helper.LightGroups.at(1).size(), 2u) << "a cell registered twice is one cell";
    helper.CloseOne({1, 1});
    EXPECT_TRUE(helper.LightGroups.at(1)[0].closed);
    EXPECT_FALSE(helper.LightGroups.at(2)[0].closed);
    helper.CloseOne({5, 5});
    helper.CloseOne({2, 1});
    EXPECT_EQ(helper.LightGroups.count(1), 0u);
    ASSERT_EQ(helper.LightGroups.count(2), 1u);
    EXPECT_FALSE(helper.LightGroups.at(2)[0].closed);
}

// A "group" the field builder can't take refuses the level, naming the file and the cell; the covers'
// own element rows let a level file place glass and ice.
class LightGroupLevelCheckTest : public testsupport::EngineTest {};

TEST_F(LightGroupLevelCheckTest, ABadGroupRefusesTheLevelAndGlassAndIceHaveElementRows) {
    auto level = [](const std::string& content) {
        return R"x({"colorCount": 4, "width": 2, "height": 1, "slots": [{"position": "(1, 0)", "content": [)x" + content +
               R"x(]}]})x";
    };
    auto piece = [](const std::string& name, int id, const std::string& type, const std::string& param) {
        return R"x({"name": ")x" + name + R"x(", "elementId": )x" + std::to_string(id) + R"x(, "type": ")x" + type +
               R"x(", "parameters": [)x" + param + "]}";
    };
    auto number = [](const char* name, const char* value) {
        return std::string(R"x({"name": ")x") + name + R"x(", "Float": )x" + value + R"x(, "ItemColor": "Unknown", "Coordinate": "(0, 0)"})x";
    };
    const std::string chip = R"x({"name": "SimpleChip", "elementId": 21, "type": "Chip", "parameters": []}, )x";
    const std::vector<piecetest::LevelCheckCase> cases = {
        {level(piece("LightGroup", 48, "Block", "")), "LightGroup has no \"group\""},
        {level(piece("LightGroup", 48, "Block", number("group", "1.5"))), "LightGroup \"group\" 1.5"},
        {level(piece("LightGroup", 48, "Block", number("group", "-1"))), "LightGroup \"group\" -1"},
        {level(piece("LightGroup", 48, "Block", number("group", "2"))), ""},
        {level(piece("Glass", 55, "Modifier", number("layer", "2"))), ""},
        {level(chip + piece("IceBubble", 49, "ChipModifier", number("layer", "3"))), ""},
    };
    piecetest::ExpectLevelChecks(*log_, cases, "LevelItem_77");
}

}  // namespace
}  // namespace playtest
