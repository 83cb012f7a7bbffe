/*
 * Plays the slime in whole levels, with taps and boosters that go through the board's input. Each
 * test writes slime into a fixed level, makes its moves, and then compares the cells that still
 * hold slime and the reasons for which slimes were destroyed. A spent move during which no slime
 * broke lets one slime grow. The flag Slime::crushed holds that growth back until the reactions of
 * a spent move clear it, so the order of the moves in a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level/MovesFinder.h"
#include "pieces/BoosterFixture.h"
#include "pieces/Slime.h"

namespace playtest {
namespace {

using Vexmor::GameCore::HitReason;
using Vexmor::GameCore::int2;
using Vexmor::GameCore::ISlotContent;
using Vexmor::GameCore::Slime;
using Vexmor::GameCore::Slot;

Json SlimeRecord() { return {{"name", "Slime"}, {"elementId", 23}, {"type", "Block"}, {"modifier", ""}, {"layer", 1}}; }

// A fixed level of four colours with slime in the given cells (in place of their chips).
Json WithSlime(const std::vector<std::string>& rows, const std::vector<int2>& slime, std::vector<Special> specials = {}) {
    Json level = WithSpecials(FixedLevel(rows, 4, 20, Json::array({ColorGoal({{"Green", 90}})})), specials);
    level["rocketHorizontalProbability"] = 1.0;
    for (auto& slot : level["slots"])
        for (const int2& at : slime)
            if (slot["position"] == at.ToString()) slot["content"][0] = SlimeRecord();
    return level;
}

class SlimePlayTest : public BoosterTest {
protected:
    static std::vector<int2> Slimed() {
        std::vector<int2> out;
        for (const auto& [at, cell] : Slot::allActive)
            if (dynamic_cast<Slime*>(cell->GetCurrentContent())) out.push_back(at);
        // Sorted by row from the bottom and then by column, so that a test can compare with a
        // written list whatever order the active cells come in.
        std::sort(out.begin(), out.end(), [](int2 a, int2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        return out;
    }
    // A tap on a plain group none of whose cells touches a slime; false when the board has none.
    bool TapAwayFromSlime() {
        const std::vector<int2> slime = Slimed();
        for (const auto& group : MovesFinder::FindMoves()) {
            Slot* first = group.front();
            // A group that starts with a special chip is skipped, since tapping it would set the
            // special off and could reach a slime.
            if (!first->chip() || !first->chip()->defaultContent()) continue;
            const auto plain = MovesFinder::Group({}, first, true);
            if (plain.size() < 2) continue;
            const bool touches = std::any_of(plain.begin(), plain.end(), [&](Slot* s) {
                // A distance of 1 or less takes in the slime's cell and its four sides. A match
                // there would break the slime and stop the growth that the caller waits for.
                return std::any_of(slime.begin(), slime.end(), [&](int2 at) { return s->position.FourSideDistanceTo(at) <= 1; });
            });
            if (touches) continue;
            return Move(first->x(), first->y());
        }
        return false;
    }
    // A tap through the board's input, as a player makes a move; true once play waits again.
    bool Move(int x, int y) {
        if (!StepUntilWait()) return false;
        Step(30);  // the refilled chips land first
        // The count is read only after the board has settled. The tap then has up to 120 steps to
        // be spent, and a tap that spends nothing makes the method return false.
        const int moves = Session()->GetMovesCount();
        Tap(x, y);
        for (int i = 0; i < 120 && Session()->GetMovesCount() == moves; ++i) Step(1);
        return Session()->GetMovesCount() == moves - 1 && StepUntilWait(60 * 10);
    }
    // Why the slime in the cell went, or Unknown's opposite when nothing of it was destroyed there.
    std::vector<HitReason> SlimeEnds(int2 at) const {
        // One entry per destroyed slime, so comparing with a list of one reason also proves that
        // the slime went only once.
        std::vector<HitReason> out;
        for (const auto& d : destroyed)
            if (d.at == at && d.name.find("Slime") != std::string::npos) out.push_back(d.reason);
        return out;
    }
};

const std::vector<std::string> kMoveBoard = {"RGBYR", "GBYRG", "BYRGB", "YRGBY", "GGBYR"};

TEST_F(SlimePlayTest, AMoveThatBreaksASlimeStopsTheSpreadAndAMoveBesideNoneGrowsOneNextToASlime) {
    Enter(WithSlime(kMoveBoard, {{1, 1}, {4, 3}}));
    ASSERT_EQ(Slimed(), (std::vector<int2>{{1, 1}, {4, 3}}));
    // The bottom row starts with two greens, and the one at (1, 0) lies right under the slime at
    // (1, 1). The slime at (4, 3) is out of reach.
    ASSERT_TRUE(Move(0, 0));
    EXPECT_EQ(SlimeEnds({1, 1}), std::vector<HitReason>{HitReason::Unknown}) << "the slime hits its own cell";
    EXPECT_EQ(Slimed(), (std::vector<int2>{{4, 3}})) << "a slime broke during the move: nothing grows";
    EXPECT_FALSE(Slime::crushed) << "cleared after the move's reactions";

    // Forgets the first move, so that the loop at the end looks only at what the second one
    // destroyed.
    destroyed.clear();
    ASSERT_TRUE(TapAwayFromSlime());
    const auto now = Slimed();
    ASSERT_EQ(now.size(), 2u);
    // The list is sorted by position, so the new slime may come before or after the old one: (4,
    // 2) would come first, (4, 4) second.
    const int2 grown = now[0] == int2(4, 3) ? now[1] : now[0];
    EXPECT_EQ(grown.FourSideDistanceTo({4, 3}), 1) << grown.ToString();
    // The tapped group had no cell beside a slime, so a destroyed piece reported at the grown cell
    // could not come from the match itself.
    for (const auto& d : destroyed) EXPECT_NE(d.at, grown) << "the chip it swallowed raised no event";
}

// Slime in the middle and in the bottom-left corner, around them chips of known colours.
const std::vector<std::string> kSpecialBoard = {"RGBYR", "GBYRG", "BYRGB", "RRGBY", "RGBYR"};

TEST_F(SlimePlayTest, SpecialChipsAndBoostersBreakTheSlimeTheyReachAndABoosterHitKeepsItFromSpreadingAfterTheNextMove) {
    struct Case {
        const char* what;
        std::vector<Special> specials;
        std::string booster;  // else the tap on the first special
        HitReason reason;
    };
    // Each case reaches the slime at (2, 2) and leaves the one in the corner, which is needed to
    // see whether slime spreads afterwards. The colour bomb takes the yellow chips at (1, 2) and
    // (2, 3), and the slime beside them then hits its own cell, hence Unknown.
    const Case cases[] = {
        {"rocket along the row", {{"HorVGrayBomb", 4, 2}}, "", HitReason::BombExplosion},
        {"bomb below it", {{"GrayBomb", 2, 1}}, "", HitReason::BombExplosion},
        {"colour bomb of a neighbour's colour", {{"DiscoBomb", 4, 4, "Yellow"}}, "", HitReason::Unknown},
        {"hammer", {}, "HammerBooster", HitReason::Booster},
        {"column booster", {}, "WeightBooster", HitReason::Booster},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Enter(WithSlime(kSpecialBoard, {{2, 2}, {0, 0}}, c.specials));
        const int moves = Session()->GetMovesCount();
        if (c.booster.empty()) {
            ASSERT_TRUE(Move(c.specials[0].x, c.specials[0].y));
        } else {
            Queue(c.booster);
            ASSERT_TRUE(StepUntilAiming());
            Tap(2, 2);
            ASSERT_TRUE(StepUntilWait(60 * 8));
        }
        EXPECT_EQ(SlimeEnds({2, 2}), std::vector<HitReason>{c.reason});
        EXPECT_EQ(Slimed(), (std::vector<int2>{{0, 0}}));
        ASSERT_TRUE(TapAwayFromSlime());
        if (c.booster.empty()) {
            EXPECT_EQ(Slimed().size(), 2u) << "the tap spent a move: the slime it hit no longer counts";
        } else {
            EXPECT_EQ(Session()->GetMovesCount(), moves - 1) << "the booster spent no move";
            EXPECT_EQ(Slimed().size(), 1u) << "the booster's hit still counts for the next move";
            // The tap before this one spent a move, and its reactions cleared the flag that the
            // booster had left set. Only now can the corner slime grow, from one to two.
            ASSERT_TRUE(TapAwayFromSlime());
            EXPECT_EQ(Slimed().size(), 2u);
        }
    }
}

}  // namespace
}  // namespace playtest
