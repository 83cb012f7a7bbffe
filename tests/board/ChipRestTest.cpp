#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "board/BoardFixture.h"
#include "engine/Node.h"

using namespace boardtest;

namespace {

class RestingChip final : public TestChip {
public:
    bool ingredient = false;
    int restingLandings = 0;
    bool isIngredient() const override { return ingredient; }
    void OnLand(float velocity) override {
        if (velocity == 0) ++restingLandings;
        TestChip::OnLand(velocity);
    }
};

using ChipRest = BoardTest;

TEST_F(ChipRest, OnlyAnIngredientAtRestReportsALandingEveryFrame) {
    Rect(2, 1);
    auto* plain = Put<RestingChip>(At(0, 0));
    auto* ingredient = Put<RestingChip>(At(1, 0));
    ingredient->ingredient = true;
    StepFrames(5);
    EXPECT_EQ(ingredient->restingLandings, 5);
    EXPECT_EQ(plain->restingLandings, 0);
}

// A chip that has rested on top of another for a while falls once its cell below frees up, however
// that happens, and only the chip above that cell does.
TEST_F(ChipRest, ARestingChipFallsOnceTheCellBelowFrees) {
    struct Case {
        const char* how;
        void (*free)(Slot* below);
    };
    const Case cases[] = {
        {"chip taken off", [](Slot* below) { below->setChip(nullptr); }},
        {"chip node destroyed", [](Slot* below) { engine::Node::Destroy(below->chip()->GetNode()); }},
        {"block taken off", [](Slot* below) { below->setBlock(nullptr); }},
    };
    const int columns = static_cast<int>(std::size(cases));
    Rect(columns, 2);
    std::vector<TestChip*> tops;
    for (int x = 0; x < columns; ++x) {
        if (x == 2)
            Put<DestroyableBlock>(At(x, 0));
        else
            Put<TestChip>(At(x, 0));
        tops.push_back(Put<TestChip>(At(x, 1)));
    }
    StepFrames(10);
    for (int x = 0; x < columns; ++x) {
        SCOPED_TRACE(cases[x].how);
        cases[x].free(At(x, 0));
        StepFrames(2);
        for (int other = 0; other < columns; ++other) {
            const bool fell = other <= x;
            EXPECT_EQ(At(other, fell ? 0 : 1)->chip(), tops[static_cast<size_t>(other)]) << other;
        }
    }
}

TEST_F(ChipRest, ARestingChipMovedOffItsCellFliesBack) {
    Rect(1, 1);
    auto* chip = Put<TestChip>(At(0, 0));
    StepFrames(10);
    chip->GetNode()->SetLocalPosition({0, 0.5f, 0});
    StepFrames(30);
    EXPECT_EQ(chip->GetNode()->LocalPosition(), engine::Vec3::Zero());
    EXPECT_EQ(At(0, 0)->chip(), chip);
}

}  // namespace
