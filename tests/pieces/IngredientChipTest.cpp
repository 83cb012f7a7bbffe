/*
 * Checks how ingredients, single and 2 x 2, are collected on holder cells, how they forecast their
 * own collection, and which big-ingredient levels the parser refuses. Small Json helpers edit a
 * fixed 6 x 6 board before it is entered; the play tests then hit cells or tap a rocket and read
 * the goals and the fixture's destroyed list. The parser test at the end works on level text alone
 * and reads the log, with no board in play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/LevelDesignParser.h"
#include "board/Slot.h"
#include "level/IngredientsGoal.h"
#include "pieces/BlockerFixture.h"
#include "pieces/IngredientChip.h"
#include "support/EngineFixture.h"

namespace playtest {
namespace {

using namespace Vexmor::GameCore;

// 6 x 6, rows from the top, no group of three anywhere.
const std::vector<std::string> kRows = {"GYGYGY", "YGYGYG", "GYGYGY", "YGYGYG", "GYGYGY", "YGYGYG"};

// The element id ties the record to its goal: IngredientGoal writes the same number as goalId, 44
// for the single ingredient and 43 for the big one.
Json Record(const std::string& name, int elementId, const std::string& type) {
    return {{"name", name}, {"elementId", elementId}, {"type", type}, {"modifier", ""}, {"layer", 1},
            {"parameters", Json::array()}};
}
Json Ingredient() { return Record("Ingredient", 44, "Chip"); }
Json BigIngredient() { return Record("BigIngredient", 43, "Chip"); }
Json Holder() { return Record("IngredientHolder", 41, "Modifier"); }
Json Cage() { return Record("IronCage", 24, "Cage"); }

// Returns a reference into the level, so edits through it change the level itself. A cell that is
// not on the board throws, which keeps a mistyped coordinate from passing unnoticed.
Json& Cell(Json& level, int x, int y) {
    for (auto& slot : level["slots"])
        if (slot["position"] == "(" + std::to_string(x) + ", " + std::to_string(y) + ")") return slot;
    throw std::runtime_error("no cell");
}
// Replaces the whole content, including the chip that FixedLevel placed; an empty list leaves the
// cell on the board with nothing in it. Add keeps what is there, so a holder must be added after
// the cell was emptied, or Put would wipe it.
void Put(Json& level, int x, int y, std::vector<Json> content) { Cell(level, x, y)["content"] = Json(content); }
void Add(Json& level, int x, int y, const Json& record) { Cell(level, x, y)["content"].push_back(record); }

Json IngredientGoal(const std::string& prefab, int elementId, int count) {
    return {{"prefabName", prefab}, {"goalId", elementId}, {"parameters", Json::array({LevelParam("count", count)})}};
}

Json Board(Json goals = Json::array({IngredientGoal("IngredientsGoal", 44, 5)})) {
    return FixedLevel(kRows, 4, 30, goals);
}

// The big ingredient on the square (1, 3)-(2, 2) with the two rows below it left empty.
Json BigOverEmptyRows(Json level) {
    Put(level, 1, 3, {BigIngredient()});
    // The record stands in the upper left cell alone, and the other three cells of the square are
    // emptied because the piece covers them. With y 1 and 0 empty as well, it can fall two rows,
    // until its lower cells are (1, 0) and (2, 0).
    for (auto [x, y] : {std::pair{2, 3}, {1, 2}, {2, 2}, {1, 1}, {2, 1}, {1, 0}, {2, 0}}) Put(level, x, y, {});
    return level;
}

class IngredientTest : public BlockerTest {
protected:
    // The cast alone would also accept a class derived from G, so the exact type is compared to
    // keep one kind of goal from standing in for another. Gives null when the level has no such
    // goal.
    template <class G>
    G* Goal() {
        for (const auto& goal : Session()->goals)
            if (auto* g = dynamic_cast<G*>(goal.Get()); g && typeid(*g) == typeid(G)) return g;
        return nullptr;
    }
    int Collected(const std::string& name) const {
        return static_cast<int>(std::count_if(destroyed.begin(), destroyed.end(), [&](const Destroyed& d) { return d.name == name; }));
    }
};

// Away from a collection cell no hit of any kind takes an ingredient; on one, the first hit does.
TEST_F(IngredientTest, OnlyAnIngredientOnACollectionCellIsHitAway) {
    Json level = Board();
    Put(level, 2, 3, {Ingredient()});
    Put(level, 3, 0, {Ingredient(), Holder()});
    EnterBoard(level);
    auto* loose = Get<IngredientChip>(2, 3);
    auto* resting = Get<IngredientChip>(3, 0);
    ASSERT_TRUE(loose && resting);
    EXPECT_EQ(At(2, 3)->color(), ItemColor::Unknown) << "no colour, so no group takes it in";
    // An ordinary chip serves as the source, since the bomb and booster hits are made by hand here
    // without a real bomb or booster.
    ILiveContent* source = At(0, 0)->chip();
    for (auto [reason, from] : {std::pair{HitReason::Matching, (ILiveContent*)nullptr}, {HitReason::BombExplosion, source},
                                {HitReason::Booster, source}, {HitReason::Reaction, nullptr}, {HitReason::Unknown, nullptr}}) {
        SCOPED_TRACE(static_cast<int>(reason));
        // A refused hit must return 0 and also leave the piece unmarked, or it would vanish some
        // frames later.
        EXPECT_EQ(At(2, 3)->Hit(reason, from), 0);
        EXPECT_FALSE(loose->willbeDestroyed);
    }
    EXPECT_EQ(At(3, 0)->Hit(HitReason::BombExplosion, source), 1) << "a rocket over the collection cell";
    Step(60);
    EXPECT_EQ(Collected("Ingredient"), 1);
    EXPECT_EQ(Get<IngredientChip>(2, 3), loose);
    EXPECT_EQ(Get<IngredientChip>(3, 0), nullptr);
    ASSERT_NE(Goal<IngredientsGoal>(), nullptr);
    EXPECT_EQ(Goal<IngredientsGoal>()->collectCount, 1);
    // The goal began at 5: one collected raises collectCount to 1 and lowers targetCount to 4.
    EXPECT_EQ(Goal<IngredientsGoal>()->targetCount, 4);
}

// A rocket up column 2 passes the ingredient by; it then falls to the collection cell at the bottom
// and is collected there. The caged one on a collection cell waits for its cage to break.
TEST_F(IngredientTest, AnIngredientLandingOnACollectionCellIsCollectedUnlessCaged) {
    Json level = WithPieces(Board(), {{"HorVGrayBomb", 2, 5}});
    Put(level, 2, 3, {Ingredient()});
    // The chip already on (2, 0) stays above the holder until the rocket clears it, and then the
    // ingredient falls from y 3 to y 0.
    Add(level, 2, 0, Holder());
    Put(level, 4, 0, {Ingredient(), Cage(), Holder()});
    EnterBoard(level);
    ASSERT_TRUE(Get<IngredientChip>(2, 3) && At(4, 0)->chip());
    ASSERT_TRUE(TapAndSettle(2, 5));
    std::vector<int2> where;
    // Keeps the places rather than a count, so an ingredient destroyed at (2, 3) by the passing
    // rocket would show.
    for (const Destroyed& d : destroyed)
        if (d.name == "Ingredient") where.push_back(d.at);
    EXPECT_EQ(where, std::vector<int2>{int2(2, 0)}) << "collected on landing, nowhere else";
    EXPECT_EQ(Goal<IngredientsGoal>()->collectCount, 1);
    ASSERT_NE(dynamic_cast<IngredientChip*>(At(4, 0)->chip()), nullptr) << "the cage keeps it";

    // The hammer spends its hit on the cage. The ingredient beneath then goes without a hit of its
    // own, which the steps below give it time to do.
    AimAndSettle("HammerBooster", 4, 0);
    EXPECT_EQ(At(4, 0)->cage(), nullptr);
    Step(30);
    EXPECT_EQ(Goal<IngredientsGoal>()->collectCount, 2) << "at rest on a free collection cell";
}

TEST_F(IngredientTest, ABigIngredientIsCollectedWhenItsLowerCellsReachTheHoldersAndCountsForItsOwnGoal) {
    // The rocket stands in column 5, clear of the square, and serves to set play going: the big
    // ingredient stays above its empty rows until that first tap.
    Json level = BigOverEmptyRows(WithPieces(
        Board(Json::array({IngredientGoal("IngredientsGoal", 44, 3), IngredientGoal("BigIngredientsGoal", 43, 3)})),
        {{"HorVGrayBomb", 5, 5}}));
    Add(level, 1, 0, Holder());
    Add(level, 2, 0, Holder());
    EnterBoard(level);
    auto* big = Get<BigIngredientChip>(1, 3);
    ASSERT_NE(big, nullptr);
    for (auto [x, y] : {std::pair{2, 3}, {1, 2}, {2, 2}}) EXPECT_EQ(At(x, y)->chip(), big);
    // A hit on a covered cell reaches the same piece, and is refused as it would be at the upper
    // left cell.
    EXPECT_EQ(At(1, 2)->Hit(HitReason::BombExplosion, At(0, 0)->chip()), 0);
    ASSERT_TRUE(TapAndSettle(5, 5));
    // Two holders and four cells still make one collected piece, counted once and in the big goal
    // alone.
    EXPECT_EQ(Collected("BigIngredient"), 1);
    ASSERT_TRUE(Goal<IngredientsGoal>() && Goal<BigIngredientsGoal>());
    EXPECT_EQ(Goal<BigIngredientsGoal>()->collectCount, 1);
    EXPECT_EQ(Goal<IngredientsGoal>()->collectCount, 0);
    for (auto [x, y] : {std::pair{1, 1}, {2, 1}, {1, 0}, {2, 0}}) EXPECT_EQ(At(x, y)->Colonizer(), nullptr);
}

// The forecast the session waits for, on boards at rest before the first move.
TEST_F(IngredientTest, TheForecastFollowsThePathDown) {
    // build edits a new board in place; x and y name the cell whose ingredient is asked.
    struct Case {
        const char* what;
        std::function<void(Json&)> build;
        int x, y;
        bool expected;
    };
    auto emptyBelow = [](Json& level) {
        Put(level, 1, 3, {Ingredient()});
        for (int y : {2, 1, 0}) Put(level, 1, y, {});
    };
    // What counts is where the path ends: a holder at (1, 1) is passed on the way to the plain
    // cell (1, 0), so the answer is no. Another ingredient at (1, 1) does not block the path, as
    // it will itself be collected from (1, 0).
    const Case cases[] = {
        {"path to a holder", [&](Json& l) { emptyBelow(l); Add(l, 1, 0, Holder()); }, 1, 3, true},
        {"path ends on an ordinary cell", [&](Json& l) { emptyBelow(l); Add(l, 1, 1, Holder()); }, 1, 3, false},
        {"under a cage on a holder", [](Json& l) { Put(l, 1, 0, {Ingredient(), Cage(), Holder()}); }, 1, 0, false},
        {"through another ingredient",
         [&](Json& l) { emptyBelow(l); Put(l, 1, 1, {Ingredient()}); Add(l, 1, 0, Holder()); }, 1, 3, true},
        {"big, both ends on holders of one row",
         [](Json& l) { l = BigOverEmptyRows(l); Add(l, 1, 0, Holder()); Add(l, 2, 0, Holder()); }, 1, 3, true},
        {"big, its left column falls one row deeper",
         [](Json& l) {
             // The chip on (2, 0) stops the right column at (2, 1), one row down from y 2, while
             // the left could go two rows to (1, 0). Both ends have holders, but in different
             // rows, and the square can't rest on both.
             l = BigOverEmptyRows(l);
             Put(l, 2, 0, {Record("SimpleChip", 21, "Chip")});
             Add(l, 1, 0, Holder());
             Add(l, 2, 1, Holder());
         },
         1, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Json level = Board();
        c.build(level);
        EnterBoard(level);
        auto* ingredient = dynamic_cast<IngredientChip*>(At(c.x, c.y)->chip());
        ASSERT_NE(ingredient, nullptr);
        // Asked five times with no step between, so the answer must not change through the asking.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(ingredient->willBeCollected(), c.expected);
    }
}

class IngredientLevelCheckTest : public testsupport::EngineTest {};

TEST_F(IngredientLevelCheckTest, ABigIngredientWhoseSquareLeavesTheBoardOrCoversAPieceIsRefused) {
    auto cell = [](int x, int y, const std::string& content) {
        return R"x({"position": "()x" + std::to_string(x) + ", " + std::to_string(y) + R"x()", "content": [)x" + content +
               "]}";
    };
    const std::string big = R"x({"name": "BigIngredient", "elementId": 43, "type": "Chip"})x";
    const std::string chip = R"x({"name": "SimpleChip", "elementId": 21, "type": "Chip"})x";
    const std::string holder = R"x({"name": "IngredientHolder", "elementId": 41, "type": "Modifier"})x";
    // Slots left out of the text are no cells of the board, even inside the 3 x 3 size; the
    // refused case without (1, 0) relies on this.
    auto level = [](std::vector<std::string> cells) {
        std::string slots;
        for (const auto& c : cells) slots += (slots.empty() ? "" : ",") + c;
        return R"x({"colorCount": 4, "width": 3, "height": 3, "slots": [)x" + slots + "]}";
    };
    struct Case {
        std::string text;
        std::string problem;  // empty: accepted
    };
    // From (0, 1) the square takes (0, 1), (1, 1), (0, 0) and (1, 0). Holders under it are
    // accepted, while a chip at (0, 0) or a missing (1, 0) refuses the level. The big ingredient
    // comes first in every text, which is why the expected message starts at slots[0].content[0].
    const Case cases[] = {
        {level({cell(0, 1, big), cell(1, 1, ""), cell(0, 0, holder), cell(1, 0, holder)}), ""},
        {level({cell(0, 1, big), cell(1, 1, ""), cell(0, 0, chip), cell(1, 0, "")}),
         "cell (0, 1): BigIngredient covers (0, 0), which holds SimpleChip"},
        {level({cell(0, 1, big), cell(1, 1, ""), cell(0, 0, "")}),
         "cell (0, 1): BigIngredient covers the 2 x 2 square down and right of its cell, but (1, 0) is not a cell of the board"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this, a message logged by an earlier case could satisfy the search below.
        log_->Clear();
        auto design = LevelDesignParser::Read(c.text, "LevelItem_77");
        if (c.problem.empty()) {
            EXPECT_NE(design, nullptr);
            continue;
        }
        EXPECT_EQ(design, nullptr);
        EXPECT_TRUE(log_->ContainsSubstring("LevelItem_77: slots[0].content[0]: " + c.problem));
    }
}

}  // namespace
}  // namespace playtest
