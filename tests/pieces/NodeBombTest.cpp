/*
 * Plays taps on a fixed 5 x 5 board and checks what a colour bomb hits or converts, alone and
 * mixed with a partner. The tests lay special chips over the plain ones, tap the middle cell, let
 * the board settle and read the recorded hits back by reason: Replace for chips turned into
 * another kind, Matching for chips set off. Two tests call NodeGrayBomb directly instead of
 * tapping, for the choice of targets and for converting single cells.
 */
#include <gtest/gtest.h>

#include "board/FieldAssistant.h"
#include "board/IChip.h"
#include "board/SlotContentInterfaces.h"
#include "pieces/NodeBomb.h"
#include "pieces/BombChipFixture.h"

namespace playtest {
namespace {

using Vexmor::GameCore::HitReason;
using Vexmor::GameCore::int2;
using Vexmor::GameCore::ItemColor;
using Vexmor::GameCore::NodeGrayBomb;
using Vexmor::GameCore::Slot;

// 5 x 5, rows from the top; the red colour bomb stands on the red of the middle row.
const std::vector<std::string> kBoard = {"RGBYR", "GBYRG", "BYRGB", "YRGBY", "RGBYR"};
// Cells count y from the bottom while kBoard lists its rows from the top, so the R at index 3 of
// the second string is (3, 3) and the one in the fourth is (1, 1). The red of the middle cell is
// left out because a special chip stands there.
const std::vector<int2> kReds = {{0, 0}, {4, 0}, {1, 1}, {3, 3}, {0, 4}, {4, 4}};

Json Board(std::vector<Special> specials) {
    // A goal of 90 is more than the 25 cells hold, so clearing the starting board once cannot
    // reach it.
    return WithSpecials(FixedLevel(kBoard, 4, 20, Json::array({ColorGoal({{"Green", 90}})})), specials);
}

using NodeBombTest = SpecialChipTest;

TEST_F(NodeBombTest, ALoneColourBombHitsEveryPlainChipOfItsColourAtOnceAfterItsLines) {
    Enter(Board({{"DiscoBomb", 2, 2, "Red"}}));
    auto* bomb = dynamic_cast<NodeGrayBomb*>(Slot::HasSlot(2, 2)->chip());
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->color(), ItemColor::Red);
    ASSERT_NE(bomb->GetNode()->FindChild("DiscoBomb_red"), nullptr) << "the colour's overlay";
    const int moves = Session()->GetMovesCount();

    ASSERT_TRUE(TapAndSettle(2, 2));
    EXPECT_EQ(Session()->GetMovesCount(), moves - 1);
    auto hits = With(HitReason::Matching);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().at, int2(2, 2)) << "the tap sets the bomb off first";
    // The bomb's own hit is taken out, so that what remains must be exactly the six reds.
    hits.erase(hits.begin());
    const std::vector<Destroyed>& targets = hits;
    EXPECT_EQ(Cells(targets), kReds);
    // One shared frame lets the first target stand for all six in the wait below: 0.3 + 6 * 0.07 +
    // 1.0 = 1.72 s is 103 whole frames at 60 a second, less 2 of slack, so at least 101.
    for (const auto& d : targets) EXPECT_EQ(d.frame, targets.front().frame) << "all at once";
    // 0.3 s, a line every 0.07 s, then 1 s before the hits.
    EXPECT_GE(targets.front().frame - destroyed.front().frame, static_cast<int>((0.3 + 6 * 0.07 + 1.0) * 60) - 2);
}

