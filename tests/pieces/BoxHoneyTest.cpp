/*
 * Checks the honey pot, the honey and their fellow blockers in three ways: by playing taps on a
 * fixed level and timing what happens, by reading level text with bad piece parameters, and by
 * raising the destroy event by hand on a tiny board. The played tests repaint a few chips first,
 * so that the tap at (0, 0) has a known group beside the piece at (1, 0). The last test uses the
 * recording board of the other fixture, which is why it sits in a second namespace.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "board/LevelDesignParser.h"
#include "board/SimpleChip.h"
#include "pieces/LevelCheckCases.h"
#include "pieces/BlockerFixture.h"
#include "pieces/BoxHoney.h"
#include "pieces/BombChips.h"
#include "pieces/EggBulbWatermelon.h"
#include "pieces/PieceFixture.h"
#include "pieces/StoneIron.h"

namespace playtest {
namespace {

using namespace Vexmor::GameCore;

// No two neighbours share a colour, so the board offers no group until a test paints one.
const std::vector<std::string> kCheckers = {"GYGYG", "YGYGY", "GYGYG", "YGYGY", "GYGYG"};

// The honey pot leaves honey 0.15 s after its break; nothing falls into the honey's cell until a later
// match next to it breaks it, 0.2 s after.
TEST_F(BlockerTest, AHoneyPotLeavesHoneyThatHoldsItsCellUntilTheNextMatchNextToIt) {
    // The goal of 90 green chips and the 30 moves are far more than two taps can use up, so the
    // level does not end during the test.
    EnterBoard(WithPieces(FixedLevel(kCheckers, 4, 30, Json::array({ColorGoal({{"Green", 90}})})), {{"HoneyPot", 1, 0}}));
    // Makes a red pair at (0, 0) and (0, 1) and closes it with blue at (0, 2) and (1, 1). The
    // remaining neighbour, (1, 0), holds the piece under test. Cells without a plain chip are
    // skipped.
    auto paintGroup = [] {
        for (auto [x, y, colour] : {std::tuple{0, 0, ItemColor::Red}, {0, 1, ItemColor::Red}, {0, 2, ItemColor::Blue},
                                    {1, 1, ItemColor::Blue}})
            if (auto* chip = dynamic_cast<SimpleChip*>(At(x, y)->chip())) ISlotContent::Repaint(chip, colour);
    };
    paintGroup();
    double broke = -1, honeyAt = -1;
    ASSERT_TRUE(TapAndWatch(0, 0, [&] {
        const double now = GetEngine().Time();
        // Each time is taken once, at the first look that finds the state. It stays -1 if that
        // never happens, which the checks after the tap catch.
        if (broke < 0 && Get<HoneyPot>(1, 0) && Get<HoneyPot>(1, 0)->destroying()) broke = now;
        if (honeyAt < 0 && Get<Honey>(1, 0)) honeyAt = now;
    }));
    ASSERT_GE(broke, 0);
    ASSERT_GE(honeyAt, 0);
    // The state is seen only at frame ends, at both ends of the interval, so the margin is about
    // two frames of 1/60 s.
    EXPECT_NEAR(honeyAt - broke, HoneyPot::kStepTime, 0.035);
    EXPECT_EQ(At(1, 0)->chip(), nullptr) << "the chips above stay out of the honey's cell";
    EXPECT_NE(At(1, 1)->chip(), nullptr);

    // The first match emptied and refilled the left column, so the pair has to be painted again
    // before the second tap.
    paintGroup();
    double hit = -1, freed = -1;
    ASSERT_TRUE(TapAndWatch(0, 0, [&] {
        const double now = GetEngine().Time();
        if (hit < 0 && Get<Honey>(1, 0) && Get<Honey>(1, 0)->destroying()) hit = now;
        // The cell counts as freed only after the break was seen, so a honey missing from the
        // start can't pass for one that broke.
        if (hit >= 0 && freed < 0 && !Get<Honey>(1, 0)) freed = now;
    }));
    ASSERT_GE(hit, 0);
    EXPECT_NEAR(freed - hit, Honey::kDestroyTime, 0.035);
    EXPECT_NE(At(1, 0)->chip(), nullptr) << "a chip fell into the freed cell";
}

// A cage over the piece: the egg and the honey leave it alone; the others hit their own cell and so
// break the cage, keeping their layers.
TEST_F(BlockerTest, UnderACageTheEggAndTheHoneyIgnoreMatchesAndTheOthersBreakTheCage) {
    struct Case {
        const char* name;
        int layer;
        bool cageBreaks;
    };
    const Case cases[] = {{"Egg", 2, false},  {"Bulb", 2, true},     {"Watermelon", 2, true},
                          {"Box", 2, true},   {"HoneyPot", -1, true}, {"Honey", -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        EnterBoard(WithPieces(FixedLevel(kCheckers, 4, 30, Json::array({ColorGoal({{"Green", 90}})})),
                              {{c.name, 1, 0, c.layer}}));
        ISlotContent* piece = Get<ISlotContent>(1, 0);
        ASSERT_NE(piece, nullptr);
        auto* cage = engine::Node::Create("Cage")->AddComponent<boardtest::TestCage>();
        // The cage is added by hand after the level has placed the piece: first registered, then
        // set up in the same slot, so that it lies over the piece.
        ILiveContent::Add(cage);
        cage->Setup(At(1, 0), nullptr);
        for (auto [x, y, colour] : {std::tuple{0, 0, ItemColor::Red}, {0, 1, ItemColor::Red}, {0, 2, ItemColor::Blue},
                                    {1, 1, ItemColor::Blue}})
            if (auto* chip = dynamic_cast<SimpleChip*>(At(x, y)->chip())) ISlotContent::Repaint(chip, colour);
        ASSERT_TRUE(TapAndSettle(0, 0));
        EXPECT_EQ(At(1, 0)->cage() == nullptr, c.cageBreaks);
        // Comparing pointers also catches a replacement, such as a pot that broke and left honey
        // in the cell.
        EXPECT_EQ(Get<ISlotContent>(1, 0), piece) << "the piece itself is untouched";
        // The cases with layers all start with 2, so 2 here means that no layer was lost. Pieces
        // without layers skip the check.
        if (ILayered* layers = piece->layered()) {
            EXPECT_EQ(layers->layer(), 2);
        }
    }
}

// A piece's parameter that the piece can't take is refused with the file and the cell named.
class PieceLevelCheckTest : public testsupport::EngineTest {};

TEST_F(PieceLevelCheckTest, ABadPieceParameterRefusesTheLevelNamingFileAndCell) {
    // Builds a 3 x 2 level of 4 colours whose only listed slot is (1, 0), so the cell named in a
    // message is known.
    auto level = [](const std::string& name, int id, const std::string& type, const std::string& params) {
        return R"x({"colorCount": 4, "width": 3, "height": 2, "slots": [{"position": "(1, 0)", "content": [
          {"name": ")x" + name + R"x(", "elementId": )x" + std::to_string(id) + R"x(, "type": ")x" + type +
               R"x(", "parameters": [)x" + params + "]}]}]}";
    };
    // One parameter object serves both uses: a layer count is read from Float and a colour from
    // ItemColor.
    auto param = [](const std::string& name, int value, const std::string& colour = "Unknown") {
        return R"x({"name": ")x" + name + R"x(", "Float": )x" + std::to_string(value) + R"x(, "ItemColor": ")x" +
               colour + R"x(", "Coordinate": "(0, 0)"})x";
    };
    // An empty message means the level must be accepted. Orange is refused for an egg of 1 layer
    // but accepted for one of 2, so the colour check depends on the layer, while Yellow passes at
    // 1 layer because it is among the level's 4 colours.
    const std::vector<piecetest::LevelCheckCase> cases = {
        {level("Egg", 30, "Chip", param("layer", 3)), "cell (1, 0): Egg \"layer\" is 3: it has 1 to 2 layers"},
        {level("Egg", 30, "Chip", param("layer", 0)), "Egg \"layer\" is 0"},
        {level("Egg", 30, "Chip", param("layer", 1) + "," + param("color", 0, "Orange")),
         "cell (1, 0): Egg \"color\" is Orange: not one of the level's 4 colours"},
        {level("Egg", 30, "Chip", param("layer", 1) + "," + param("color", 0, "Universal")), "Egg \"color\" is Universal"},
        {level("Bulb", 34, "Chip", param("layer", 4)), "Bulb \"layer\" is 4: it has 1 to 3 layers"},
        {level("Watermelon", 33, "Chip", param("layer", 5)), "Watermelon \"layer\" is 5"},
        {level("Box", 20, "Block", param("layer", -1)), "Box \"layer\" is -1"},
        {level("Egg", 30, "Chip", param("layer", 1) + "," + param("color", 0, "Yellow")), ""},
        {level("Egg", 30, "Chip", param("layer", 2) + "," + param("color", 0, "Orange")), ""},
        {level("Box", 20, "Block", param("layer", 3)), ""},
        {level("Bulb", 34, "Chip", ""), ""},
    };
    piecetest::ExpectLevelChecks(*log_, cases, "LevelItem_77");
}

}  // namespace
}  // namespace playtest

namespace piecetest {
namespace {

// Honey in the middle of a 3 x 3 board: a chip matched beside it breaks it; a stone or a bomb
// destroyed by the same match does not.
TEST_F(PieceTest, HoneyBreaksAtAChipMatchedBesideItButNotAtAStoneOrABomb) {
    enum class Kind { Chip, Bomb, Stone };
    struct Case {
        const char* name;
        Kind kind;
        bool breaks;
    };
    const Case cases[] = {{"chip", Kind::Chip, true}, {"bomb", Kind::Bomb, false}, {"stone", Kind::Stone, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Board(3, 3);
        Honey* honey = Place<Honey>(1, 1);
        // For the plain case nothing is placed, and the board's own chip at (1, 0) plays the part.
        if (c.kind == Kind::Bomb) Place<GrayBomb>(1, 0);
        if (c.kind == Kind::Stone) Place<StoneChip>(1, 0);
        ISlotContent* beside = At(1, 0)->chip();
        ASSERT_NE(beside, nullptr);
        // The reason has to be set before the event is raised, since listeners get only the
        // content and read the reason from it.
        beside->hitReason = HitReason::Matching;
        Project::onSlotContentPrepareToDestroy.Invoke(beside);
        // No frame is stepped: the honey must have decided within the event call itself. Nothing
        // is really destroyed here, so only its reaction to the neighbour is measured.
        EXPECT_EQ(honey->willbeDestroyed, c.breaks);
    }
}

}  // namespace
}  // namespace piecetest
