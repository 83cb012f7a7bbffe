/*
 * Checks how ingredients act on the goal and on the rule: IngredientsGoal rates the cells beneath
 * one, and MatchClickRule holds its wait routine while one reports a coming collection.
 */
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "level/IngredientsGoal.h"
#include "level/MatchClickRule.h"
#include "pieces/IngredientChip.h"

using namespace boardtest;

namespace {

class Ingredient final : public IngredientChip {
public:
    bool collect = false;
    bool willBeCollected() override { return collect; }
};

// A plain chip that forecasts a collection; only ingredients are asked.
class Forecasting final : public TestChip {
public:
    bool willBeCollected() override { return true; }
};

using IngredientChips = BoardTest;

TEST_F(IngredientChips, TheGoalScoresACellBelowAnIngredientInItsColumn) {
    Rect(2, 3);
    auto* goal = engine::Node::Create("IngredientsGoal")->AddComponent<IngredientsGoal>();
    Put<Ingredient>(At(0, 2));
    Put<TestChip>(At(1, 2));
    EXPECT_EQ(goal->GetAssess(At(0, 0)), 10);
    // Both cells under the ingredient get the same 10, so its distance does not matter.
    EXPECT_EQ(goal->GetAssess(At(0, 1)), 10);
    EXPECT_EQ(goal->GetAssess(At(0, 2)), 0) << "the scan starts above the cell";
    EXPECT_EQ(goal->GetAssess(At(1, 0)), 0) << "a plain chip above is no ingredient";
}

TEST_F(IngredientChips, TheRuleWaitsWhileAnIngredientIsAboutToBeCollected) {
    Rect(2, 1);
    auto* rule = engine::Node::Create("rule")->AddComponent<MatchClickRule>();
    auto* ingredient = Put<Ingredient>(At(0, 0));
    // Its forecast stays true to the end, so the wait could never finish if the rule asked plain
    // chips too.
    Put<Forecasting>(At(1, 0));
    StepFrames(2);

    ingredient->collect = true;
    engine::RoutineHandle wait = StartOnHost(rule->WaitForIngredint());
    StepFrames(30);
    EXPECT_FALSE(wait.Done());
    // The routine polls the flag, so clearing it is enough to let the wait end within the next ten
    // frames.
    ingredient->collect = false;
    StepFrames(10);
    EXPECT_TRUE(wait.Done());
    EXPECT_FALSE(wait.Failed());
}

}  // namespace
