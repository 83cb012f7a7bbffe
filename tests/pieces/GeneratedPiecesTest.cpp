/*
 * Builds a 6 x 6 level whose generators carry one extra element, fires a rocket in column 0 and
 * counts how many of that element the refill brought. The level is written as Json and played once
 * per element on a newly entered board. Pieces still on the board are found by scanning the active
 * slots, while collected ingredients are read from the fixture's destroyed list, so the two are
 * added before the budget is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/ISlotContent.h"
#include "board/ItemColor.h"
#include "board/LevelDesign.h"
#include "board/Slot.h"
#include "level/IngredientsGoal.h"
#include "pieces/BlockerFixture.h"

namespace playtest {
namespace {

using namespace Vexmor::GameCore;

const std::vector<std::string> kRows = {"GYGYGY", "YGYGYG", "GYGYGY", "YGYGYG", "GYGYGY", "YGYGYG"};

// The board's generators may drop the element `id`, two at most, through the extra entry of their group.
Json DroppingLevel(int id, bool coloured) {
    // Nine is out of reach with a budget of two, so the goal stays open while the column refills.
    Json goals = Json::array({{{"prefabName", "IngredientsGoal"},
                               {"goalId", 44},
                               {"parameters", Json::array({LevelParam("count", 9)})}}});
    Json level = WithPieces(FixedLevel(kRows, 4, 30, goals), {{"HorVGrayBomb", 0, 5}});
    Json& group = level["generatorGroups"][0];
    group["ExtGroupType"] = coloured ? "EleColorWeightGroup" : "EleInnerWeightGroup";
    // Keys and values are arrays written as strings and paired by position, so keys 0 to 3 have
    // equal weights of 10.
    group["ExtGroup"] = coloured ? Json{{"thisType", "EleColorWeightGroup"}, {"elementId", id}, {"ExtWeight", 400},
                                        {"keys", "[0,1,2,3]"}, {"values", "[10,10,10,10]"}}
                                 : Json{{"thisType", "EleInnerWeightGroup"}, {"ExtWeight", 400}, {"elementId", id}};
    level["generatorExtension"] = {{"elementId", id}, {"amount", 2}, {"max", 2}, {"min", 1}};
    // The holder goes on the bottom cell of column 0, so a dropped ingredient may be collected
    // before the test looks for it.
    for (auto& slot : level["slots"])
        if (slot["position"] == "(0, 0)")
            slot["content"].push_back({{"name", "IngredientHolder"}, {"elementId", 41}, {"type", "Modifier"},
                                       {"modifier", ""}, {"layer", 1}, {"parameters", Json::array()}});
    return level;
}

using GeneratedPiecesTest = BlockerTest;

// A rocket empties column 0; its generator refills it with the extra element mixed in. Each piece
// that generation may drop arrives set up, comes to rest in the column and stays within the budget.
TEST_F(GeneratedPiecesTest, GeneratorsDropThePiecesOfTheExtraEntry) {
    struct Case {
        const char* name;
        int id;
        bool coloured;
    };
    const Case cases[] = {{"Ingredient", 44, false}, {"RainbowHorseChip", 46, false}, {"Balloon", 22, false},
                          {"ColorBalloon", 26, true}, {"StoneChip", 50, false},       {"PearlChip", 39, false},
                          {"Shell", 31, false},       {"DiscolorElement", 51, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest has already run SetUp once, so tearing down first keeps the pairs balanced and
        // gives the case a new board.
        TearDown();
        SetUp();
        EnterBoard(DroppingLevel(c.id, c.coloured));
        ASSERT_TRUE(TapAndSettle(0, 5));
        Step(30);
        std::vector<ISlotContent*> dropped;
        for (auto& [at, cell] : Slot::allActive)
            for (ISlotContent* content : cell->Content())
                if (content->elementId == c.id) dropped.push_back(content);
        int collected = 0;
        for (const Destroyed& d : destroyed)
            if (d.name == "Ingredient") ++collected;
        // With one piece resting and one collected, made is 2 and the amount left may be at most
        // 0.
        const int made = static_cast<int>(dropped.size()) + collected;
        EXPECT_GE(made, 1);
        EXPECT_LE(made, 2) << "the extension's budget";
        EXPECT_LE(LevelDesign::selected->generatorExtension.amount, 2 - made);
        for (ISlotContent* piece : dropped) {
            ASSERT_TRUE(piece->slot);
            EXPECT_EQ(piece->slot->x(), 0);
            EXPECT_EQ(piece->GetNode()->LocalPosition(), engine::Vec3::Zero()) << "at rest in its cell";
            // A piece without a colour gives null here and skips the check.
            if (const IColored* colour = piece->colored()) {
                EXPECT_TRUE(ItemColorUtils::IsPhysicalColor(colour->color())) << "a colour of the level";
            }
        }
        if (c.id == 44) {
            auto* goal = dynamic_cast<IngredientsGoal*>(Session()->goals.front().Get());
            ASSERT_NE(goal, nullptr);
            EXPECT_EQ(goal->collectCount, collected);
            for (ISlotContent* piece : dropped) EXPECT_NE(piece->slot->y(), 0) << "one on the collection cell goes";
        }
    }
}

}  // namespace
}  // namespace playtest