TEST_F(NodeBombTest, TargetsAreThePlainChipsOfTheColourOrEverythingDestroyableForAColourBombPartner) {
    Enter(Board({{"DiscoBomb", 2, 2, "Red"}, {"DiscoBomb", 0, 2, "Blue"}, {"GrayBomb", 4, 2}}));
    auto* bomb = dynamic_cast<NodeGrayBomb*>(Slot::HasSlot(2, 2)->chip());
    ASSERT_NE(bomb, nullptr);
    // Sorting by y, then x, brings the targets into the order of kReds, so the order GetTargets
    // returns them in is not tested.
    auto cells = [](std::vector<Slot*> slots) {
        std::vector<int2> out;
        for (Slot* s : slots) out.push_back(s->position);
        std::sort(out.begin(), out.end(), [](auto a, auto b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        return out;
    };
    EXPECT_EQ(cells(bomb->GetTargets(nullptr)), kReds) << "plain chips only: not the bomb itself";
    EXPECT_EQ(cells(bomb->GetTargets(Slot::HasSlot(4, 2)->chip())), kReds) << "a bomb partner lends no colour";
    // 25 is the whole board, so the three special chips count as targets here too.
    EXPECT_EQ(bomb->GetTargets(Slot::HasSlot(0, 2)->chip()).size(), 25u) << "every destroyable content";
}

// A rocket or a bomb partner: every target turns into one, and they go off from the top row down.
class SpecialPartnerTest : public SpecialChipTest, public testing::WithParamInterface<const char*> {};

TEST_P(SpecialPartnerTest, EveryTargetBecomesThePartnersKindAndTheyGoOffFromTheTopRowDown) {
    const std::string kind = GetParam();
    Enter(Board({{"DiscoBomb", 2, 2, "Red"}, {kind, 2, 1}}));
    ASSERT_TRUE(TapAndSettle(2, 2));
    EXPECT_EQ(Cells(With(HitReason::Replace)), kReds) << "each red plain chip was replaced";
    std::vector<Destroyed> made;
    for (const auto& d : With(HitReason::Matching))
        if (d.name == kind) made.push_back(d);
    ASSERT_FALSE(made.empty());
    // y grows upwards, so top row first means y never rises from one entry to the next. The red
    // cells go (0, 4), (4, 4), (3, 3), (1, 1), (0, 0), (4, 0).
    for (size_t i = 1; i < made.size(); ++i) {
        EXPECT_GE(made[i - 1].at.y, made[i].at.y) << "top row first";
        if (made[i - 1].at.y == made[i].at.y) {
            EXPECT_LT(made[i - 1].at.x, made[i].at.x) << "then from the left";
        }
        // 0.35 s is 21 frames at 60 a second; one frame of slack is allowed.
        EXPECT_GE(made[i].frame - made[i - 1].frame, 20) << "0.35 s apart";
    }
}

INSTANTIATE_TEST_SUITE_P(Partners, SpecialPartnerTest, testing::Values("HorVGrayBomb", "GrayBomb"));

// The blue partner's priority and the colour of the leader. Equal priorities: the chip that matched
// the entry's first kind (the tapped red one) leads.
struct LeaderCase {
    int bluePriority;
    ItemColor leader;
};

class ColourBombPairTest : public SpecialChipTest, public testing::WithParamInterface<LeaderCase> {};

TEST_P(ColourBombPairTest, EveryPlainChipBecomesAColourBombOfTheLeadersColour) {
    Enter(Board({{"DiscoBomb", 2, 2, "Red"}, {"DiscoBomb", 2, 1, "Blue"}}));
    // The priority has to be in place before the tap, which starts the mix that compares the two
    // bombs.
    dynamic_cast<NodeGrayBomb*>(Slot::HasSlot(2, 1)->chip())->mixingPriority = GetParam().bluePriority;
    ASSERT_TRUE(TapAndSettle(2, 2, 3600));
    // 25 cells less the two colour bombs of the pair.
    EXPECT_EQ(With(HitReason::Replace).size(), 23u) << "every plain chip";
    int converted = 0;
    for (const auto& d : With(HitReason::Matching))
        if (d.name == "DiscoBomb") {
            ++converted;
            EXPECT_EQ(d.colour, GetParam().leader);
        }
    EXPECT_EQ(converted, 23);
}

INSTANTIATE_TEST_SUITE_P(Leaders, ColourBombPairTest,
                         testing::Values(LeaderCase{1, ItemColor::Red}, LeaderCase{2, ItemColor::Blue}));

TEST_F(NodeBombTest, ConversionReplacesOnlyPlainChips) {
    Enter(Board({{"GrayBomb", 4, 2}}));
    const int rocket = 11;
    NodeGrayBomb::EmitBomb(rocket, Slot::HasSlot(0, 0), ItemColor::Red, Slot::HasSlot(2, 2)->GetNode()->Position());
    // This cell holds a special chip, so the call must change nothing, although it has the same
    // kind and colour as the one before.
    NodeGrayBomb::EmitBomb(rocket, Slot::HasSlot(4, 2), ItemColor::Red, {});
    auto* made = Slot::HasSlot(0, 0)->chip();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetNode()->Name(), "HorVGrayBomb");
    EXPECT_EQ(made->generateType, Vexmor::GameCore::ISlotContent::GenerateType::Mix);
    // The new chip belongs to row 0 but starts at the height of row 2, so this would fail if it
    // were placed straight in its own cell.
    EXPECT_FLOAT_EQ(made->GetNode()->Position().y, Slot::HasSlot(2, 2)->GetNode()->Position().y) << "it falls in from there";
    EXPECT_EQ(Slot::HasSlot(4, 2)->chip()->GetNode()->Name(), "GrayBomb") << "a special chip is left alone";
}

}  // namespace
}  // namespace playtest
