/*
 * Tests two crates that fill a 2 x 2 square: one with a bottle per level colour, one with several
 * bottles of a single colour. A test builds level JSON with Board and WithCrate, enters it, then
 * acts through Match, which announces a neighbouring chip as destroyed, or through a direct cell
 * hit, and checks layers, visible bottles and recorded destructions. RunReactions plays the end of
 * a move: it clears the marks that limit what one move can take. The crate's owner cell is (2, 3),
 * its top left. The last test checks which crate records the level parser refuses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/Content.h"
#include "board/LevelDesignParser.h"
#include "board/LevelParameter.h"
#include "board/Project.h"
#include "board/SimpleChip.h"
#include "board/SlotContent.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "level/CollectionGoal.h"
#include "level/Reaction.h"
#include "pieces/BlockerFixture.h"
#include "pieces/SodaBottles.h"

namespace playtest {
namespace {

using namespace Vexmor::GameCore;

// 6 x 6, rows from the top; no group of three anywhere. The crates own (2, 3) and cover (2, 3)-(3, 2).
const std::vector<std::string> kRows = {"GYGYGY", "YGYGYG", "GYGYGY", "YGYGYG", "GYGYGY", "YGYGYG"};

std::string Joined(const engine::LogCapture& log) {
    std::string out;
    for (const std::string& line : log.Texts()) out += line + "\n";
    return out;
}

// The returned reference points into the level, so assigning to it edits that level. The position
// is matched as text, "(2, 3)" with the space, and an absent cell throws instead of being added.
Json& Cell(Json& level, int x, int y) {
    for (auto& slot : level["slots"])
        if (slot["position"] == "(" + std::to_string(x) + ", " + std::to_string(y) + ")") return slot;
    throw std::runtime_error("no cell");
}

// The coloured crate, or with a colour the same-colour crate of `bottles` bottles.
Json WithCrate(Json level, const std::string& colour = "", int bottles = 0) {
    // The level is taken by value, so the caller's copy stays as it was. An empty colour picks the
    // coloured crate, which carries no parameters; any other gives the same-colour crate its
    // colour and bottle count.
    Json record = {{"name", colour.empty() ? "SodaBottle" : "SodaBottleSameColor"},
                   {"elementId", colour.empty() ? 32 : 53},
                   {"type", "Block"},
                   {"modifier", ""},
                   {"layer", 1},
                   {"parameters", Json::array()}};
    if (!colour.empty())
        record["parameters"] = Json::array({LevelParam("color", 0, colour), LevelParam("layer", bottles)});
    // Replaces whatever the cell held, so a second call swaps the crate for another instead of
    // stacking them.
    Cell(level, 2, 3)["content"] = Json::array({record});
    // Clears (3, 3), (2, 2) and (3, 2), the other cells under the crate, because a crate is
    // refused when a cell it covers holds something.
    for (auto [dx, dy] : {std::pair{1, 0}, {0, -1}, {1, -1}}) Cell(level, 2 + dx, 3 + dy)["content"] = Json::array();
    return level;
}

Json Board(int colours = 4, int goalId = 32, int count = 4) {
    return FixedLevel(kRows, colours, 30,
                      Json::array({{{"prefabName", "CollectionGoal"},
                                    {"goalId", goalId},
                                    {"parameters", Json::array({LevelParam("count", count)})}}}));
}

class SodaBottlesTest : public BlockerTest {
protected:
    ISlotContent* Crate() { return Get<ISlotContent>(2, 3); }
    // A crate raises one destruction per bottle under its own name, so this is a number of
    // bottles, not of crates.
    int BottlesCounted(const std::string& name) const {
        return static_cast<int>(std::count_if(destroyed.begin(), destroyed.end(), [&](const Destroyed& d) { return d.name == name; }));
    }
    // The chip of the cell, painted and announced as matched, as a tap would; it stays in place.
    void Match(int x, int y, ItemColor colour, HitReason reason = HitReason::Matching) {
        auto* chip = dynamic_cast<SimpleChip*>(At(x, y)->chip());
        ASSERT_NE(chip, nullptr) << x << "," << y;
        // Colour and reason are set before the event because its listeners read them during the
        // call. The reason is put back afterwards, since the chip stays on the board and may be
        // used again.
        ISlotContent::Repaint(chip, colour);
        chip->hitReason = reason;
        Project::onSlotContentPrepareToDestroy.Invoke(chip);
        chip->hitReason = HitReason::Unknown;
    }
    // The reactions of a move that spent one.
    static void RunReactions() {
        for (const auto& reaction : Reaction::GetReactions())
            for (engine::Routine routine = reaction->React(); routine.MoveNext();) {
            }
    }
    // The index of a layer object is the number of its colour, so the result follows colour order
    // and leaves out bottles that are missing or switched off.
    static std::vector<ItemColor> Shown(const SodaBottle* crate) {
        std::vector<ItemColor> out;
        for (size_t i = 0; i < crate->layerObjects.size(); ++i)
            if (crate->layerObjects[i] && crate->layerObjects[i]->ActiveSelf()) out.push_back(static_cast<ItemColor>(i));
        return out;
    }
};

TEST_F(SodaBottlesTest, ACrateShowsABottleOfEachLevelColourLaidOutForTheirCount) {
    struct Case {
        int colours;
        std::vector<float> xs;
        float scale;
    };
    // xs lists the bottles by colour, not from left to right: with four colours the fourth, at
    // -0.476, stands leftmost. More colours squeeze the width, 1 to 0.86 to 0.72, while the height
    // stays 1.
    const Case cases[] = {
        {4, {-0.153f, 0.177f, 0.494f, -0.476f}, 1.f},
        {5, {0.016f, -0.254f, 0.284f, -0.52f, 0.544f}, 0.86f},
        {6, {0.134f, -0.096f, 0.357f, -0.32f, 0.566f, -0.543f}, 0.72f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colours);
        TearDown();
        SetUp();
        EnterBoard(WithCrate(Board(c.colours)));
        auto* crate = dynamic_cast<SodaBottle*>(Crate());
        ASSERT_NE(crate, nullptr);
        EXPECT_EQ(crate->layer(), c.colours);
        // The crate has six bottle objects whatever the level; layer() counts just those in use.
        EXPECT_EQ(crate->GetLayerCount(), 6);
        std::vector<ItemColor> first(ItemColorUtils::physiscalColors.begin(),
                                     ItemColorUtils::physiscalColors.begin() + c.colours);
        EXPECT_EQ(Shown(crate), first);
        EXPECT_EQ(crate->layerColors, first);
        for (size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_NEAR(crate->layerObjects[i]->LocalPosition().x, c.xs[i], 1e-5) << i;
            EXPECT_NEAR(crate->layerObjects[i]->LocalScale().x, c.scale, 1e-5) << i;
            EXPECT_NEAR(crate->layerObjects[i]->LocalScale().y, 1.f, 1e-5) << i;
        }
        // The covered cells point to the owner cell and report the same crate as their block, so a
        // hit on one of them can reach it.
        for (auto [x, y] : {std::pair{3, 3}, {2, 2}, {3, 2}}) {
            EXPECT_EQ(At(x, y)->Owner(), At(2, 3));
            EXPECT_EQ(At(x, y)->block(), crate);
        }
        const float step = Project::main()->slot_offset;
        EXPECT_NEAR(crate->GetNode()->LocalPosition().x, step * 0.5f, 1e-5);
        EXPECT_NEAR(crate->GetNode()->LocalPosition().y, -step * 0.5f, 1e-5);
    }
}

TEST_F(SodaBottlesTest, ASameColourCrateMakesItsBottlesAndTheFirstMadeGoesFirst) {
    EnterBoard(WithCrate(Board(4, 53, 3), "Green", 3));
    auto* crate = dynamic_cast<SodaBottleSameColor*>(Crate());
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->color, ItemColor::Green);
    EXPECT_EQ(crate->layer(), 3);
    ASSERT_EQ(crate->GetLayerCount(), 3);
    const std::vector<float> xs = {-0.153f, 0.177f, 0.494f};
    for (size_t i = 0; i < 3; ++i) {
        engine::Node* bottle = crate->bottles[i].Get();
        ASSERT_NE(bottle, nullptr);
        EXPECT_EQ(bottle->Parent(), crate->bottleRoot.Get());
        EXPECT_TRUE(bottle->ActiveInHierarchy());
        EXPECT_NEAR(bottle->LocalPosition().x, xs[i], 1e-5);
    }
    // Fetched before the match because the list shifts: the front bottle goes and the former
    // second becomes the first.
    engine::Node* second = crate->bottles[1].Get();
    Match(1, 3, ItemColor::Green);
    EXPECT_EQ(crate->layer(), 2);
    ASSERT_EQ(crate->bottles.size(), 2u);
    EXPECT_EQ(crate->bottles.front().Get(), second);
    // The green crate is asked with red and still gives the plain name; the same-colour crate adds
    // no colour to it.
    EXPECT_EQ(crate->GetGoalIconName("soda_bottle", ItemColor::Red), "soda_bottle");
}

// Matched chips announced in order, each with the crate's layers and full colours after it.
TEST_F(SodaBottlesTest, MatchesEmptyAtMostOneFullBottleOfTheirColourPerMove) {
    EnterBoard(WithCrate(Board()));
    auto* crate = dynamic_cast<SodaBottle*>(Crate());
    ASSERT_NE(crate, nullptr);
    using C = ItemColor;
    struct Case {
        const char* what;
        int x, y;
        ItemColor colour;
        HitReason reason;
        bool newMove;
        int layers;
        std::vector<ItemColor> full;
    };
    // The crate fills x 2 to 3 and y 2 to 3. The first green takes 4 to 3 and uses up the move, so
    // red in that move does nothing. In the next move a green finds its bottle empty and leaves
    // the move unused, so the red after it still counts, 3 to 2. Neither a diagonal neighbour nor
    // a chip lost to an explosion counts or uses up the move, so the later yellow makes it 1. The
    // last blue gives 0 layers while its colour is still listed.
    const Case cases[] = {
        {"green left of the owner", 1, 3, C::Green, HitReason::Matching, false, 3, {C::Red, C::Blue, C::Yellow}},
        {"green beside another cell, same move", 4, 2, C::Green, HitReason::Matching, false, 3, {C::Red, C::Blue, C::Yellow}},
        {"red below, same move", 2, 1, C::Red, HitReason::Matching, false, 3, {C::Red, C::Blue, C::Yellow}},
        {"green again, next move: its bottle is empty", 2, 4, C::Green, HitReason::Matching, true, 3, {C::Red, C::Blue, C::Yellow}},
        {"red in the same move still counts", 3, 4, C::Red, HitReason::Matching, false, 2, {C::Blue, C::Yellow}},
        {"a diagonal yellow", 1, 4, C::Yellow, HitReason::Matching, true, 2, {C::Blue, C::Yellow}},
        {"a yellow taken by an explosion", 1, 2, C::Yellow, HitReason::BombExplosion, false, 2, {C::Blue, C::Yellow}},
        {"yellow right of a colonised cell", 4, 3, C::Yellow, HitReason::Matching, false, 1, {C::Blue}},
        // The destroy routine empties the last bottle, a frame on.
        {"the last bottle", 3, 1, C::Blue, HitReason::Matching, true, 0, {C::Blue}},
    };
    std::vector<std::string> icons;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.newMove) RunReactions();
        Match(c.x, c.y, c.colour, c.reason);
        EXPECT_EQ(crate->layer(), c.layers);
        EXPECT_EQ(crate->layerColors, c.full);
        // Adds one icon per emptied bottle: with none stored it waits for fewer than 4 layers,
        // with one for fewer than 3. Unknown is passed, so the colour in the name comes from the
        // crate, which remembers the bottle emptied last.
        if (c.layers < 4 - static_cast<int>(icons.size())) icons.push_back(crate->GetGoalIconName("soda_bottle", C::Unknown));
    }
    EXPECT_EQ(icons, (std::vector<std::string>{"soda_bottlegreen", "soda_bottlered", "soda_bottleyellow", "soda_bottleblue"}));
    EXPECT_EQ(BottlesCounted("SodaBottle"), 4) << "one prepare-to-destroy per bottle";
    // After 30 steps the last bottle is empty but the crate still stands; 40 more take it past the
    // wait, and the four cells own themselves again.
    Step(30);
    EXPECT_EQ(Crate(), crate) << "it waits 0.8 s";
    EXPECT_TRUE(crate->layerColors.empty());
    EXPECT_TRUE(Shown(crate).empty());
    Step(40);
    EXPECT_EQ(Crate(), nullptr);
    for (auto [x, y] : {std::pair{2, 3}, {3, 3}, {2, 2}, {3, 2}}) EXPECT_EQ(At(x, y)->Owner(), At(x, y));
}

// Hits in the order they come, for both crates: what the cell hit returns and the layers left.
TEST_F(SodaBottlesTest, ASourceTakesOneBottlePerMoveAndOtherReasonsNone) {
    for (const std::string colour : {"", "Red"}) {
        SCOPED_TRACE(colour.empty() ? "coloured crate" : "same-colour crate");
        TearDown();
        SetUp();
        EnterBoard(WithCrate(Board(4, colour.empty() ? 32 : 53, 4), colour, 4));
        ISlotContent* crate = Crate();
        ASSERT_NE(crate, nullptr);
        // Two chips from opposite corners serve as distinct sources of a hit, whatever their names
        // say.
        ILiveContent* rocket = At(0, 0)->chip();
        ILiveContent* booster = At(5, 5)->chip();
        struct Case {
            int x, y;
            HitReason reason;
            ILiveContent* from;
            bool newMove;
            int returned;
            int layers;
        };
        // The first five reasons take nothing although they come with a source. Then the rocket
        // takes 4 to 3 and is spent for the move, even on another cell; the booster is a new
        // source and takes 3 to 2; Unknown without a source acts as a match and takes 2 to 1, once
        // per move. A hit returns 0 when it takes nothing, 1 for a bottle and 3 for the last one.
        const Case cases[] = {
            {2, 3, HitReason::Matching, rocket, false, 0, 4},
            {3, 2, HitReason::Reaction, rocket, false, 0, 4},
            {2, 2, HitReason::Replace, rocket, false, 0, 4},
            {3, 3, HitReason::LightGroup, rocket, false, 0, 4},
            {2, 3, HitReason::Unknown, rocket, false, 0, 4},
            {2, 2, HitReason::BombExplosion, rocket, false, 1, 3},
            {3, 3, HitReason::BombExplosion, rocket, false, 0, 3},  // the same rocket on another cell
            {3, 2, HitReason::Booster, booster, false, 1, 2},
            {2, 3, HitReason::Unknown, nullptr, false, 1, 1},       // a match beside it, same move
            {3, 2, HitReason::Unknown, nullptr, false, 0, 1},
            {3, 3, HitReason::BombExplosion, rocket, true, 3, 0},   // next move: the rocket counts again
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(&c - cases));
            if (c.newMove) RunReactions();
            EXPECT_EQ(At(c.x, c.y)->Hit(c.reason, c.from), c.returned);
            EXPECT_EQ(crate->layered()->layer(), c.layers);
        }
        EXPECT_EQ(BottlesCounted(crate->GetNode()->Name()), 4);
        auto* goal = dynamic_cast<CollectionGoal*>(Session()->goals.front().Get());
        ASSERT_NE(goal, nullptr);
        EXPECT_TRUE(goal->IsComplete());
    }
}

// A tapped vertical rocket runs over two cells of the crate: one bottle. The reaction step after the
// move clears the marks.
TEST_F(SodaBottlesTest, ARocketLineOverTwoCellsEmptiesOneBottle) {
    EnterBoard(WithPieces(WithCrate(Board()), {{"HorVGrayBomb", 2, 0}}));
    auto* crate = dynamic_cast<SodaBottle*>(Crate());
    ASSERT_NE(crate, nullptr);
    // The line up column 2 crosses (2, 2) and (2, 3), both crate cells, with a single source, so
    // the crate goes from 4 to 3 and not to 2.
    ASSERT_TRUE(TapAndSettle(2, 0));
    ASSERT_EQ(Crate(), crate);
    EXPECT_EQ(crate->layer(), 3);
    EXPECT_EQ(crate->layerColors.size(), 3u);
    EXPECT_EQ(Shown(crate).size(), 3u);
    EXPECT_FALSE(crate->isHit);
    EXPECT_TRUE(crate->privBombs.empty());
    EXPECT_EQ(BottlesCounted("SodaBottle"), 1);
}

// The mend: a colour the crate has no bottle for makes no bottle and says so; the crate counts the
// bottles it made.
TEST_F(SodaBottlesTest, AColourWithoutABottleTemplateMakesNoBottle) {
    struct Case {
        ItemColor colour;
        bool dropTemplate;
        int layers;
    };
    // Unknown has no template to begin with, and blue has lost its own in the second case; neither
    // yields a bottle, so the requested 2 layers become 0. With its template in place blue gives
    // 2.
    const Case cases[] = {{ItemColor::Unknown, false, 0}, {ItemColor::Blue, true, 0}, {ItemColor::Blue, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.colour));
        auto* crate = Content::Emit<SodaBottleSameColor>("SodaBottleSameColor", Content::ContentType::Feature);
        ASSERT_NE(crate, nullptr);
        ASSERT_EQ(crate->bottleTemplates.size(), 6u);
        auto kept = crate->bottleTemplates;
        if (c.dropTemplate) crate->bottleTemplates.erase(c.colour);
        ::SlotContent record("SodaBottleSameColor", 53, ::SlotContent::Type::Block);
        FindOrAddParameter(record.parameters, "color").ItemColor = c.colour;
        FindOrAddParameter(record.parameters, "layer").Int(2);
        log_->Clear();
        crate->OnSetupByContentInfo(nullptr, record);
        EXPECT_EQ(crate->layer(), c.layers);
        EXPECT_EQ(crate->GetLayerCount(), c.layers);
        EXPECT_EQ(log_->ContainsSubstring("no bottle template"), c.layers == 0);
        // A killed crate may be handed out again by Emit, so the templates are restored before
        // Kill; otherwise a later crate could come back with five.
        crate->bottleTemplates = kept;
        crate->Kill();
    }
}

// A crate given back is fresh: no marks, no colour, the template's look, no bottles of its last life.
TEST_F(SodaBottlesTest, AKilledCrateComesBackClean) {
    EnterBoard(WithCrate(WithCrate(Board()), "Red", 3));
    auto* sameColour = dynamic_cast<SodaBottleSameColor*>(Crate());
    ASSERT_NE(sameColour, nullptr);
    Match(1, 3, ItemColor::Red);
    std::vector<engine::Ref<engine::Node>> old = sameColour->bottles;
    ASSERT_EQ(old.size(), 2u);
    sameColour->Kill();
    EXPECT_TRUE(sameColour->bottles.empty());
    // A bottle passes when its handle is already empty or its node is marked for destruction, so
    // the check doesn't depend on when nodes are freed.
    for (const auto& bottle : old) EXPECT_TRUE(!bottle || bottle->IsDestroying()) << "the old bottles go";
    EXPECT_FALSE(sameColour->isHit);
    EXPECT_EQ(sameColour->color, ItemColor::Unknown);
    EXPECT_EQ(sameColour->layer(), 0);
    EXPECT_EQ(sameColour->bottleTemplates.size(), 6u) << "the templates stay";

    auto* crate = Content::Emit<SodaBottle>("SodaBottle", Content::ContentType::Feature);
    ASSERT_NE(crate, nullptr);
    const std::vector<ItemColor> look = Shown(crate);
    // Disturbs what a life can leave behind: two bottle objects, the hit mark, the list of sources
    // and the colour. The last object is flipped, not set, so it differs from the template's look
    // whatever that is.
    crate->layerObjects[0]->SetActive(false);
    crate->layerObjects[5]->SetActive(!crate->layerObjects[5]->ActiveSelf());
    crate->isHit = true;
    crate->privBombs.emplace_back(crate);
    crate->setDestoryContentColor(ItemColor::Green);
    crate->Kill();
    EXPECT_FALSE(crate->isHit);
    EXPECT_TRUE(crate->privBombs.empty());
    EXPECT_EQ(crate->destoryContentColor(), ItemColor::Unknown);
    EXPECT_EQ(Shown(crate), look);
}

// A crate record the board can't take refuses the level, naming file and cell.
class SodaLevelCheckTest : public testsupport::EngineTest {};

TEST_F(SodaLevelCheckTest, ABadCrateRefusesTheLevelNamingFileAndCell) {
    auto record = [](const std::string& name, int id, const std::string& params) {
        return R"x({"name": ")x" + name + R"x(", "elementId": )x" + std::to_string(id) +
               R"x(, "type": "Block", "parameters": [)x" + params + "]}";
    };
    auto param = [](const std::string& name, int value, const std::string& colour = "Unknown") {
        return R"x({"name": ")x" + name + R"x(", "Float": )x" + std::to_string(value) + R"x(, "ItemColor": ")x" +
               colour + R"x(", "Coordinate": "(0, 0)"})x";
    };
    // A 3 x 2 board; the crate at (0, 1) covers (0, 1)-(1, 0). `extra` goes into cell (1, 0).
    auto level = [](const std::string& crate, int width, const std::string& extra) {
        std::string slots = R"x([{"position": "(0, 1)", "content": [)x" + crate + "]}";
        for (const char* at : {"(1, 1)", "(0, 0)", "(1, 0)", "(2, 0)", "(2, 1)"}) {
            if (width < 3 && std::string(at).find("(2") == 0) continue;
            if (width < 2 && std::string(at).find("(1") == 0) continue;
            const bool withExtra = std::string(at) == "(1, 0)" && !extra.empty();
            slots += std::string(R"x(, {"position": ")x") + at + R"x(", "content": [)x" + (withExtra ? extra : "") + "]}";
        }
        return R"x({"colorCount": 4, "width": 3, "height": 2, "slots": )x" + slots + "]}";
    };
    const std::string good = param("color", 0, "Yellow") + "," + param("layer", 3);
    const std::string chip = R"x({"name": "SimpleChip", "elementId": 21, "type": "Chip", "parameters": []})x";
    struct Case {
        std::string text;
        std::string problem;  // empty: accepted
    };
    // The level has four colours, so purple is refused; a missing colour reads as Unknown. Bottle
    // counts 0 and 7 lie just outside 1 to 6. With a width of 1 the right half of the square
    // doesn't exist, and (1, 1) is the cell named.
    const Case cases[] = {
        {level(record("SodaBottleSameColor", 53, good), 3, ""), ""},
        {level(record("SodaBottle", 32, ""), 3, ""), ""},
        {level(record("SodaBottleSameColor", 53, param("color", 0, "Purple") + "," + param("layer", 3)), 3, ""),
         "SodaBottleSameColor \"color\" is Purple: not one of the level's 4 colours"},
        {level(record("SodaBottleSameColor", 53, param("layer", 3)), 3, ""),
         "SodaBottleSameColor \"color\" is Unknown"},
        {level(record("SodaBottleSameColor", 53, param("color", 0, "Red") + "," + param("layer", 0)), 3, ""),
         "SodaBottleSameColor \"layer\" is 0: it holds 1 to 6 bottles"},
        {level(record("SodaBottleSameColor", 53, param("color", 0, "Red") + "," + param("layer", 7)), 3, ""),
         "SodaBottleSameColor \"layer\" is 7"},
        {level(record("SodaBottle", 32, ""), 1, ""), "SodaBottle covers the 2x2 square down and right of its cell, but (1, 1)"},
        {level(record("SodaBottleSameColor", 53, good), 3, chip), "SodaBottleSameColor covers (1, 0), which must be empty but holds SimpleChip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log_->Clear();
        auto design = LevelDesignParser::Read(c.text, "LevelItem_31");
        if (c.problem.empty()) {
            EXPECT_NE(design, nullptr) << Joined(*log_);
            continue;
        }
        EXPECT_EQ(design, nullptr);
        EXPECT_TRUE(log_->ContainsSubstring("LevelItem_31: slots[0].content[0]: cell (0, 1): ")) << Joined(*log_);
        EXPECT_TRUE(log_->ContainsSubstring(c.problem)) << Joined(*log_);
    }
}

}  // namespace
}  // namespace playtest
