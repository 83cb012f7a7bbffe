/*
 * Plays boosters on a 5 x 5 board and checks which cells they hit, when, and what they leave
 * behind in moves, records and goods. A booster is queued, the session steps until it is aiming,
 * and then a tap picks the cell; the fixture gathers hits and events on the way. Tests that loop
 * over cases rebuild the fixture for each, so counts of events and hits start from nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "pieces/BoosterAssistant.h"
#include "pieces/BoosterFixture.h"
#include "pieces/InLevelBoosters.h"

namespace playtest {
namespace {

using Vexmor::GameCore::int2;
using Vexmor::GameCore::Slot;

// 5 x 5 of four colours, rows from the top.
const std::vector<std::string> kBoard = {"RGBYR", "GBYRG", "BYRGB", "YRGBY", "RGBYR"};

// No two cells sharing a side have the same colour in kBoard, and 90 greens are far more than the
// board holds, so neither a ready group nor a quick win disturbs a test.
Json Board(std::vector<Special> specials = {}, const std::vector<int2>& holes = {}) {
    Json level = WithSpecials(FixedLevel(kBoard, 4, 20, Json::array({ColorGoal({{"Green", 90}})})), specials);
    Json& slots = level["slots"];
    for (const int2& h : holes)
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i]["position"] == "(" + std::to_string(h.x) + ", " + std::to_string(h.y) + ")") {
                // Erasing shifts the later indices, so the search stops here and starts again from
                // 0 for the next hole.
                slots.erase(i);
                break;
            }
    return level;
}

class InLevelBoosterTest : public BoosterTest {
protected:
    // Queues the booster, aims it at the cell and steps until play waits again.
    void AimAndSettle(const std::string& name, int x, int y) {
        // The tap must wait for aiming, since before that the board takes it as an ordinary tap. A
        // failed ASSERT in this helper returns from the helper alone, and the calling test goes
        // on.
        Queue(name);
        ASSERT_TRUE(StepUntilAiming()) << name;
        Tap(x, y);
        ASSERT_TRUE(StepUntilWait(60 * 8)) << name;
    }
    // False also covers a cell that does not exist and a slot without a highlight.
    static bool Lit(int x, int y) {
        Slot* slot = Slot::HasSlot(x, y);
        return slot && slot->highlight && slot->highlight->GetNode()->ActiveSelf();
    }
    // Keeps the order of the hits, so comparing the result with a list checks the sequence as well
    // as the cells.
    std::vector<int2> HitCells() const {
        std::vector<int2> out;
        for (const auto& h : hits) out.push_back(h.at);
        return out;
    }
};

TEST_F(InLevelBoosterTest, EachBoosterHitsItsPatternInOrderWithItsTimingAndSpendsNoMove) {
    struct Case {
        const char* name;
        int2 pick;
        std::vector<int2> holes;
        std::vector<int2> cells;  // in hit order
        double first;             // seconds from the launch to the first hit
        double spacing;           // between hits
    };
    // y grows upward. The cropper sweeps its row from the left, and with (0, 2) and (1, 2) gone it
    // starts at (2, 2) after the same 0.2 s, so holes cost no time. The weight falls from y 4 to
    // 0, its last hit due 0.95 + 4 x 0.08 = 1.27 s after launch. The blast takes its centre, then
    // the ring counterclockwise from the right; at the corner (0, 0) the five places off the board
    // drop out.
    const Case cases[] = {
        {"HammerBooster", {2, 2}, {}, {{2, 2}}, 1.1, 0},
        {"CropperBooster", {2, 2}, {}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}, 0.2, 0.04},
        {"CropperBooster", {3, 2}, {{0, 2}, {1, 2}}, {{2, 2}, {3, 2}, {4, 2}}, 0.2, 0.04},
        {"WeightBooster", {1, 3}, {}, {{1, 4}, {1, 3}, {1, 2}, {1, 1}, {1, 0}}, 0.95, 0.08},
        {"TntBooster",
         {2, 2},
         {},
         {{2, 2}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 2}, {1, 1}, {2, 1}, {3, 1}},
         0.8,
         0},
        {"TntBooster", {0, 0}, {}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0.8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + c.pick.ToString());
        TearDown();
        SetUp();
        EnterBoard(Board({}, c.holes));
        const int moves = Session()->GetMovesCount();
        AimAndSettle(c.name, c.pick.x, c.pick.y);
        EXPECT_EQ(HitCells(), c.cells);
        // Stops the case on a wrong count, because hits.front() below needs at least one hit.
        ASSERT_EQ(hits.size(), c.cells.size());
        const double launch = TimeOf(EventManagerType::BoosterLaunch);
        ASSERT_GE(launch, 0) << "the launch is announced";
        EXPECT_NEAR(hits.front().time - launch, c.first, 0.035);
        for (size_t i = 1; i < hits.size(); ++i)
            EXPECT_NEAR(hits[i].time - hits[i - 1].time, c.spacing, 0.02) << "hit " << i;
        EXPECT_EQ(Session()->GetMovesCount(), moves) << "a booster spends no move";
        EXPECT_FALSE(Aiming()) << "the board input is back to taps";
        EXPECT_EQ(Count(EventManagerType::BoosterOver), 1);
        EXPECT_FALSE(Slot::IsOccupied(Slot::HasSlot(c.pick.x, c.pick.y))) << "reservations released";
    }
}

TEST_F(InLevelBoosterTest, TheBoostersCountInThePlayRecordAndTheBlastGivesAPreLevelBomb) {
    EnterBoard(Board());
    // Read before any booster is used, so the +1 below is the gain of all four uses together.
    const int bombs = User()->GetGoodsCount(Table::GoodsId.Bomb());
    AimAndSettle("HammerBooster", 0, 0);
    AimAndSettle("CropperBooster", 0, 1);
    AimAndSettle("WeightBooster", 0, 2);
    AimAndSettle("TntBooster", 2, 2);
    const auto& record = Rule()->bIMatch;
    EXPECT_EQ(record.boostHammer, 1);
    EXPECT_EQ(record.boostCropper, 1);
    EXPECT_EQ(record.boostTnt, 1);
    EXPECT_EQ(record.boostWeight, 0) << "the column booster counts nothing";
    EXPECT_EQ(User()->GetGoodsCount(Table::GoodsId.Bomb()), bombs + 1);
    EXPECT_EQ(GoodsChanges(Table::GoodsId.Bomb()), 1);
}

TEST_F(InLevelBoosterTest, APickThatIsNoTargetLeavesTheBoosterArmed) {
    struct Case {
        const char* name;
        std::vector<Special> specials;
        int2 pick;
    };
    // The bomb sits on the very cell that is tapped first, while (0, 4) stays an ordinary chip for
    // the second tap.
    const Case cases[] = {
        {"HammerBooster", {{"GrayBomb", 2, 2}}, {2, 2}},
        {"CropperBooster", {{"HorVGrayBomb", 2, 2}}, {2, 2}},
        {"TntBooster", {{"DiscoBomb", 2, 2, "Red"}}, {2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        EnterBoard(Board(c.specials));
        Queue(c.name);
        ASSERT_TRUE(StepUntilAiming());
        Tap(c.pick.x, c.pick.y);
        Step(60);
        EXPECT_TRUE(Aiming()) << "still waiting for a target";
        EXPECT_TRUE(Lit(0, 4)) << "the targets stay lit";
        EXPECT_FALSE(Lit(c.pick.x, c.pick.y)) << "a bomb is no target";
        EXPECT_EQ(Count(EventManagerType::BoosterLaunch), 0);
        EXPECT_TRUE(hits.empty());
        // Nothing is queued again, so this tap can work only if the refused pick left the booster
        // armed.
        Tap(0, 4);
        ASSERT_TRUE(StepUntilWait(60 * 8));
        EXPECT_EQ(Count(EventManagerType::BoosterLaunch), 1);
        EXPECT_FALSE(Lit(0, 4));
        ASSERT_FALSE(hits.empty());
        const auto cells = HitCells();
        // The cropper and the blast hit more cells than the picked one, so the test asks that the
        // pick be among them.
        EXPECT_NE(std::find(cells.begin(), cells.end(), int2(0, 4)), cells.end());
    }
}

TEST_F(InLevelBoosterTest, TheShuffleReportsGravityWhileItReDealsAndFiresNoCancelWhenCancelled) {
    EnterBoard(Board());
    const int moves = Session()->GetMovesCount();
    Queue("TornadoBooster");
    ASSERT_TRUE(StepUntilAiming());
    Tap(1, 1);
    bool gravity = false;
    // The mode is sampled before every step, for at most 300 steps. Wait does not end the loop
    // until i reaches 31, because the session may still answer Wait just after the tap, before the
    // shuffle has begun.
    for (int i = 0; i < 60 * 5 && !(Rule()->GetMode() == PlayingMode::Wait && !Aiming() && i > 30); ++i) {
        gravity |= Rule()->GetMode() == PlayingMode::Gravity;
        Step(1);
    }
    EXPECT_TRUE(gravity) << "the session answers Gravity during the shuffle";
    EXPECT_EQ(Count(EventManagerType::BoosterLaunch), 1) << "fired by the pick";
    EXPECT_EQ(Rule()->bIMatch.ShuffleTime, 1);
    EXPECT_EQ(Session()->GetMovesCount(), moves);
    EXPECT_TRUE(hits.empty()) << "nothing is destroyed";

    // The second run is cancelled while aiming, without a pick, and must bring the session back to
    // Wait with aiming ended.
    Queue("TornadoBooster");
    ASSERT_TRUE(StepUntilAiming());
    Vexmor::GameCore::BoosterAssistant::main()->Cancel();
    ASSERT_TRUE(StepUntilWait());
    EXPECT_EQ(Count(EventManagerType::BoosterCancle), 0);
    EXPECT_FALSE(Aiming());
}

}  // namespace
}  // namespace playtest
