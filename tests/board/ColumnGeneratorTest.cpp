/*
 * Covers refilling the empty columns, from the codes a generator reads to the chips that drop into
 * place. A refill pass counts the free cells per column, picks new ids and adjusts them to the
 * level's extension element, and the generators turn them into chips. StartRefill comes before a
 * generator is run or a pass is made, and filling waits until the session says gravity has begun.
 * The remaining tests cover the helpers for splitting codes, balancing the extension and writing
 * into nested lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "board/FieldFixture.h"
#include "board/SlotGenerator.h"
#include "engine/Node.h"
#include "engine/Random.h"

using namespace fieldtest;

namespace {

// Level 201: generators over the empty columns 0 and 2, five cells each.
class ColumnGenerator : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        Build("LevelItem_201");
        generator = (*refill->slotGenerators)[0].Get();
        ASSERT_NE(generator, nullptr);
    }
    // A cell adds 1 when it lies in the column and holds a chip.
    int ChipsIn(int column) {
        int n = 0;
        for (auto& [at, slot] : Slot::all) n += at.x == column && slot->chip();
        return n;
    }
    SlotGenerator* generator = nullptr;
};

}  // namespace

TEST_F(ColumnGenerator, OnePassFillsTheColumnBottomUpInListOrder) {
    session.gravityBegun = true;
    StartRefill();
    int generated = 0;
    Project::onSlotContentGenerated.AddListener([&] { ++generated; });
    // Six codes for five free cells. Used codes are taken from the front of the caller's list, so
    // 21005 is left over.
    std::vector<std::int32_t> codes{21000, 21001, 21002, 21003, 21004, 21005};
    generator->Routine(codes);
    EXPECT_EQ(codes, (std::vector<std::int32_t>{21005})) << "the cell filled after five";
    EXPECT_EQ(generated, 1);
    float top = At(0, 4)->GetNode()->Position().y;
    for (int y = 0; y < 5; ++y) {
        SimpleChip* chip = ChipAt(0, y);
        ASSERT_NE(chip, nullptr) << y;
        // The last digits of the code are the colour and the first code goes to the lowest cell,
        // so row 2 gets 21002 and colour 2.
        EXPECT_EQ(chip->color(), static_cast<ItemColor>(y)) << y;
        EXPECT_EQ(chip->elementId, 21);
        // The new chips are spaced 1.3 x 0.77, about 1.0, apart, and the lowest starts 1.45 above
        // the generator's cell.
        EXPECT_NEAR(chip->GetNode()->Position().y, top + 1.45f + 1.3f * 0.77f * static_cast<float>(y), 1e-4)
            << "enters in a line above the board";
    }
    StepFrames(120);
    for (int y = 0; y < 5; ++y) EXPECT_EQ(ChipAt(0, y)->GetNode()->LocalPosition(), engine::Vec3::Zero()) << y;
}

TEST_F(ColumnGenerator, ARunOutListIsLoggedAndAnUnknownElementSkipped) {
    session.gravityBegun = true;
    StartRefill();
    std::vector<std::int32_t> codes{99, 21002};
    generator->Routine(codes);
    EXPECT_TRUE(log_->Contains("can not find element 99"));
    EXPECT_TRUE(log_->Contains("oooooooooooo"));
    // The unknown 99 does not use up a cell: 21002 still lands in the bottom row. The list then
    // ends with cells still free, which gives the second log entry.
    EXPECT_EQ(ChipAt(0, 0)->color(), ItemColor::Blue);
}

TEST_F(ColumnGenerator, RefillPassesKeepTheGeneratorColumnsFull) {
    StartRefill();
    StepFrames(30);
    EXPECT_EQ(ChipsIn(0) + ChipsIn(2), 0) << "no refill before the first move";
    session.gravityBegun = true;
    StepFrames(2);
    EXPECT_EQ(ChipsIn(0), 5);
    EXPECT_EQ(ChipsIn(2), 5);
    // Keeps the number of free cells found in each generator column, by column number.
    EXPECT_EQ(refill->emptyCounts, (std::map<int, int>{{0, 5}, {2, 5}}));
    StepFrames(120);
    for (int round = 0; round < 3; ++round) {
        // One chip is removed from the middle of a column and one from the bottom; the refill has
        // to close both gaps and bring the chips to rest before the next round.
        At(0, 1)->Hit(HitReason::Matching, nullptr);
        At(2, 0)->Hit(HitReason::Matching, nullptr);
        StepFrames(120);
        EXPECT_EQ(ChipsIn(0), 5) << round;
        EXPECT_EQ(ChipsIn(2), 5) << round;
        for (int y = 0; y < 5; ++y) EXPECT_EQ(ChipAt(0, y)->GetNode()->LocalPosition(), engine::Vec3::Zero());
    }
}

TEST_F(ColumnGenerator, AReservedGeneratorCellReceivesNothing) {
    session.gravityBegun = true;
    // The reservation is made under a name and released by that name. It blocks the top cell of
    // column 0, where the generator sits, while column 2 fills as usual.
    Slot::forceOccupy("effect", At(0, 4));
    StartRefill();
    StepFrames(20);
    EXPECT_EQ(ChipsIn(0), 0);
    EXPECT_EQ(ChipsIn(2), 5);
    Slot::release("effect");
    StepFrames(2);
    EXPECT_EQ(ChipsIn(0), 5);
}

TEST_F(ColumnGenerator, CodesSplitIntoElementAndColour) {
    struct Case {
        std::int32_t code, id;
        ItemColor colour;
    };
    // 21003 is 21 x 1000 + 3. The code 1000 is kept whole, without a colour, although 1001 splits
    // into element 1 and colour 1; 30 is below a thousand and has nothing to split.
    for (const Case& c : {Case{21003, 21, ItemColor::Yellow}, Case{1000, 1000, ItemColor::Unknown},
                          Case{1001, 1, ItemColor::Green}, Case{30, 30, ItemColor::Unknown}}) {
        ElementCode split = ElementCode::Split(c.code);
        EXPECT_EQ(split.elementId, c.id) << c.code;
        EXPECT_EQ(split.color, c.colour) << c.code;
    }
    EXPECT_EQ(BoardSessionAssistant::recoverElementId(21003), 21);
    EXPECT_EQ(BoardSessionAssistant::recoverElementId(30), 30);
}

TEST_F(ColumnGenerator, ExtensionBalanceRule) {
    struct Case {
        int max, min, amount, newExt, oldExt, reduce, add;
    };
    // In the second case 4 new ids are two over the amount of 2, and with 1 old one they are two
    // over the maximum of 3, so 2 are taken away. The last case lacks 4 to reach its minimum but
    // may add just the 1 that is left.
    for (const Case& c : {Case{3, 1, 2, 1, 0, 0, 0}, Case{3, 1, 2, 4, 1, 2, 0}, Case{10, 2, 5, 0, 0, 0, 2},
                          Case{10, 4, 1, 0, 0, 0, 1}}) {
        // Both results start at -1, so an output the function failed to write would show.
        int reduce = -1, add = -1;
        BoardSessionAssistant::modifyExtElementCount(c.max, c.min, c.amount, c.newExt, c.oldExt, reduce, add);
        EXPECT_EQ(reduce, c.reduce) << c.newExt << "/" << c.oldExt;
        EXPECT_EQ(add, c.add) << c.newExt << "/" << c.oldExt;
    }
}

TEST_F(ColumnGenerator, OnlyTheTopRowTakesAGenerator) {
    SlotGenerator* g = generator;
    EXPECT_TRUE(g->CanBeSetInNewSlot(*session.design, SlotSettings(0, 4)));
    EXPECT_FALSE(g->CanBeSetInNewSlot(*session.design, SlotSettings(0, 3)));
    EXPECT_TRUE(SlotGenerator::IsTagVisible(*session.design->slots[0]));
    EXPECT_FALSE(refill->registerSlotGenerator(0, nullptr)) << "one generator per column";
}

TEST_F(ColumnGenerator, EachExtensionElementDroppedSpendsTheBudget) {
    session.gravityBegun = true;
    StartRefill();
    LevelDesign::selected->generatorExtension = GeneratorExtension(21, 10, 10, 2);
    std::vector<std::int32_t> codes{21000, 21001};
    generator->Routine(codes);
    // The amount goes from 10 to 8. The budget is spent as the chips are made, without waiting for
    // them to land.
    EXPECT_EQ(LevelDesign::selected->generatorExtension.amount, 8) << "two chips of element 21";
}

TEST_F(ColumnGenerator, TheExtensionTopUpFollowsTheEngineSeed) {
    session.gravityBegun = true;
    // None of element 22 among the new ids and at least six wanted: the pass turns some ids into it.
    LevelDesign::selected->generatorExtension = GeneratorExtension(22, 10, 10, 6);
    // The generators hold back, so that every pass starts from the same empty columns.
    refill->OnDrop.push_back([this](const auto&, const auto&) { refill->SetEnabled(false); });
    auto topUp = [&](std::uint32_t seed) {
        refill->SetEnabled(true);
        StartRefill();
        // Seeded directly before the pass, so that random numbers used while the refill starts
        // cannot shift the picks.
        engine::Random::Seed(seed);
        refill->Pass();
        int added = 0;
        for (auto& [column, ids] : refill->newElements) added += static_cast<int>(std::count(ids.begin(), ids.end(), 22));
        // None of the picked ids is 22 by itself, so the whole minimum of six has to come from the
        // top-up.
        EXPECT_EQ(added, 6) << seed;
        return refill->newElements;
    };
    const auto first = topUp(3);
    EXPECT_EQ(topUp(3), first) << "a new refill run with the same seed tops up the same ids";
    // Two seeds may happen to pick the same ids, so it is enough that one of the five gives a
    // different result.
    bool differs = false;
    for (std::uint32_t seed = 4; seed <= 8; ++seed) differs = differs || topUp(seed) != first;
    EXPECT_TRUE(differs);
}

TEST_F(ColumnGenerator, ListListValuesAreWrittenByTheirPlaceAcrossAllLists) {
    std::vector<std::vector<std::int32_t>> lists{{1, 2}, {}, {3, 4, 5}};
    // Places count through the lists as if joined, and the empty list takes up none: 0 and 1 are
    // in the first list, 2 to 4 in the third. Place 4 is therefore the final 5, and the places
    // need not be in order.
    BoardSessionAssistant::setListListValue(lists, {4, 0, 2}, 9);
    EXPECT_EQ(lists, (std::vector<std::vector<std::int32_t>>{{9, 2}, {}, {9, 4, 9}}));
    // There are five values, so place 7 does not exist; the write is dropped and the lists stay as
    // they were.
    BoardSessionAssistant::setListListValue(lists, {7}, 0);
    EXPECT_EQ(lists, (std::vector<std::vector<std::int32_t>>{{9, 2}, {}, {9, 4, 9}})) << "beyond the end";
}
