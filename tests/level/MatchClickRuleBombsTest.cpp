/*
 * Plays special chips on a small fixed board and checks what one tap does to them: a lone chip
 * going off, two touching chips finding a mix, and a falling cluster being refused. The tests
 * enter a level, tap or start the rule's match routine, step frames until the rule settles, then
 * read the move count, the recorded hits and the log. Much of the evidence is log text that piles
 * up, so tests that loop over cases clear the log after each one.
 */
#include <gtest/gtest.h>

#include <any>

#include "board/IChip.h"
#include "core/EventManager.h"
#include "engine/Delegate.h"
#include "pieces/BombChipFixture.h"

namespace playtest {
namespace {

using Vexmor::GameCore::HitReason;
using Vexmor::GameCore::int2;
using Vexmor::GameCore::Slot;

// 6 x 4 in stripes, rows from the top.
const std::vector<std::string> kBoard = {"RGBYRG", "GBYRGB", "BYRGBY", "YRGBYR"};

// The goal asks for 90 greens on a board of 24 cells, so it stays far out of reach of the single
// tap a test makes.
Json Board(std::vector<Special> specials, std::vector<std::string> rows = kBoard) {
    return WithSpecials(FixedLevel(rows, 4, 20, Json::array({ColorGoal({{"Green", 90}})})), specials);
}

using SpecialTapTest = SpecialChipTest;

// The match routine is started directly and stepped by hand, so the frame on which the rule lets
// go of the move can be compared with the frame of the last hit.
TEST_F(SpecialTapTest, ALoneSpecialChipGoesOffAloneAndTheMoveEndsWhenItsDestructionHas) {
    for (const char* kind : {"HorVGrayBomb", "GrayBomb", "DiscoBomb"}) {
        SCOPED_TRACE(kind);
        Enter(Board({{kind, 1, 1, "Red"}}));
        int clicks = 0;
        // Kept in a variable because the same delegate is needed again to unsubscribe.
        auto listener = engine::Delegate<void(const std::any&)>([&clicks](const std::any&) { ++clicks; });
        EventManager::Inst()->Subscribe(EventManagerType::ClickBomb, listener);
        const int moves = Session()->GetMovesCount();
        Rule()->StartRoutine(Rule()->Match(Slot::HasSlot(1, 1)));
        // Stays -1 if the rule is still matching after 600 steps, and then the last comparison of
        // the loop body fails instead of the test hanging.
        int settled = -1;
        for (int i = 0; i < 600 && settled < 0; ++i) {
            Step(1);
            if (!Rule()->matching) settled = frame;
        }
        // The lambda holds a reference to this pass's counter, so it has to be gone before the
        // next kind starts.
        EventManager::Inst()->Unsubscribe(EventManagerType::ClickBomb, listener);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(Session()->GetMovesCount(), moves - 1);
        EXPECT_TRUE(log_->ContainsSubstring(std::string("LR:Explod Bomb,") + kind));
        EXPECT_TRUE(log_->ContainsSubstring("LR:Finish Explod Bomb"));
        const auto hits = With(HitReason::Matching);
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().name, kind);
        EXPECT_GT(settled, hits.back().frame) << "not before its last hit";
        // The finish line reads the same for all three kinds; without clearing, the second kind
        // could pass on the first one's line.
        log_->Clear();
    }
}

TEST_F(SpecialTapTest, ABoardWhoseOnlyMoveIsASpecialChipPlaysOn) {
    // No two touching plain chips of one colour.
    Enter(Board({{"GrayBomb", 0, 0}}, {"RGRG", "GRGR", "RGRG"}));
    // The two questions differ: the first looks for plain groups and finds none here, the second
    // also counts the special chip.
    EXPECT_FALSE(Rule()->IsThereAnyMoves());
    EXPECT_TRUE(Rule()->IsThereAnySolutions()) << "so the board is not shuffled";
    const int moves = Session()->GetMovesCount();
    Tap(0, 0);
    ASSERT_TRUE(StepUntilWait());
    EXPECT_EQ(Session()->GetMovesCount(), moves - 1);
    EXPECT_EQ(With(HitReason::Matching).front().name, "GrayBomb");
    EXPECT_TRUE(log_->ContainsSubstring("LR:Finish Explod Bomb"));
}

TEST_F(SpecialTapTest, TheFirstEntryOfTheListWithBothKindsInTheClusterIsTheMix) {
    struct Case {
        std::vector<Special> specials;
        std::vector<Vexmor::GameCore::BombMix> list;
        int2 tap;
        const char* found;  // null: no entry
        size_t cluster;
    };
    // Both entries name the same two kinds in opposite order. Tapping either chip has to give "A",
    // which shows that the place in the list decides and not which chip was tapped.
    const std::vector<Vexmor::GameCore::BombMix> both = {{"GrayBomb", "HorVGrayBomb", "A"}, {"HorVGrayBomb", "GrayBomb", "B"}};
    // In the third case the cluster holds one HorVGrayBomb and the entry needs two, so nothing is
    // found. In the fourth the chips only touch at a corner, which leaves a cluster of 1; in the
    // fifth they stand one above the other and "C" matches.
    const Case cases[] = {
        {{{"GrayBomb", 1, 1}, {"HorVGrayBomb", 2, 1}}, both, {1, 1}, "A", 2},
        {{{"GrayBomb", 1, 1}, {"HorVGrayBomb", 2, 1}}, both, {2, 1}, "A", 2},
        {{{"GrayBomb", 1, 1}, {"HorVGrayBomb", 2, 1}}, {{"HorVGrayBomb", "HorVGrayBomb", "C"}}, {2, 1}, nullptr, 2},
        {{{"HorVGrayBomb", 1, 1}, {"HorVGrayBomb", 2, 2}}, {{"HorVGrayBomb", "HorVGrayBomb", "C"}}, {1, 1}, nullptr, 1},
        {{{"HorVGrayBomb", 1, 1}, {"HorVGrayBomb", 1, 2}}, {{"HorVGrayBomb", "HorVGrayBomb", "C"}}, {1, 1}, "C", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tap " << c.tap.x << "," << c.tap.y << " list " << c.list.front().mix);
        Enter(Board(c.specials));
        // The tapped chip counts as part of its own cluster, so a chip with no straight neighbour
        // gives 1 and not 0.
        EXPECT_EQ(Rule()->MatcherBomb({}, Slot::HasSlot(c.tap)).size(), c.cluster);
        // Set before the tap, so that only the entries of this case can be found.
        Rule()->bombMixes = c.list;
        ASSERT_TRUE(TapAndSettle(c.tap.x, c.tap.y));
        if (c.found) {
            EXPECT_TRUE(log_->ContainsSubstring(std::string("LR:Find a mix,mix.mix.name:") + c.found));
        } else {
            EXPECT_FALSE(log_->ContainsSubstring("LR:Find a mix"));
        }
        // The test lists name no template: the tapped chip goes off alone.
        EXPECT_TRUE(log_->ContainsSubstring("LR:Finish Explod Bomb"));
        // The third case expects no mix line at all and would otherwise see the one left by the
        // second.
        log_->Clear();
    }
}

TEST_F(SpecialTapTest, AClusterOfThreeIsPulledIntoTheMixOfItsOnePair) {
    Enter(Board({{"HorVGrayBomb", 1, 1}, {"DiscoBomb", 2, 1, "Red"}, {"GrayBomb", 3, 1}}));
    const int moves = Session()->GetMovesCount();
    ASSERT_TRUE(TapAndSettle(1, 1, 3600));
    EXPECT_EQ(Session()->GetMovesCount(), moves - 1);
    EXPECT_TRUE(log_->ContainsSubstring("LR:Trigger Mix:DiscoBombMix"));
    // Guards the loop below, which reads the first three entries by index.
    ASSERT_GE(destroyed.size(), 3u);
    std::vector<std::string> first;
    for (size_t i = 0; i < 3; ++i) first.push_back(destroyed[i].at.ToString() + destroyed[i].name);
    // The order within the cluster is not under test, so the entries are sorted as text, position
    // first, before they are compared.
    std::sort(first.begin(), first.end());
    const std::vector<std::string> cluster = {"(1, 1)HorVGrayBomb", "(2, 1)DiscoBomb", "(3, 1)GrayBomb"};
    EXPECT_EQ(first, cluster) << "all three leave the board before the mix acts";
}

TEST_F(SpecialTapTest, AMixThatNoChipCanLeadEndsAtOnce) {
    Enter(Board({{"GrayBomb", 1, 1}, {"GrayBomb", 2, 1}}));
    // Pairs two plain GrayBombs with a mix that needs a leading chip of the IMixable kind. The mix
    // logs its complaint, yet it must still finish and cost its one move.
    Rule()->bombMixes = {{"GrayBomb", "GrayBomb", "DiscoBombMix"}};
    const int moves = Session()->GetMovesCount();
    ASSERT_TRUE(TapAndSettle(1, 1, 120)) << "the tap rule does not wait for ever";
    EXPECT_TRUE(log_->ContainsSubstring("IMixableChipMix: one of mixed chips must implement IMixable interface"));
    EXPECT_EQ(Session()->GetMovesCount(), moves - 1);
    EXPECT_TRUE(log_->ContainsSubstring("LR:Finish Mix:DiscoBombMix"));
}

TEST_F(SpecialTapTest, AFallingClusterIsRefusedAfterTheCountersRise) {
    Enter(Board({{"GrayBomb", 1, 1}, {"GrayBomb", 2, 1}}));
    const int moves = Session()->GetMovesCount();
    const int used = Rule()->bIMatch.totalBoostUsed;
    Slot::HasSlot(2, 1)->chip()->falling = true;
    // Nothing is stepped after this call, so the refusal has to come in the routine's first run.
    // The boost counter has gone up by then, but no move is spent and the rule is not left
    // matching.
    Rule()->StartRoutine(Rule()->Match(Slot::HasSlot(1, 1)));
    EXPECT_TRUE(log_->ContainsSubstring("LR:bombArea invalid,reason:falling area"));
    EXPECT_EQ(Rule()->bIMatch.totalBoostUsed, used + 1);
    EXPECT_EQ(Session()->GetMovesCount(), moves);
    EXPECT_FALSE(Rule()->matching);
    Slot::HasSlot(2, 1)->chip()->falling = false;
}

TEST_F(SpecialTapTest, MixStartEffectsAndTheirWaits) {
    Enter(Board({}));
    const std::pair<const char*, float> waits[] = {{"BigExplosionMix", 2.08f}, {"CrossExplosionMix", 0.1f},
                                                   {"CrossBigExplosionMix", 1.3f}, {"FullScreenExplosionMix", 1.94f},
                                                   {"DiscoBombMix", 0.0f}};
    for (const auto& [name, wait] : waits) {
        EXPECT_FLOAT_EQ(Rule()->PlayMixEffect(name, Slot::HasSlot(1, 1)), wait) << name;
        EXPECT_TRUE(log_->ContainsSubstring(std::string("LR:Finish PlayMixEffect:") + name)) << name;
    }
    // The log is not cleared inside the loop, so this one check covers all five names.
    EXPECT_FALSE(log_->ContainsSubstring("Can't find prafab:")) << "every start effect has its template";
}

TEST_F(SpecialTapTest, SpecialChipsThatTouchInAStraightLineAreMarkedAsAChain) {
    // The first two chips touch side by side. The chip at (3, 0) is two columns from (1, 0) and
    // only meets (4, 1) at a corner, so neither of the last two has a partner.
    Enter(Board({{"GrayBomb", 0, 0}, {"HorVGrayBomb", 1, 0}, {"GrayBomb", 3, 0}, {"GrayBomb", 4, 1}}));
    Rule()->CheckIsChainEffect();
    auto marked = [](int x, int y) { return Slot::HasSlot(x, y)->chip()->isHasBombChainEffect; };
    EXPECT_TRUE(marked(0, 0));
    EXPECT_TRUE(marked(1, 0));
    EXPECT_FALSE(marked(3, 0)) << "a slanted neighbour is no pair";
    EXPECT_FALSE(marked(4, 1));
    // Takes the chip out of the set the check looks at. The second pass therefore clears (0, 0),
    // while (1, 0) is not visited and keeps the mark from the first pass.
    Slot::HasSlot(1, 0)->chip()->generateType = Vexmor::GameCore::ISlotContent::GenerateType::Mix;
    Rule()->CheckIsChainEffect();
    EXPECT_FALSE(marked(0, 0)) << "its only partner is no longer listed";
    EXPECT_TRUE(marked(1, 0)) << "a chip of another generate type keeps its mark";
}

}  // namespace
}  // namespace playtest
