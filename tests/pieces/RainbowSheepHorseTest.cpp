/*
 * Plays the rainbow sheep, a block of three layers on a 2 x 2 square, and the rainbow horse, a
 * chip that breaks when its own cell is hit. Most tests write the pieces into a fixed level held
 * as Json, enter it, and then hit cells directly or play taps and boosters. The sheep remembers
 * which sources have hit it until the reactions of a move run, so a test that hits cells by hand
 * must run those reactions itself. The last tests give the level parser faulty squares and compare
 * the pieces of shipped levels with their goals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "board/Content.h"
#include "board/LevelDesignParser.h"
#include "board/Project.h"
#include "board/SimpleChip.h"
#include "engine/AudioPlayer.h"
#include "board/LevelDesign.h"
#include "board/LevelGoalInfo.h"
#include "level/CollectionGoal.h"
#include "level/ILevelGoal.h"
#include "level/Reaction.h"
#include "pieces/BlockerFixture.h"
#include "pieces/PieceProtocol.h"
#include "pieces/RainbowSheepHorse.h"
#include "ui/SoundPlay.h"

namespace playtest {
namespace {

using namespace Vexmor::GameCore;

// 6 x 6, rows from the top, no group of three anywhere.
const std::vector<std::string> kRows = {"GYGYGY", "YGYGYG", "GYGYGY", "YGYGYG", "GYGYGY", "YGYGYG"};

Json Record(const std::string& name, int elementId, const std::string& type) {
    return {{"name", name}, {"elementId", elementId}, {"type", type}, {"modifier", ""}, {"layer", 1},
            {"parameters", Json::array()}};
}

// Finds the cell by its position text, which must match to the space, as in "(2, 3)". It returns a
// reference into the level passed in, so callers edit that level in place. A wrong coordinate
// throws, which ends the test instead of adding a cell.
Json& Cell(Json& level, int x, int y) {
    for (auto& slot : level["slots"])
        if (slot["position"] == "(" + std::to_string(x) + ", " + std::to_string(y) + ")") return slot;
    throw std::runtime_error("no cell");
}

// The sheep on the square (2, 3)-(3, 2); the other cells of the square are left empty, as a level
// file writes them.
Json SheepLevel(Json level, int x = 2, int y = 3) {
    // The whole content array is replaced, so the chip of the cell goes too. The level came in by
    // value, so the caller's copy keeps its chips.
    Cell(level, x, y)["content"] = Json::array({Record("RainbowSheep", 47, "Block")});
    // Down is y - 1. For the default cell (2, 3) the emptied cells are (3, 3), (2, 2) and (3, 2).
    for (auto [dx, dy] : {std::pair{1, 0}, {0, -1}, {1, -1}}) Cell(level, x + dx, y + dy)["content"] = Json::array();
    return level;
}

// The goal of 90 green chips is far more than the 36 cells hold at once, so the few moves of a
// test do not finish the level.
Json Board() { return FixedLevel(kRows, 4, 30, Json::array({ColorGoal({{"Green", 90}})})); }

class RainbowPieceTest : public BlockerTest {
protected:
    // Looks the sheep up again at its owner cell. Comparing the result with a pointer taken
    // earlier shows that the same object still stands there.
    RainbowSheep* Sheep() { return Get<RainbowSheep>(2, 3); }
    // Runs the reactions of a move that spent one.
    void RunReactions() {
        for (const auto& reaction : Reaction::GetReactions()) {
            // Each routine is run to its end before the next one starts, with no game step in
            // between.
            for (engine::Routine routine = reaction->React(); routine.MoveNext();) {
            }
        }
    }
};

TEST_F(RainbowPieceTest, TheSheepCoversItsSquareFromTheTopLeftCell) {
    EnterBoard(SheepLevel(Board()));
    RainbowSheep* sheep = Sheep();
    ASSERT_NE(sheep, nullptr);
    EXPECT_EQ(sheep->layer(), 3);
    EXPECT_EQ(sheep->GetLayerCount(), 3);
    // The three covered cells hold no chip of their own and give the sheep as their block, which
    // is how a hit on one of them can reach it.
    for (auto [x, y] : {std::pair{3, 3}, {2, 2}, {3, 2}}) {
        EXPECT_EQ(At(x, y)->Owner(), At(2, 3));
        EXPECT_EQ(At(x, y)->block(), sheep);
        EXPECT_EQ(At(x, y)->chip(), nullptr);
    }
    const float step = Project::main()->slot_offset;
    const engine::Vec3 centre = sheep->GetNode()->Position();
    const engine::Vec3 owner = At(2, 3)->GetNode()->Position();
    // The owner is the top left cell, so the middle of the square lies half a cell to the right
    // and half a cell down, where y is smaller.
    EXPECT_NEAR(centre.x - owner.x, step * 0.5f, 1e-4);
    EXPECT_NEAR(centre.y - owner.y, -step * 0.5f, 1e-4);
    // Three layers left show the object at index 2. The assertion also keeps the next line from
    // reading an object that is not there.
    ASSERT_TRUE(sheep->layerObjects[2] && !sheep->layerObjects[0]->ActiveSelf());
    EXPECT_TRUE(sheep->layerObjects[2]->ActiveSelf());
}

// The hits in the order they come, with what each cell hit returns and the layers left after it.
TEST_F(RainbowPieceTest, OnlyASourcedExplosionOrBoosterTakesALayerOncePerSourceAndMove) {
    EnterBoard(SheepLevel(Board()));
    RainbowSheep* sheep = Sheep();
    ASSERT_NE(sheep, nullptr);
    SoundPlay::Init();
    auto* headless = engine::AudioPlayer::Current().Headless();
    ASSERT_NE(headless, nullptr);
    // Drops the sounds played up to here, so that the list read at the end comes from the hits
    // below.
    headless->ClearCalls();
    // Two ordinary chips of the board serve as the sources. What matters is that they are two
    // different objects, since the sheep tells sources apart.
    ILiveContent* rocket = At(0, 0)->chip();
    ILiveContent* booster = At(5, 5)->chip();
    struct Case {
        int x, y;
        HitReason reason;
        ILiveContent* from;
        bool newMove;  // the reactions of a spent move run first
        int returned;
        int layers;
    };
    // One sheep goes through all the cases, so their order matters and a new case changes what the
    // later ones must expect. A hit that takes a layer and leaves some returns 1, the hit that
    // takes the last one returns 3, and a hit that takes none returns 0.
    const Case cases[] = {
        {2, 3, HitReason::Matching, nullptr, false, 0, 3},      // a match beside it
        {3, 2, HitReason::Unknown, rocket, false, 0, 3},        // a piece's own hit
        {2, 2, HitReason::BombExplosion, nullptr, false, 0, 3}, // no source
        {2, 2, HitReason::LightGroup, rocket, false, 0, 3},
        {2, 2, HitReason::BombExplosion, rocket, false, 1, 2},
        {3, 3, HitReason::BombExplosion, rocket, false, 0, 2},  // the same rocket's line, another cell
        {3, 2, HitReason::Booster, booster, false, 1, 1},
        {2, 3, HitReason::Booster, booster, false, 0, 1},
        {3, 3, HitReason::BombExplosion, rocket, true, 3, 0},   // the next move: the rocket counts again
    };
    for (const Case& c : cases) {
        // The index comes from the distance to the start of the array, which works only while c is
        // a reference to the element and not a copy.
        SCOPED_TRACE(std::to_string(&c - cases));
        // Running the reactions empties the list of sources. Without it the rocket of the last
        // case would still be known, and the sheep would stay at one layer.
        if (c.newMove) RunReactions();
        EXPECT_EQ(At(c.x, c.y)->Hit(c.reason, c.from), c.returned);
        EXPECT_EQ(sheep->layer(), c.layers);
    }
    EXPECT_TRUE(sheep->destroying() || sheep->willbeDestroyed);
    // The destruction takes some steps to reach the list of destroyed pieces. It must appear there
    // once, although the sheep covers four cells.
    Step(10);
    ASSERT_EQ(std::count_if(destroyed.begin(), destroyed.end(), [](const Destroyed& d) { return d.name == "RainbowSheep"; }), 1);
    // Three layers were lost but two clips are expected: going from three layers to two plays
    // neither of them. Neither name contains the other, so a call for one is not taken for the
    // other.
    std::vector<std::string> heard;
    for (const auto& call : headless->Calls())
        for (const char* clip : {"can_hit", "can_tower_hit"})
            if (call.clip.find(clip) != std::string::npos) heard.push_back(clip);
    EXPECT_EQ(heard, (std::vector<std::string>{"can_hit", "can_tower_hit"})) << "one layer left, then gone";
}

// A tapped rocket crosses two of the sheep's cells and sets off a bomb beside it: two sources, two
// layers. The match of the rocket's tap beside the sheep takes none.
TEST_F(RainbowPieceTest, ARocketAndTheBombItSetsOffInOneMoveTakeTwoLayers) {
    // The rocket starts at (2, 0) and runs up column 2 through (2, 2) and (2, 3), both cells of
    // the sheep, to the bomb at (2, 4). Two cells crossed by one source count once, and the bomb
    // counts as a second source: 3 - 1 - 1 = 1.
    Json level = WithPieces(SheepLevel(Board()), {{"HorVGrayBomb", 2, 0}, {"GrayBomb", 2, 4}});
    EnterBoard(level);
    RainbowSheep* sheep = Sheep();
    ASSERT_NE(sheep, nullptr);
    ASSERT_TRUE(TapAndSettle(2, 0));
    EXPECT_EQ(Sheep(), sheep);
    EXPECT_EQ(sheep->layer(), 1);
    EXPECT_TRUE(sheep->privBombs.empty()) << "the move's reaction forgot its sources";
}

TEST_F(RainbowPieceTest, AMatchedGroupBesideTheSheepLeavesItWhateverItsColour) {
    EnterBoard(SheepLevel(Board()));
    RainbowSheep* sheep = Sheep();
    ASSERT_NE(sheep, nullptr);
    // A red group along the sheep's left and bottom.
    for (auto [x, y] : {std::pair{1, 3}, {1, 2}, {1, 1}, {2, 1}, {3, 1}})
        if (auto* chip = dynamic_cast<SimpleChip*>(At(x, y)->chip())) ISlotContent::Repaint(chip, ItemColor::Red);
    // (1, 1) is the corner of the red group, which touches the sheep on two sides.
    ASSERT_TRUE(TapAndSettle(1, 1));
    EXPECT_EQ(Sheep(), sheep);
    EXPECT_EQ(sheep->layer(), 3);
    // The sheep keeps its four cells free of chips while the rest of the board refills.
    for (auto [x, y] : {std::pair{2, 3}, {3, 3}, {2, 2}, {3, 2}}) EXPECT_EQ(At(x, y)->chip(), nullptr) << "nothing fell in";
}

TEST_F(RainbowPieceTest, ABoosterUsedInTwoMovesTakesALayerEachTime) {
    EnterBoard(SheepLevel(Board()));
    RainbowSheep* sheep = Sheep();
    ASSERT_NE(sheep, nullptr);
    // The first hammer is aimed at a covered cell and the second at the owner cell. Both must work
    // the same, taking the layers from 3 to 2 to 1.
    AimAndSettle("HammerBooster", 3, 2);
    EXPECT_EQ(sheep->layer(), 2);
    AimAndSettle("HammerBooster", 2, 3);
    EXPECT_EQ(sheep->layer(), 1);
}

// A killed sheep is put back as a fresh one: three layers, no sources, the template's look.
TEST_F(RainbowPieceTest, AKilledSheepComesBackFresh) {
    auto* sheep = Content::Emit<RainbowSheep>("RainbowSheep", Content::ContentType::Feature);
    ASSERT_NE(sheep, nullptr);
    sheep->setLayer(1);
    PieceProtocol::ShowLayer(sheep->layerObjects, 1);
    // The sheep stands in for a source here, because the list only has to hold something for Kill
    // to clear.
    sheep->privBombs.emplace_back(sheep);
    // The object is read again after Kill, so this test relies on a killed piece being reset and
    // kept, not freed.
    sheep->Kill();
    EXPECT_EQ(sheep->layer(), 3);
    EXPECT_TRUE(sheep->privBombs.empty());
    ASSERT_EQ(sheep->layerObjects.size(), 3u);
    EXPECT_FALSE(sheep->layerObjects[0]->ActiveSelf());
    EXPECT_TRUE(sheep->layerObjects[2]->ActiveSelf());
}

TEST_F(RainbowPieceTest, AHorseFallsLikeAChipAndAnyHitOnItsCellBreaksIt) {
    struct Case {
        HitReason reason;
        bool bySource;
    };
    const Case cases[] = {{HitReason::BombExplosion, true}, {HitReason::Booster, true}, {HitReason::Unknown, false},
                          {HitReason::Matching, false}};
    // Each case starts a new game, so the count of one destroyed horse at the end belongs to that
    // case alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reason));
        TearDown();
        SetUp();
        Json level = Board();
        Cell(level, 1, 2)["content"][0] = Record("RainbowHorseChip", 46, "Chip");
        EnterBoard(level);
        auto* horse = Get<RainbowHorseChip>(1, 2);
        ASSERT_NE(horse, nullptr);
        EXPECT_EQ(At(1, 2)->color(), ItemColor::Unknown) << "no colour, so no match takes it in";
        bool effect = false;
        // The hit goes to the horse's own cell, so even Matching breaks it. With no source given
        // it breaks as well, unlike the sheep.
        EXPECT_EQ(At(1, 2)->Hit(c.reason, c.bySource ? At(0, 0)->chip() : nullptr), 1);
        // The effect may appear some steps after the hit and may be gone again later, so it is
        // looked for after each step, for at most 30 steps.
        for (int i = 0; i < 30 && !effect; ++i) {
            Step(1);
            effect = HasChild(At(1, 2)->GetNode(), "Effect_RainbowHorse");
        }
        EXPECT_TRUE(effect);
        ASSERT_TRUE(StepUntilWait(60 * 4));
        EXPECT_EQ(std::count_if(destroyed.begin(), destroyed.end(),
                                [](const Destroyed& d) { return d.name == "RainbowHorseChip"; }),
                  1);
    }
}

TEST_F(RainbowPieceTest, AHorseFallsIntoTheCellBelowWhenAMatchEmptiesIt) {
    Json level = Board();
    Cell(level, 1, 4)["content"][0] = Record("RainbowHorseChip", 46, "Chip");
    EnterBoard(level);
    ASSERT_NE(Get<RainbowHorseChip>(1, 4), nullptr);
    // The red group lies in row 3, so the tap empties (1, 3) right under the horse at (1, 4). The
    // chip at (1, 2) stays, so the horse can fall one cell and no further.
    for (int x : {0, 1, 2})
        if (auto* chip = dynamic_cast<SimpleChip*>(At(x, 3)->chip())) ISlotContent::Repaint(chip, ItemColor::Red);
    ASSERT_TRUE(TapAndSettle(0, 3));
    EXPECT_EQ(std::count_if(destroyed.begin(), destroyed.end(), [](const Destroyed& d) { return d.name == "RainbowHorseChip"; }),
              0) << "a match beside it leaves it";
    // The horse is searched for on the whole board and its position compared afterwards, so a
    // horse that stopped in the wrong cell shows where it is.
    auto horses = ILiveContent::GetAll<RainbowHorseChip>();
    ASSERT_EQ(horses.size(), 1u);
    ASSERT_TRUE(horses[0]->slot);
    EXPECT_EQ(horses[0]->slot->position, int2(1, 3));
}

class SheepLevelCheckTest : public testsupport::EngineTest {};

TEST_F(SheepLevelCheckTest, ASheepWhoseSquareLeavesTheBoardOrMeetsAnotherPieceIsRefused) {
    // Writes one slot of a level file as text. If both flags are set, the sheep wins; if neither
    // is, the cell is empty.
    auto cell = [](int x, int y, bool sheep, bool chip) {
        std::string content = sheep  ? R"x([{"name": "RainbowSheep", "elementId": 47, "type": "Block"}])x"
                              : chip ? R"x([{"name": "SimpleChip", "elementId": 21, "type": "Chip"}])x"
                                     : "[]";
        // The raw strings need their own delimiter, because the text itself contains a closing
        // bracket followed by a quote, which would end a plain raw string early.
        return R"x({"position": "()x" + std::to_string(x) + ", " + std::to_string(y) + R"x()", "content": )x" + content +
               "}";
    };
    auto level = [&](std::vector<std::string> cells) {
        std::string slots;
        for (const auto& c : cells) slots += (slots.empty() ? "" : ",") + c;
        // The level claims 3 x 3, but only the listed slots are cells of the board. Leaving (1, 0)
        // out is what makes the last case fail.
        return R"x({"colorCount": 4, "width": 3, "height": 3, "slots": [)x" + slots + "]}";
    };
    struct Case {
        std::string text;
        std::string problem;  // empty: accepted
    };
    // The sheep comes first in each list, at (0, 1), so its square is (0, 1), (1, 1), (0, 0) and
    // (1, 0), and the expected message points at slots[0].
    const Case cases[] = {
        {level({cell(0, 1, true, false), cell(1, 1, false, false), cell(0, 0, false, false), cell(1, 0, false, false)}), ""},
        {level({cell(0, 1, true, false), cell(1, 1, false, false), cell(0, 0, false, true), cell(1, 0, false, false)}),
         "cell (0, 1): RainbowSheep covers (0, 0), which must be empty but holds SimpleChip"},
        {level({cell(0, 1, true, false), cell(1, 1, false, false), cell(0, 0, false, false)}),
         "cell (0, 1): RainbowSheep covers the 2 x 2 square down and right of its cell, but (1, 0) is not a cell of the board"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this a message left from an earlier case could satisfy the search below.
        log_->Clear();
        auto design = LevelDesignParser::Read(c.text, "LevelItem_78");
        if (c.problem.empty()) {
            EXPECT_NE(design, nullptr);
            continue;
        }
        EXPECT_EQ(design, nullptr);
        EXPECT_TRUE(log_->ContainsSubstring("LevelItem_78: slots[0].content[0]: " + c.problem));
    }
}

using RainbowLevelTest = SpecialChipTest;

TEST_F(RainbowLevelTest, TheShippedSheepAndHorseLevelsPlaceTheirPiecesAndCountEachOne) {
    struct Case {
        int level;
        int elementId;
        // A plain function pointer is enough, since the lambdas capture nothing.
        size_t (*pieces)();
    };
    const Case cases[] = {
        {25, 47, [] { return ILiveContent::GetAll<RainbowSheep>().size(); }},
        {26, 46, [] { return ILiveContent::GetAll<RainbowHorseChip>().size(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_TRUE(EnterLevel(c.level));
        ASSERT_EQ(Session()->goals.size(), 1u);
        auto* goal = dynamic_cast<CollectionGoal*>(Session()->goals.front().Get());
        ASSERT_NE(goal, nullptr);
        EXPECT_EQ(Session()->design()->goals.front()->goalId, c.elementId);
        // The level sets the pieces and the goal separately. With fewer pieces than the goal
        // counts, those on the board at the start could not fill it.
        EXPECT_EQ(c.pieces(), static_cast<size_t>(goal->totalCount));
    }
}

}  // namespace
}  // namespace playtest
