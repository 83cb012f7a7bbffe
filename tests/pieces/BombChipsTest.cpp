/*
 * These tests put bombs and line rockets on small boards of recording chips, hit the special's
 * cell once, and compare the recorded hits (cell, time, source and reason) with a hand-written set
 * of cells. Timing is checked against the engine clock: a start time is taken before the hit, and
 * the settling run tells how long the explosion held the move. Loops that need a clean board call
 * TearDown and SetUp themselves, because the test framework does so only between tests. Later
 * tests cover the direction choice, chains, the trail, a throwing neighbour and the state of a
 * chip made after another went off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "board/Content.h"
#include "board/LevelDesign.h"
#include "core/GameConfig.h"
#include "engine/SpriteRenderer.h"
#include "engine/TrailRenderer.h"
#include "level/LevelHelper.h"
#include "pieces/BombChips.h"
#include "pieces/PieceFixture.h"

namespace piecetest {
namespace {

using Cells = std::set<std::pair<int, int>>;

// A chip whose hit fails.
class BrokenChip final : public TestChip {
public:
    // Throws in place of the normal hit. The text "broken chip" is what the failing-hit test looks
    // for at the end of the logged message, so change both together.
    int Hit(HitReason, ILiveContent*, bool) override { throw std::runtime_error("broken chip"); }
};

// A set drops order and duplicates, so a cell hit twice looks the same as one hit once. Tests that
// care about double hits compare the list's size or count as well.
Cells AsSet(const std::vector<int2>& cells) {
    Cells out;
    for (const int2& c : cells) out.insert({c.x, c.y});
    return out;
}

// Each pointer is dereferenced, so the scope must hold no null slots.
Cells AsSet(const std::vector<Slot*>& slots) {
    Cells out;
    for (const Slot* s : slots) out.insert({s->x(), s->y()});
    return out;
}

// Fixes the rocket's line before it is hit, so neither the player's setting nor the level's chance
// decides it: Direction 1 gives the row, 2 the column. Direction must be set before
// ChooseDirection, which turns it into the side flags.
void Horizontal(HorVCrossGrayBomb* rocket, bool rows) {
    rocket->Direction = rows ? 1 : 2;
    rocket->ChooseDirection();
}

using BombTest = PieceTest;

TEST_F(BombTest, ABombHitsTheActiveCellsAroundItInOneFrame) {
    struct Case {
        int2 at;
        std::vector<int2> holes;
        Cells hit;
    };
    // In the corner (0, 0) only three of the eight neighbours are on the board. At (4, 2) on the
    // right edge there are five, and the hole at (3, 3) leaves four.
    const Case cases[] = {
        {{2, 2}, {}, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}},
        {{0, 0}, {}, {{1, 0}, {0, 1}, {1, 1}}},
        {{4, 2}, {{3, 3}}, {{3, 1}, {4, 1}, {3, 2}, {4, 3}}},
    };
    for (const auto& c : cases) {
        // The framework has already run SetUp once, so each case tears down first. The pairs stay
        // balanced, and the framework's own TearDown matches the last SetUp made here.
        TearDown();
        SetUp();
        Board(5, 5, c.holes);
        auto* bomb = Place<GrayBomb>(c.at.x, c.at.y);
        // The scope is read before the hit, while the bomb is still whole. It leaves out the
        // bomb's own cell, unlike the line bomb's scope further down.
        EXPECT_EQ(AsSet(bomb->GetExplodeScope()), c.hit) << c.at.ToString();
        EXPECT_EQ(At(c.at.x, c.at.y)->Hit(HitReason::Matching, nullptr), 3) << "a bomb's reward";
        StepFrames(1, 0.01);
        EXPECT_EQ(AsSet(HitCells()), c.hit) << c.at.ToString();
        EXPECT_EQ(RecordingChip::hits.size(), c.hit.size()) << "each cell once";
        for (const auto& hit : RecordingChip::hits) {
            EXPECT_EQ(hit.reason, HitReason::BombExplosion);
            EXPECT_EQ(hit.from, bomb);
            EXPECT_EQ(hit.time, RecordingChip::hits.front().time) << "all in the same frame";
            EXPECT_TRUE(Slot::IsOccupied(At(hit.at.x, hit.at.y))) << "kept free while it goes off";
        }
        EXPECT_EQ(session.boostEffects, static_cast<int>(c.hit.size())) << "the play record counts each cell";
    }
}

TEST_F(BombTest, ABombHoldsTheMoveAQuarterSecondAndAChainedOneStartsLater) {
    Board(7, 3);
    auto* first = Place<GrayBomb>(2, 1);
    auto* second = Place<GrayBomb>(3, 1);
    const double start = engine::Time::TimeSinceStart();
    At(2, 1)->Hit(HitReason::Matching, nullptr);
    const double settled = RunUntilSettled();
    // The start values make a missing wave fail: with no hit from the first bomb firstWave stays
    // at 1e9, and with none from the second secondWave stays 0 and the difference below is not
    // positive.
    double firstWave = 1e9;
    double secondWave = 0;
    for (const auto& hit : RecordingChip::hits) {
        if (hit.from == first) firstWave = std::min(firstWave, hit.time - start);
        if (hit.from == second) secondWave = std::max(secondWave, hit.time - start);
    }
    EXPECT_LT(firstWave, 0.02) << "a tapped bomb goes off the next frame";
    EXPECT_NEAR(secondWave - firstWave, 0.05 + 0.005, 0.011) << "one frame plus the chain delay";
    EXPECT_NEAR(settled, secondWave + 0.25, 0.02) << "the move lasts until the later bomb let go";
    EXPECT_FALSE(Slot::OccupiedSlotPosition && !Slot::OccupiedSlotPosition->empty()) << "every cell released";
    // The first bomb at (2, 1) reaches only x = 1 to 3, so a hit at (4, 1) can come only from the
    // second.
    EXPECT_TRUE(AsSet(HitCells()).contains({4, 1})) << "the second bomb reaches further";
}

TEST_F(BombTest, ARocketFiresBothWaysOneCellPerStepToTheEdgeOfTheActiveArea) {
    // The steps are those of the longer arm, and they set how long the move lasts. A hole takes up
    // a step without a hit: from (1, 2) to x = 8 is 7 steps although (3, 2) is missing.
    struct Case {
        int2 at;
        bool rows;
        std::vector<int2> holes;
        Cells hit;
        int steps;
    };
    const Case cases[] = {
        {{4, 2}, true, {}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}}, 4},
        {{0, 2}, true, {}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}}, 8},
        {{4, 2}, false, {}, {{4, 0}, {4, 1}, {4, 3}, {4, 4}}, 2},
        {{1, 2}, true, {{3, 2}}, {{0, 2}, {2, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}}, 7},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        Board(9, 5, c.holes);
        auto* rocket = Place<HorVCrossGrayBomb>(c.at.x, c.at.y);
        Horizontal(rocket, c.rows);
        EXPECT_EQ(rocket->horizontal(), c.rows);
        const double start = engine::Time::TimeSinceStart();
        EXPECT_EQ(At(c.at.x, c.at.y)->Hit(HitReason::Matching, nullptr), 3);
        StepFrames(1, 0.005);
        EXPECT_EQ(rocket->GetNode()->LocalScale(), engine::Vec3::Zero()) << "it vanished when it fired";
        // The settling time counts from its own call, so the 0.005 s frame stepped above is added
        // to make it comparable with start.
        const double settled = RunUntilSettled() + 0.005;
        EXPECT_EQ(AsSet(HitCells()), c.hit) << c.at.ToString();
        EXPECT_EQ(RecordingChip::hits.size(), c.hit.size());
        // Cells at the same distance fall together; each step is 0.02 s later.
        for (const auto& hit : RecordingChip::hits) {
            // The cells lie on one line with the rocket, so one of the two terms is zero and the
            // sum is the step at which the cell is reached.
            const int distance = std::abs(hit.at.x - c.at.x) + std::abs(hit.at.y - c.at.y);
            EXPECT_NEAR(hit.time - start, 0.005 + 0.02 * distance, 0.011) << hit.at.ToString();
            EXPECT_EQ(hit.from, rocket);
        }
        // One first frame, 0.02 s for each step and 0.1 s at the end: with 4 steps that is 0.005 +
        // 0.08 + 0.1 = 0.185 s.
        EXPECT_NEAR(settled, 0.005 + 0.02 * c.steps + 0.1, 0.015) << c.at.ToString();
    }
}

TEST_F(BombTest, ABandHitsEachCellOnceAndTheScopeListsOverlapsTwice) {
    Board(5, 5);
    auto* line = Place<CrossGrayBomb>(2, 2);
    // An offset of 1 widens each ray by one cell on both sides, to three. Up and down from (2, 2)
    // that gives 3 columns times 4 rows, 12 cells, and the scope adds its own cell for 13.
    line->offset = 1;
    line->top = line->bottom = true;
    const Cells band{{1, 3}, {2, 3}, {3, 3}, {1, 4}, {2, 4}, {3, 4},
                     {1, 1}, {2, 1}, {3, 1}, {1, 0}, {2, 0}, {3, 0}};
    auto scope = line->GetExplodeScope();
    EXPECT_EQ(scope.front(), At(2, 2)) << "the scope starts with its own cell";
    EXPECT_EQ(scope.size(), 1u + band.size());
    At(2, 2)->Hit(HitReason::Matching, nullptr);
    RunUntilSettled();
    EXPECT_EQ(AsSet(HitCells()), band) << "its own row is not hit";
    EXPECT_EQ(RecordingChip::hits.size(), band.size());

    // Two crossing rays: the cell where their bands meet is hit once, but listed by both.
    TearDown();
    SetUp();
    Board(5, 5);
    auto* cross = Place<CrossGrayBomb>(2, 2);
    cross->offset = 1;
    cross->top = cross->right = true;
    auto crossScope = cross->GetExplodeScope();
    // The upward band covers x 1 to 3 and y 3 to 4, the right one x 3 to 4 and y 1 to 3, so (3, 3)
    // is the one cell they share.
    EXPECT_EQ(std::count(crossScope.begin(), crossScope.end(), At(3, 3)), 2);
    At(2, 2)->Hit(HitReason::Matching, nullptr);
    RunUntilSettled();
    const auto cells = HitCells();
    EXPECT_EQ(std::count(cells.begin(), cells.end(), int2(3, 3)), 1);
}

TEST_F(BombTest, TheRocketsDirectionComesFromItsCellThenThePlayerThenTheLevel) {
    struct Case {
        int direction;
        int setting;
        float chance;
        bool rows;
    };
    // Each row sets the lower sources against the expected one. Direction 7 gives rows although
    // the setting says 2, so a non-zero direction other than 2 counts as rows. A setting of 5 does
    // the same with a chance of 0. The chance is only 0 or 1, which leaves nothing to luck.
    const Case cases[] = {
        {1, 2, 0, true},  {2, 1, 1, false}, {7, 2, 0, true}, {0, 1, 0, true},
        {0, 2, 1, false}, {0, 0, 1, true},  {0, 5, 0, true},
    };
    auto design = std::make_shared<LevelDesign>();
    LevelDesign::selected = design;
    Board(3, 3);
    for (const auto& c : cases) {
        LevelHelper::Inst()->rocketDirection = c.setting;
        design->rocketHorizontalProbability = c.chance;
        auto* rocket = Place<HorVCrossGrayBomb>(1, 1);
        rocket->Direction = c.direction;
        rocket->ChooseDirection();
        EXPECT_EQ(rocket->horizontal(), c.rows) << c.direction << " " << c.setting;
        EXPECT_EQ(rocket->left && rocket->right, c.rows);
        EXPECT_EQ(rocket->top && rocket->bottom, !c.rows);
    }
    // The setting sits in a singleton and the design in a static, so both outlive this test and
    // would steer the rockets of later ones.
    LevelHelper::Inst()->rocketDirection = 0;
    LevelDesign::selected = nullptr;
}

TEST_F(BombTest, SpecialsHitBySpecialsGoOffInTheSameMove) {
    Board(7, 7);
    // The chain runs from the bomb at (1, 1), which reaches the rocket at (2, 2), up column 2 to
    // the bomb at (2, 6). The first bomb's blast ends at y = 2, so the last one can go off only
    // through the rocket.
    Place<GrayBomb>(1, 1);
    auto* rocket = Place<HorVCrossGrayBomb>(2, 2);
    Horizontal(rocket, false);
    Place<GrayBomb>(2, 6);
    At(1, 1)->Hit(HitReason::Matching, nullptr);
    const double settled = RunUntilSettled();
    const Cells cells = AsSet(HitCells());
    EXPECT_TRUE(cells.contains({2, 5})) << "the rocket fired its column";
    EXPECT_TRUE(cells.contains({3, 5}) && cells.contains({1, 6})) << "the last bomb went off";
    EXPECT_TRUE(ILiveContent::GetAll<IBomb>().empty()) << "every special went";
    EXPECT_GT(settled, 0.3) << "the pending list held the move until the last one ended";
}

TEST_F(BombTest, TheRocketsTrailIsTheRowOfItsDirection) {
    for (bool rows : {true, false}) {
        TearDown();
        SetUp();
        Board(3, 3);
        auto* rocket = Place<HorVCrossGrayBomb>(1, 1);
        rocket->destroyCompleteEffectName = "trail";
        Horizontal(rocket, rows);
        At(1, 1)->Hit(HitReason::Matching, nullptr);
        StepFrames(1, 0.01);
        // The trail is looked up under the cell's node, not the rocket's, since the rocket goes
        // away while the trail is still showing.
        engine::Node* trail =
            At(1, 1)->GetNode()->FindChild(rows ? "Effect_RocketTrail" : "Effect_RocketTrailV");
        ASSERT_NE(trail, nullptr) << rows;
        EXPECT_EQ(trail->GetComponentInChildren<engine::TrailRenderer>(true)->clears(), 1);
        // 260 frames of 0.01 s are 2.6 s, just past the trail's 2.5 s.
        StepFrames(260, 0.01);
        EXPECT_FALSE(trail->ActiveInHierarchy()) << "given back after 2.5 s";
    }
}

TEST_F(BombTest, AFailingHitIsLoggedAndTheExplosionStillEndsAndLetsItsCellsGo) {
    GameConfig::Inst()->DebugEnable = true;
    for (bool rocketCase : {false, true}) {
        TearDown();
        SetUp();
        GameConfig::Inst()->DebugEnable = true;
        Board(7, 3);
        // The broken chip is beside the bomb at (2, 1) and on the second step of the rocket at (1,
        // 1). The rocket's hit on (6, 1) comes three steps after the failure, which shows that the
        // later steps still ran.
        Place<BrokenChip>(3, 1);
        if (rocketCase)
            Horizontal(Place<HorVCrossGrayBomb>(1, 1), true);
        else
            Place<GrayBomb>(2, 1);
        At(rocketCase ? 1 : 2, 1)->Hit(HitReason::Matching, nullptr);
        const double settled = RunUntilSettled();
        EXPECT_TRUE(log_->ContainsSubstring("MatchLR:ISlotContent Sub Class Destroying Error:broken chip"))
            << rocketCase;
        EXPECT_TRUE(!Slot::OccupiedSlotPosition || Slot::OccupiedSlotPosition->empty()) << rocketCase;
        EXPECT_TRUE(ILiveContent::GetAll<IBomb>().empty()) << "it left the board";
        if (rocketCase) {
            EXPECT_TRUE(AsSet(HitCells()).contains({6, 1})) << "the next steps go on";
        } else {
            EXPECT_GT(settled, 0.25) << "the bomb still holds its cells for its time";
        }
    }
    GameConfig::Inst()->DebugEnable = false;
}

TEST_F(BombTest, OnlyTheTapRuleMayUseTheBombs) {
    GrayBomb bomb;
    CrossGrayBomb line;
    EXPECT_FALSE(bomb.IsCompatibleWith(nullptr));
    EXPECT_FALSE(line.IsCompatibleWith(nullptr));
}

TEST_F(BombTest, ABombOrRocketMadeAfterOneWentOffLooksAndCountsLikeANewOne) {
    Board(3, 3);
    for (const char* name : {"GrayBomb", "HorVGrayBomb"}) {
        auto* made = Content::Emit<IChip>(name, Content::ContentType::Feature);
        ASSERT_NE(made, nullptr) << name;
        Slot* cell = At(1, 1);
        // The emitted chip takes the place of the board's own one, so the cell has to be emptied
        // before Setup.
        cell->DetachContent(cell->chip());
        made->Setup(cell, nullptr);
        cell->Hit(HitReason::Matching, nullptr);
        // The reference lets the test ask about the chip after it went off: it may be gone
        // altogether, or still exist but no longer be registered.
        engine::Ref<IChip> gone(made);
        RunUntilSettled();
        ASSERT_TRUE(!gone || !gone->IsRegistered()) << name;

        // The second chip must show no trace of the first: full scale, visible icon, no hit reason
        // and no direction. The rocket shrinks to zero scale when it fires, so a chip used again
        // without a reset would be invisible.
        auto* again = Content::Emit<IChip>(name, Content::ContentType::Feature);
        engine::Node* node = again->GetNode();
        EXPECT_EQ(node->LocalScale(), engine::Vec3::One()) << name;
        EXPECT_TRUE(node->Find("Icon/RealIcon")->GetComponent<engine::SpriteRenderer>()->Enabled()) << name;
        EXPECT_FALSE(again->destroying());
        EXPECT_EQ(again->hitReason, HitReason::Unknown);
        EXPECT_EQ(again->Direction, 0);
        if (auto* rocket = dynamic_cast<HorVCrossGrayBomb*>(again)) {
            EXPECT_FALSE(rocket->directionChosen());
        }
        // This one was never set up in a cell, so no hit will remove it and the test does so
        // itself.
        again->Kill();
    }
}

}  // namespace
}  // namespace piecetest
