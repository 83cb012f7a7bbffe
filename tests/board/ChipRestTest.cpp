#include <gtest/gtest.h>

#include "board/BoardFixture.h"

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

}  // namespace
