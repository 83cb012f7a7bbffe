/*
 * Checks the colour-changing chip on small hand-made boards, without playing a level. Placed feeds
 * an element a level record, which fixes its first colour; AfterMove then runs the reaction that
 * advances the colours, and matches are imitated by raising the prepare-to-destroy event for a
 * neighbour. Further tests cover the cage, the return to the pool, the choice of the automatic
 * move and the text form of the settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/DiscolorElementExtension.h"
#include "board/GeneratorGroup.h"
#include "board/LevelDesignParser.h"
#include "board/LevelParameter.h"
#include "board/SimpleChip.h"
#include "level/MovesFinder.h"
#include "board/SlotContent.h"
#include "pieces/DiscolorElement.h"
#include "pieces/PieceFixture.h"

namespace piecetest {
namespace {

using C = ItemColor;

class DiscolorElementTest : public PieceTest {
protected:
    // The element placed from a level record on the cell, replacing its chip.
    DiscolorElement* Placed(int x, int y, std::shared_ptr<DiscolorElementExtension> ext, ItemColor start) {
        auto* element = Place<DiscolorElement>(x, y);
        ::SlotContent record("DiscolorElement", 51, ::SlotContent::Type::Chip, 1);
        LevelParameter& settings = record["ActiveRandomDiscolor"];
        settings.discolorExtension = std::move(ext);
        // Unknown stands for no starting colour, and the element then takes the first colour of
        // its cycle, if it has one, at placement.
        record["ActiveRandomColor"].ItemColor = start;
        element->OnSetupByContentInfo(At(x, y), record);
        return element;
    }
    // The count is passed separately from the list, so that a test can make them disagree. A count
    // of 0 turns the cycle off, while a count of 1 still lets a longer list run through all its
    // usable entries.
    static std::shared_ptr<DiscolorElementExtension> Cycle(std::vector<std::int32_t> list, std::int32_t count) {
        auto ext = std::make_shared<DiscolorElementExtension>();
        ext->randomListCount = count;
        ext->randomList = std::move(list);
        return ext;
    }
    // Drives the reaction to its end in one go, with no frames stepped between. One call serves
    // every element a test has placed, so it must run once per imagined move.
    static void AfterMove() {
        engine::Routine r = DiscolorElementReaction().React();
        while (r.MoveNext()) {
        }
    }
};

TEST_F(DiscolorElementTest, TheColourFollowsItsCycleOneStepAfterEveryMove) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> list;
        std::int32_t count;
        ItemColor start;
        std::vector<ItemColor> colours;  // at placement, then after each move
    };
    // In {0, 9, 2, -1} the entries 9 and -1 are passed over, which leaves red, blue, red. A
    // starting colour does not use up an entry: after green the first move gives entry 0, red, and
    // not the second one.
    const Case cases[] = {
        {"cycle from its first entry", {0, 2, 4}, 3, C::Unknown, {C::Red, C::Blue, C::Purple, C::Red}},
        {"no cycle without a count", {0, 2, 4}, 0, C::Unknown, {C::Unknown, C::Unknown}},
        {"entries outside the chip colours skipped", {0, 9, 2, -1}, 1, C::Unknown, {C::Red, C::Blue, C::Red}},
        {"a starting colour, then the cycle", {0, 2, 4}, 3, C::Green, {C::Green, C::Red, C::Blue, C::Purple}},
        {"a starting colour and no cycle", {}, 0, C::Yellow, {C::Yellow, C::Yellow}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Board(1, 1);
        DiscolorElement* e = Placed(0, 0, Cycle(c.list, c.count), c.start);
        // The colour at placement is the first entry, so a case with four colours makes three
        // moves.
        std::vector<ItemColor> seen{e->color()};
        for (size_t i = 1; i < c.colours.size(); ++i) {
            AfterMove();
            seen.push_back(e->color());
        }
        EXPECT_EQ(seen, c.colours);
    }
}

TEST_F(DiscolorElementTest, DrawnColoursFollowTheGroupsWeightsAndAGroupWithoutWeightsGivesNone) {
    Board(2, 1);
    auto weighted = std::make_shared<DiscolorElementExtension>();
    weighted->activeDiscolorRandom = true;
    // Keys and weights pair up by position. Blue has weight 10 and red has 0, so a draw can only
    // give blue.
    weighted->discolorElementOfGroup->keys = {C::Blue, C::Red};
    weighted->discolorElementOfGroup->values = {10, 0};
    // Drawing is switched on but no colours are added, so the element stays at Unknown.
    auto none = std::make_shared<DiscolorElementExtension>();
    none->activeDiscolorRandom = true;
    DiscolorElement* blue = Placed(0, 0, weighted, C::Unknown);
    DiscolorElement* unknown = Placed(1, 0, none, C::Unknown);
    // The first pass checks the colours drawn at placement, the later ones those drawn after a
    // move. Repeating the draw gives a colour of weight zero several chances to show up by
    // mistake.
    for (int move = 0; move < 5; ++move) {
        EXPECT_EQ(blue->color(), C::Blue);
        EXPECT_EQ(unknown->color(), C::Unknown);
        AfterMove();
    }
}

TEST_F(DiscolorElementTest, AMatchOfItsColourBesideItBreaksItOnceAndOtherColoursOrCausesDoNot) {
    struct Case {
        const char* what;
        ItemColor matched;
        HitReason reason;
        bool breaks;
    };
    const Case cases[] = {
        {"red match", C::Red, HitReason::Matching, true},
        {"blue match", C::Blue, HitReason::Matching, false},
        {"red chips blown up", C::Red, HitReason::BombExplosion, false},
        {"red chips hit by a booster", C::Red, HitReason::Booster, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Board(3, 2);
        // The one-entry cycle keeps the element red, so only the colour and the reason of the
        // neighbours vary between cases.
        DiscolorElement* e = Placed(1, 0, Cycle({0}, 1), C::Unknown);
        ASSERT_EQ(e->color(), C::Red);
        int hits = 0;
        // Three cells that share a side with the element at (1, 0), then one diagonal to it.
        for (int2 at : {int2(0, 0), int2(2, 0), int2(1, 1), int2(0, 1)}) {
            auto* chip = static_cast<TestChip*>(At(at.x, at.y)->chip());
            chip->colour = c.matched;
            chip->hitReason = c.reason;
            const bool before = e->willbeDestroyed;
            // Raising the event is enough to imitate a match. The chip itself stays on the board,
            // and the element reads the colour and the reason from it.
            Project::onSlotContentPrepareToDestroy.Invoke(chip);
            // Counts changes of the flag from false to true, so events that arrive after the break
            // add nothing and a matching case ends at 1.
            hits += !before && e->willbeDestroyed;
        }
        EXPECT_EQ(e->willbeDestroyed, c.breaks);
        EXPECT_EQ(hits, c.breaks ? 1 : 0);
    }
}

TEST_F(DiscolorElementTest, UnderACageItKeepsItsColourAndIgnoresMatches) {
    Board(2, 1);
    // With this cycle an element without a cage would turn blue after the move, and the red match
    // beside it would break it. Both must fail to happen here.
    DiscolorElement* e = Placed(0, 0, Cycle({0, 2}, 2), C::Unknown);
    Put<boardtest::TestCage>(At(0, 0));
    auto* chip = static_cast<TestChip*>(At(1, 0)->chip());
    chip->colour = C::Red;
    chip->hitReason = HitReason::Matching;
    Project::onSlotContentPrepareToDestroy.Invoke(chip);
    AfterMove();
    EXPECT_FALSE(e->willbeDestroyed);
    EXPECT_EQ(e->color(), C::Red);
}

TEST_F(DiscolorElementTest, APooledElementComesBackWithoutItsSettingsFlagOrCycle) {
    Board(1, 1);
    DiscolorElement* e = Placed(0, 0, Cycle({0, 2, 4}, 3), C::Unknown);
    // Set by hand so that the check below can tell a cleared flag from one that was never set.
    e->alreadyDiscolor = true;
    e->Reset();
    e->OnKill();
    EXPECT_EQ(e->index, 0);
    EXPECT_EQ(e->discolorData, nullptr);
    EXPECT_FALSE(e->alreadyDiscolor);
    EXPECT_EQ(e->color(), C::Unknown);
    EXPECT_EQ(e->GetGoalIconName("discolor", C::Red), "discolor") << "the goal icon has no colour";
}

TEST_F(DiscolorElementTest, TheAutopilotTapsOnlyAPlainChipOfAGroupThatJoinsThem) {
    // Row: two red colour-changing chips, a red plain pair, then a blue plain pair.
    Board(6, 1);
    Placed(0, 0, Cycle({0}, 1), C::Red);
    Placed(1, 0, Cycle({0}, 1), C::Red);
    for (int x = 2; x < 6; ++x) {
        auto* chip = Place<SimpleChip>(x, 0);
        chip->setColor(x < 4 ? C::Red : C::Blue);
    }
    // The four red cells form one group, in which cells 0 and 1 are colour-changing chips. Calling
    // the finder repeatedly gives a choice that varies between calls more chances to land on one
    // of them.
    for (int run = 0; run < 20; ++run) {
        auto move = MovesFinder::GetBestMove();
        ASSERT_TRUE(move);
        ASSERT_NE(move->clickSlot, nullptr);
        EXPECT_NE(dynamic_cast<SimpleChip*>(move->clickSlot->chip()), nullptr) << move->clickSlot->position.ToString();
    }
    // Only the two colour-changing chips left in a group: no move to make of them.
    const ItemColor apart[] = {C::Blue, C::Green, C::Red, C::Blue};
    for (int x = 2; x < 6; ++x) static_cast<SimpleChip*>(At(x, 0)->chip())->setColor(apart[x - 2]);
    EXPECT_FALSE(MovesFinder::GetBestMove());
}

TEST_F(DiscolorElementTest, ItsSettingsReadBackAsTheyWereWritten) {
    DiscolorElementExtension ext;
    ext.activeDiscolorRandom = true;
    ext.randomListCount = 3;
    ext.randomList = {0, 2, 4};
    // The text form writes the flag and the list as quoted strings, with a space before the colon.
    // The checks compare that spelling literally.
    const std::string text = ext.ToString();
    EXPECT_NE(text.find(R"("activeDiscolorRandom" :"True")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("randomList" :"[0,2,4]")"), std::string::npos) << text;
    auto back = LevelDesignParser::ParseDiscolorExtension(LevelDesignParser::Json::parse(text));
    EXPECT_TRUE(back->activeDiscolorRandom);
    EXPECT_EQ(back->randomListCount, 3);
    EXPECT_EQ(back->randomList, (std::vector<std::int32_t>{0, 2, 4}));
    // Writing the parsed copy again also catches a difference in fields that the checks above do
    // not name.
    EXPECT_EQ(back->ToString(), text);
}

}  // namespace
}  // namespace piecetest
