/*
 * Tests how balloons, colour balloons and colour boxes react to matches, rockets and stones next
 * to them, and which of their parameters make a level unacceptable. Place writes a piece into the
 * data of a fixed level, EnterBoard loads it, and a tap steps the game until it settles. The test
 * then compares the cell with the pointer it took before the tap and searches the fixture's
 * destroyed list for a burst piece. Loops that enter a board call TearDown and SetUp themselves,
 * so one row's board doesn't carry over into the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "board/BoardFixture.h"
#include "board/FieldAssistant.h"
#include "board/LevelDesignParser.h"
#include "board/Project.h"
#include "board/SimpleChip.h"
#include "engine/AudioPlayer.h"
#include "pieces/LevelCheckCases.h"
#include "pieces/Balloons.h"
#include "pieces/BlockerFixture.h"
#include "tables/Table.h"
#include "ui/SoundPlay.h"

namespace playtest {
namespace {

using namespace Vexmor::GameCore;

// A balloon, colour balloon or colour box record in place of the plain chip of cell (x, y).
Json Place(Json level, const std::string& name, int x, int y, int layer, const std::string& colour = "") {
    // The name alone picks the element id and, further down, the type. Any name other than these
    // two gets 28, so a new kind of piece needs its own branch in both places.
    const int id = name == "Balloon" ? 22 : name == "ColorBalloon" ? 26 : 28;
    for (auto& slot : level["slots"]) {
        // Positions are compared as text, so the spelling must match exactly, space included: x =
        // 2, y = 0 looks for "(2, 0)". A cell the level lacks raises no error; the level comes
        // back unchanged.
        if (slot["position"] != "(" + std::to_string(x) + ", " + std::to_string(y) + ")") continue;
        Json& c = slot["content"][0];
        c["name"] = name;
        c["elementId"] = id;
        c["type"] = name == "ColorBox" ? "Block" : "Chip";
        c["parameters"] = Json::array();
        // A layer below 0 leaves the parameter out, which differs from writing 0. Colour balloons
        // pass -1.
        if (layer >= 0) c["parameters"].push_back(LevelParam("layer", layer));
        if (!colour.empty()) c["parameters"].push_back(LevelParam("color", 0, colour));
    }
    return level;
}

// Rows from the top; the piece waits at (2, 0) and a red group of four touches it on its left and top.
const std::vector<std::string> kRedFour = {"GYGYGY", "YGYGYG", "GRRRGY", "YRBGYG"};

class BalloonsTest : public BlockerTest {
protected:
    // Ninety greens are far more than the one or two taps of a test can clear from 24 cells, so
    // the goal doesn't end play early.
    Json Level(const std::vector<std::string>& rows) {
        return FixedLevel(rows, 4, 30, Json::array({ColorGoal({{"Green", 90}})}));
    }
    // Call this after EnterBoard, since At looks up a slot of the loaded board, and before the tap
    // whose effect the cage should stop.
    void Cage(int x, int y) {
        auto* cage = engine::Node::Create("Cage")->AddComponent<boardtest::TestCage>();
        ILiveContent::Add(cage);
        cage->Setup(At(x, y), nullptr);
    }
    // Needs both cell and name to match, because a move also destroys plain chips and other cells
    // may lose pieces in the same move.
    bool PreparedAt(int x, int y, const std::string& name) const {
        for (const auto& d : destroyed)
            if (d.at == int2(x, y) && d.name == name) return true;
        return false;
    }
};

// Every qualifying chip of a match counts, unless the piece is caged, the colour differs or the
// matched content is the wrong kind; a rocket bursts a colour balloon of any colour.
TEST_F(BalloonsTest, EachMatchedNeighbourTakesALayerOrBurstsThePiece) {
    struct Case {
        const char* what;
        const char* piece;
        int layer;
        std::string colour;
        bool caged;
        bool rocket;
        int layersLeft;  // -1: burst
    };
    // The reds (1, 0) and (2, 1) touch the piece at (2, 0); (1, 1) and (3, 1) only belong to the
    // group. A balloon or red box of 3 layers therefore ends at 3 - 2 = 1.
    const Case cases[] = {
        {"two chips of a group of four touch a balloon", "Balloon", 3, "", false, false, 1},
        {"a caged balloon", "Balloon", 3, "", true, false, 3},
        {"a red colour balloon and red chips", "ColorBalloon", -1, "Red", false, false, -1},
        {"a blue colour balloon and red chips", "ColorBalloon", -1, "Blue", false, false, 0},
        {"a caged red colour balloon", "ColorBalloon", -1, "Red", true, false, 0},
        {"a rocket over a blue colour balloon", "ColorBalloon", -1, "Blue", false, true, -1},
        {"a red box takes one layer per touching chip", "ColorBox", 3, "Red", false, false, 1},
        {"a blue box and red chips", "ColorBox", 3, "Blue", false, false, 3},
        {"a caged red box", "ColorBox", 3, "Red", true, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Json level = Place(Level(kRedFour), c.piece, 2, 0, c.layer, c.colour);
        // The rocket takes the top cell of the piece's own column. WithPieces gives it direction
        // 2, vertical, so its run from (2, 3) comes down to (2, 0).
        if (c.rocket) level = WithPieces(level, {{"HorVGrayBomb", 2, 3}});
        EnterBoard(level);
        ISlotContent* piece = Get<ISlotContent>(2, 0);
        ASSERT_NE(piece, nullptr);
        if (c.caged) Cage(2, 0);
        ASSERT_TRUE(TapAndSettle(c.rocket ? 2 : 1, c.rocket ? 3 : 0));
        if (c.layersLeft < 0) {
            EXPECT_TRUE(PreparedAt(2, 0, c.piece));
            // Compares pointers instead of expecting an empty cell, because another chip may have
            // dropped in by the time play settles.
            EXPECT_NE(Get<ISlotContent>(2, 0), piece);
            continue;
        }
        EXPECT_EQ(Get<ISlotContent>(2, 0), piece);
        EXPECT_FALSE(PreparedAt(2, 0, c.piece));
        // Where layered() gives null there is no count to compare, and the row then only says that
        // the piece stays.
        if (ILayered* layers = piece->layered()) {
            EXPECT_EQ(layers->layer(), c.layersLeft);
        }
        if (c.caged) {
            EXPECT_NE(At(2, 0)->cage(), nullptr) << "the piece leaves the cage alone";
        }
    }
}

// A stone is never a matched neighbour of a balloon, and has no colour for a box.
TEST_F(BalloonsTest, AStoneDestroyedNextToThePiecesIsIgnored) {
    for (const char* name : {"Balloon", "ColorBox"}) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        EnterBoard(Place(Level(kRedFour), name, 2, 0, 2, "Red"));
        ISlotContent* piece = Get<ISlotContent>(2, 0);
        constexpr int kStone = 50;
        ISlotContent* stone = FieldAssistant::main()->Add(kStone, At(3, 0), ItemColor::Unknown, HitReason::Unknown);
        ASSERT_NE(stone, nullptr);
        // The reason and the event are set off by hand, so the pieces hear of a matched stone
        // without a match being played. The stone at (3, 0) is a direct neighbour of (2, 0), so
        // distance can't be why both keep their 2 layers.
        stone->hitReason = HitReason::Matching;
        Project::onSlotContentPrepareToDestroy.Invoke(stone);
        StepFrames(2);
        EXPECT_EQ(piece->layered()->layer(), 2);
    }
}

// "layer" 0 or 1 gives one layer; 3 shows the third object alone; a generated balloon has none and
// bursts at its first hit.
TEST_F(BalloonsTest, ABalloonsLayerFromItsFileAndItsLayerObjects) {
    struct Case {
        int fileLayer;
        int layer;
        // Which objects are active; the next field is which ones HasLayerObject still reports.
        // With 2 layers the third is no longer reported, yet layerObjects keeps three entries, so
        // the loop below may index all of them.
        std::vector<bool> shown;
        std::vector<bool> there;
    };
    const Case cases[] = {
        {0, 1, {true, false, false}, {true, false, false}},
        {1, 1, {true, false, false}, {true, false, false}},
        {2, 2, {false, true, false}, {true, true, false}},
        {3, 3, {false, false, true}, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileLayer);
        TearDown();
        SetUp();
        EnterBoard(Place(Level(kRedFour), "Balloon", 2, 0, c.fileLayer));
        auto* balloon = Get<BalloonChip>(2, 0);
        ASSERT_NE(balloon, nullptr);
        EXPECT_EQ(balloon->layer(), c.layer);
        ASSERT_EQ(balloon->layerObjects.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(balloon->layerObjects[i]->ActiveSelf(), c.shown[i]) << i;
            EXPECT_EQ(balloon->HasLayerObject(i), c.there[i]) << i;
        }
        ASSERT_TRUE(TapAndSettle(1, 0));
        // Two chips take two layers: 3 - 2 leaves the balloon in place, while 2 and 1 are used up.
        // Get then gives null or a different balloon, and neither equals the old pointer.
        EXPECT_EQ(Get<BalloonChip>(2, 0) == balloon, c.layer > 2) << "two touching chips";
    }
    // Goes onto the board left by the last case. No level record stands behind this balloon, so
    // its layer is 0 and not the 1 that a file's 0 turns into.
    auto* made = FieldAssistant::main()->Add(Table::MatchElementId.Balloon(), At(5, 3), ItemColor::Unknown,
                                             HitReason::Unknown);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->layered()->layer(), 0);
    EXPECT_GT(At(5, 3)->Hit(HitReason::Unknown, nullptr), 0);
    EXPECT_TRUE(made->willbeDestroyed);
}

// A green box of two layers: its cues by layer, each with the colour in the effect name.
TEST_F(BalloonsTest, AGreenBoxCracksThenBreaksWithItsColouredCues) {
    // Rows from the top: a green column on the box and, apart from it, a green L at its right.
    EnterBoard(Place(Level({"YGYGYG", "GYGYGY", "YGGYBY", "GYBGGB"}), "ColorBox", 2, 0, 2, "Green"));
    SoundPlay::Init();
    auto* headless = engine::AudioPlayer::Current().Headless();
    ASSERT_NE(headless, nullptr);
    // Drops whatever was recorded while the board loaded, so the list read at the end holds only
    // this test's sounds.
    headless->ClearCalls();
    auto* box = Get<ColorBox>(2, 0);
    ASSERT_NE(box, nullptr);
    // The argument says Red but the name ends in green: the box's own colour decides.
    EXPECT_EQ(box->GetGoalIconName("fetureIcon_color_box", ItemColor::Red), "fetureIcon_color_boxgreen");
    bool crackEffect = false;
    // The greens (1, 1), (2, 1) and (2, 2) go, and only (2, 1) touches the box, so 2 layers become
    // 1. The effect may be gone once play settles, so every frame is checked and a single sighting
    // is kept.
    ASSERT_TRUE(TapAndWatch(1, 1, [&] { crackEffect = crackEffect || HasChild(At(2, 0)->GetNode(), "Effect_ColorBox_green2"); }));
    EXPECT_EQ(box->layer(), 1);
    EXPECT_TRUE(crackEffect);
    ASSERT_TRUE(StepUntilInput());
    bool breakEffect = false;
    // The pair (3, 0) and (4, 0) touches the box through (3, 0) alone, which takes the last layer.
    ASSERT_TRUE(TapAndWatch(3, 0, [&] {
        breakEffect = breakEffect || HasChild(At(2, 0)->GetNode(), "Effect_ColorBox_green");
    }));
    EXPECT_TRUE(PreparedAt(2, 0, "ColorBox"));
    EXPECT_EQ(Get<ColorBox>(2, 0), nullptr);
    EXPECT_TRUE(breakEffect);
    // Keeps the order of the calls and skips other clips, so the comparison demands exactly one
    // crack followed by one break.
    std::vector<std::string> heard;
    for (const auto& call : headless->Calls())
        for (const char* clip : {"color_box_crack", "color_box_break"})
            if (call.clip.find(clip) != std::string::npos) heard.push_back(clip);
    EXPECT_EQ(heard, (std::vector<std::string>{"color_box_crack", "color_box_break"}));
}

// A balloon given back has all its layer objects and the template's look again; the coloured pieces
// lose their colour.
TEST_F(BalloonsTest, APooledPieceComesBackWithItsLayerObjectsAndNoColour) {
    // One layer for the balloon and Yellow for the box differ from the values expected after Kill,
    // so a reset that did nothing would show.
    Json level = Place(Place(Level(kRedFour), "Balloon", 2, 0, 1), "ColorBalloon", 5, 2, -1, "Red");
    EnterBoard(Place(level, "ColorBox", 0, 3, 3, "Yellow"));
    auto* balloon = Get<BalloonChip>(2, 0);
    auto* colourBalloon = Get<ColorBalloon>(5, 2);
    auto* box = Get<ColorBox>(0, 3);
    ASSERT_TRUE(balloon && colourBalloon && box);
    EXPECT_FALSE(balloon->HasLayerObject(2));
    // The pointers are read again after Kill, so the test relies on Kill keeping the objects
    // alive.
    balloon->Kill();
    colourBalloon->Kill();
    box->Kill();
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(balloon->HasLayerObject(i)) << i;
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(balloon->layerObjects[i]->ActiveSelf()) << "the template's look";
    EXPECT_EQ(balloon->layer(), 0);
    EXPECT_EQ(colourBalloon->color(), ItemColor::Unknown);
    // Unlike the colour balloon, a box given back reports Blue, not Unknown.
    EXPECT_EQ(box->boxColor(), ItemColor::Blue);
    EXPECT_EQ(box->layer(), 0);
}

// A parameter the pieces can't take refuses the level, naming file and cell.
class BalloonLevelCheckTest : public testsupport::EngineTest {};

TEST_F(BalloonLevelCheckTest, ABadParameterRefusesTheLevelNamingFileAndCell) {
    auto level = [](const std::string& name, int id, const std::string& type, const std::string& params) {
        // The x in the raw string delimiters is needed: the text contains a bracket followed by a
        // quote, as in "(1, 0)", which would end a plain raw string too soon.
        return R"x({"colorCount": 4, "width": 3, "height": 2, "slots": [{"position": "(1, 0)", "content": [
          {"name": ")x" + name + R"x(", "elementId": )x" + std::to_string(id) + R"x(, "type": ")x" + type +
               R"x(", "parameters": [)x" + params + "]}]}]}";
    };
    auto param = [](const std::string& name, int value, const std::string& colour = "Unknown") {
        return R"x({"name": ")x" + name + R"x(", "Float": )x" + std::to_string(value) + R"x(, "ItemColor": ")x" +
               colour + R"x(", "Coordinate": "(0, 0)"})x";
    };
    // The limits differ by piece: a balloon's layer 0 loads as one layer, while a box's 0 has a
    // message of its own. Orange fails against the colorCount of 4 written above.
    const std::vector<piecetest::LevelCheckCase> cases = {
        {level("Balloon", 22, "Chip", param("layer", 4)), "Balloon \"layer\" is 4: it has at most 3 layers"},
        {level("ColorBalloon", 26, "Chip", param("color", 0, "Orange")),
         "ColorBalloon \"color\" is Orange: not one of the level's 4 colours"},
        {level("ColorBalloon", 26, "Chip", ""), "ColorBalloon has no \"color\""},
        {level("ColorBox", 28, "Block", param("layer", 0) + "," + param("color", 0, "Red")), "ColorBox \"layer\" is 0"},
        {level("ColorBox", 28, "Block", param("layer", 2) + "," + param("color", 0, "Universal")),
         "ColorBox \"color\" is Universal"},
        {level("Balloon", 22, "Chip", param("layer", 0)), ""},
        {level("ColorBalloon", 26, "Chip", param("color", 0, "Unknown")), ""},
        {level("ColorBox", 28, "Block", param("layer", 3) + "," + param("color", 0, "Yellow")), ""},
    };
    piecetest::ExpectLevelChecks(*log_, cases, "LevelItem_78");
}

}  // namespace
}  // namespace playtest
