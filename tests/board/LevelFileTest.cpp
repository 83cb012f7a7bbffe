/*
 * Pins down the level file format: what is read, refused and defaulted, how records are written,
 * and what copies share with their source. Most reading tests build a small valid level as JSON,
 * change one spot, turn it into text and pass it to LevelDesignParser::Read, which gives a design
 * or null with a logged error. The fixture captures the log, so the exact error line can be
 * checked along with the result. Further tests compare records with their literal text, run
 * parameters through their XML form and hold the known element ids against the exported tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board/DiscolorElementExtension.h"
#include "board/ElementKinds.h"
#include "board/IGeneratorGroup.h"
#include "board/ItemColor.h"
#include "board/LevelDesign.h"
#include "board/LevelDesignParser.h"
#include "board/LevelFileError.h"
#include "board/SlotExtension.h"
#include "board/int2.h"
#include "engine/Log.h"
#include "tables/TableMatchElementId.h"

using Vexmor::GameCore::int2;
using Vexmor::GameCore::ItemColor;
using Json = nlohmann::ordered_json;

namespace {

// Binary mode keeps the bytes unchanged for comparison. A missing file gives an empty text, so
// callers that need the file have to check for that.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string DataFile(const std::string& name) {
    return ReadText(std::string(CHIPFALL_SOURCE_DIR) + "/tests/level/data/" + name + ".json");
}

// A parameter as an author writes it.
Json Param(const std::string& name, double value = 0, const std::string& color = "Unknown") {
    // The required fields are all present, so a test can erase a single one and be sure which gap
    // caused the refusal.
    return {{"name", name}, {"Float", value}, {"ItemColor", color}, {"Coordinate", "(0, 0)"}, {"Text", ""}, {"Direction", 1}};
}

// There is no "modifier" on purpose of being optional: such a record reads with the modifier
// unset.
Json Chip() { return {{"name", "SimpleChip"}, {"elementId", 21}, {"type", "Chip"}, {"layer", 1}, {"parameters", Json::array()}}; }

Json Generator(int index = 0) {
    // The index parameter points into the level's generatorGroups. The base level has one group,
    // so 0 is the single valid value there.
    return {{"name", "Generator"}, {"elementId", 40}, {"type", "Modifier"}, {"layer", 1},
            {"parameters", Json::array({Param("generatorGroupsIndex", index)})}};
}

// A small valid level: 3 x 3, two generators, a hole at (1, 1).
Json BaseLevel() {
    Json slots = Json::array();
    // The order matters because the error cases address cells by index: slots[0] is (0, 2),
    // slots[1] is (1, 2), slots[3] is (0, 1) and slots[4] is (2, 1).
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}, {0, 1}, {2, 1}, {0, 0}, {1, 0}, {2, 0}}) {
        Json content = Json::array({Chip()});
        // The generator follows the chip, so it is content[1] of its cell. Columns 0 and 2 have
        // one each and column 1 has none.
        if (y == 2 && x != 1) content.push_back(Generator());
        slots.push_back({{"position", "(" + std::to_string(x) + ", " + std::to_string(y) + ")"}, {"content", content}});
    }
    // The keys and values of a generator group are texts that contain arrays, not arrays
    // themselves. The keys name the three colours that colorCount allows, each with weight 10, so
    // no colour is added or cut off when the level is read.
    return {
        {"ID", 7},
        {"number", 7},
        {"colorCount", 3},
        {"movesCount", 15},
        {"width", 3},
        {"height", 3},
        {"elementGroups", Json::array({{{"id", 0},
                                        {"number", 0},
                                        {"elements", Json::array({{{"thisType", "EleInnerWeightGroup"},
                                                                   {"ExtWeight", 1},
                                                                   {"elementId", 22}}})}}})},
        {"generatorGroups",
         Json::array({{{"id", 0}, {"number", 0}, {"keys", "[0,1,2]"}, {"values", "[10,10,10]"}, {"ExtGroupType", ""}}})},
        {"goals", Json::array({{{"prefabName", "ColorCollectionGoal"},
                                {"goalId", 21},
                                {"parameters", Json::array({Param("count_0", 5, "Red")})}}})},
        {"slots", slots},
    };
}

class LevelFileTest : public ::testing::Test {
protected:
    // Many tests provoke errors on purpose, so console output is switched off while the capture
    // still records the entries.
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        log_ = std::make_unique<engine::LogCapture>();
    }
    void TearDown() override {
        // The capture ends before the console comes back. The console switch is global, so leaving
        // it off would silence the tests that run afterwards.
        log_.reset();
        engine::Log::SetConsoleEnabled(true);
    }

    std::unique_ptr<engine::LogCapture> log_;
};

}  // namespace

// ---- the shipped test levels ----

TEST_F(LevelFileTest, EveryTestLevelRoundTripsByteForByte) {
    for (const char* name : {"LevelItem_101", "LevelItem_102", "LevelItem_103", "LevelItem_201", "LevelItem_202"}) {
        std::string text = DataFile(name);
        // An unreadable file arrives as an empty text; stopping here keeps it from looking like a
        // parser fault.
        ASSERT_FALSE(text.empty()) << name;
        auto design = LevelDesignParser::Read(text, name);
        ASSERT_NE(design, nullptr) << name << ": " << ::testing::PrintToString(log_->Texts());
        EXPECT_EQ(design->combineJsonData(), text) << name;
        // The clone is written too, so a field that Clone forgets to copy shows up as a difference
        // in the text.
        EXPECT_EQ(design->Clone()->combineJsonData(), text) << name << ": a clone writes the same file";
    }
    // Valid levels must load without a single log entry, warnings included.
    EXPECT_TRUE(log_->Entries().empty());
}

TEST_F(LevelFileTest, TestLevelsHoldTheirShapes) {
    auto full = LevelDesignParser::Read(DataFile("LevelItem_101"), "LevelItem_101");
    auto holes = LevelDesignParser::Read(DataFile("LevelItem_102"), "LevelItem_102");
    auto big = LevelDesignParser::Read(DataFile("LevelItem_103"), "LevelItem_103");
    ASSERT_TRUE(full && holes && big);

    auto generatorColumns = [](const LevelDesign& d) {
        std::vector<int> columns;
        for (const auto& s : d.slots)
            if (s->HasContent("Generator")) columns.push_back(s->position.x);
        // Sorted so that the check depends on which columns have generators and not on the order
        // of the records.
        std::sort(columns.begin(), columns.end());
        return columns;
    };
    EXPECT_EQ(full->slots.size(), 25u);
    EXPECT_EQ(generatorColumns(*full), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(full->goals[0]->operator[]("count_1").ItemColor, ItemColor::Blue);

    // A hole is a cell without a record: of 7 * 6 = 42 cells 8 are missing, which leaves 34 slots.
    EXPECT_EQ(holes->slots.size(), 7u * 6u - 8u);
    EXPECT_EQ(generatorColumns(*holes), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(holes->rocketHorizontalProbability, 0.25f);
    EXPECT_EQ(holes->path, "World_1");
    ASSERT_EQ(holes->generatorGroups.size(), 2u);
    // The cast shows that the type name in the file picked the derived class; the weight could not
    // be read through a wrong one.
    auto* extra = dynamic_cast<EleInnerWeightGroup*>(holes->generatorGroups[1]->ExtGroup.get());
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->ExtWeight(), 5);
    ASSERT_EQ(holes->elementGroups[0]->elements.size(), 3u);
    auto* layered = dynamic_cast<EleLayerWeightGroup*>(holes->elementGroups[0]->elements[2].get());
    ASSERT_NE(layered, nullptr);
    EXPECT_EQ(layered->CloseWeight(), 3);
    EXPECT_TRUE(holes->elementGroups[1]->elements.empty());
    auto caged = std::find_if(holes->slots.begin(), holes->slots.end(), [](auto& s) { return s->position == int2(5, 3); });
    // The search result is dereferenced next, so the record has to exist.
    ASSERT_NE(caged, holes->slots.end());
    EXPECT_NE((*caged)->cage(), nullptr);
    EXPECT_NE((*caged)->chip(), nullptr);

    // Unlike a hole, a covered cell does have a record, but with an empty content list. Code that
    // treats the two alike would open holes under large pieces.
    std::set<std::pair<int, int>> emptyCells;
    for (const auto& s : big->slots)
        if (s->content.empty()) emptyCells.insert({s->position.x, s->position.y});
    EXPECT_EQ(emptyCells, (std::set<std::pair<int, int>>{{2, 6}, {1, 5}, {2, 5}, {4, 3}, {3, 2}, {4, 2}}))
        << "the cells a 2 x 2 content covers have no content of their own";
    const auto& changer = *std::find_if(big->slots.begin(), big->slots.end(), [](auto& s) { return s->position == int2(5, 1); });
    // A look-up creates a parameter that isn't there, with default values. The checks below
    // therefore compare against values that a fresh parameter would not have.
    const auto& ext = *changer->chip()->operator[]("ActiveRandomDiscolor").discolorExtension;
    EXPECT_TRUE(ext.activeDiscolorRandom);
    EXPECT_EQ(ext.randomList, (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(ext.discolorElementOfGroup->values, (std::vector<int>{5, 5}));
    const auto& twin = *std::find_if(big->slots.begin(), big->slots.end(), [](auto& s) { return s->position == int2(1, 6); });
    EXPECT_EQ(twin->chip()->modifier, "hand-placed \"twin\" \\ pair");
}

// ---- reading ----

TEST_F(LevelFileTest, AnEmptyObjectReadsWithTheReadersDefaults) {
    // This entry point reads without asking whether the level can be played, so an editor can open
    // unfinished designs. Missing numbers become 0, not the values that a new design starts with,
    // and a missing path stays unset instead of empty.
    auto d = LevelDesignParser::EditorLevelDesignParse("{}");
    EXPECT_EQ(d->width(), 0);
    EXPECT_EQ(d->height(), 0);
    EXPECT_EQ(d->fieldSize(), int2(0, 0));
    EXPECT_EQ(d->movesCount, 0);
    EXPECT_EQ(d->colorCount, 0);
    EXPECT_EQ(d->firstStarScore + d->secondStarScore + d->thirdStarScore, 0);
    EXPECT_EQ(d->rocketHorizontalProbability, 0.0f);
    EXPECT_EQ(d->path, std::nullopt);
    EXPECT_TRUE(d->goals.empty() && d->slots.empty() && d->generatorGroups.empty() && d->elementGroups.empty());
    EXPECT_EQ(d->generatorExtension.elementId, 0);
    EXPECT_EQ(d->generatorExtension.amount, 0);

    // Such a design can't be played: read for play it is refused like a missing file.
    EXPECT_EQ(LevelDesignParser::Read("{}", "LevelItem_9"), nullptr);
    EXPECT_EQ(log_->Texts(), std::vector<std::string>{"LevelItem_9: \"colorCount\" is 0: a level has one to six colours"});
}

TEST_F(LevelFileTest, ReadersTolerateWhatTheFormatAllows) {
    Json j = BaseLevel();
    j["slots"][0]["content"][0]["type"] = "3";  // a member's decimal value
    // The four parameters cover the forms of activeDiscolorRandom: no extension at all, a JSON
    // boolean, and the texts "False" and "True". The coordinate is found inside other text, as
    // int2::Parse allows.
    j["slots"][0]["content"][0]["parameters"] = Json::array(
        {{{"name", "direction"}, {"ItemColor", "Universal"}, {"Coordinate", "at (2,   -1)!"}},
         {{"name", "on"}, {"ItemColor", "Red"}, {"Coordinate", "(0, 0)"}, {"discolorExtension", {{"activeDiscolorRandom", true}}}},
         {{"name", "off"}, {"ItemColor", "Red"}, {"Coordinate", "(0, 0)"}, {"discolorExtension", {{"activeDiscolorRandom", "False"}}}},
         {{"name", "text"}, {"ItemColor", "Red"}, {"Coordinate", "(0, 0)"}, {"discolorExtension", {{"activeDiscolorRandom", "True"}}}}});
    // An empty type, an unknown one and the name of the base class are passed over without a log
    // entry, so the group keeps just its original element.
    j["elementGroups"][0]["elements"].push_back({{"thisType", ""}, {"elementId", 22}});
    j["elementGroups"][0]["elements"].push_back({{"thisType", "Balloon"}, {"elementId", 22}});
    j["elementGroups"][0]["elements"].push_back({{"thisType", "IGeneratorGroup"}, {"elementId", 22}});
    // For a generator group the base class name means that there is no extra entry, even though
    // one is supplied. A name that isn't known at all is an error instead.
    j["generatorGroups"][0]["ExtGroupType"] = "IGeneratorGroup";
    j["generatorGroups"][0]["ExtGroup"] = {{"elementId", 22}};
    // Colours that the keys leave out are added at the default weight. With three colours and key
    // 1 at weight 0, keys 0 and 2 come in at 10, which is why this group passes the check for a
    // weight above 0.
    j["generatorGroups"].push_back({{"keys", "[1]"}, {"values", "[0]"}});  // Red and Blue join at weight 10
    j["slots"][1]["content"][0].erase("layer");

    auto d = LevelDesignParser::Read(j.dump(), "LevelItem_7");
    ASSERT_NE(d, nullptr) << ::testing::PrintToString(log_->Texts());
    const auto& c = *d->slots[0]->content[0];
    EXPECT_EQ(c.type, SlotContent::Type::Block);
    EXPECT_EQ(c.modifier, std::nullopt);
    const auto& p = *c.parameters[0];
    EXPECT_EQ(p.Direction, 0) << "a parameter read without \"Direction\" has 0";
    EXPECT_EQ(p.ItemColor, ItemColor::Universal);
    EXPECT_EQ(p.Coordinate, int2(2, -1));
    EXPECT_EQ(p.Text, "");
    EXPECT_FALSE(p.discolorExtension->activeDiscolorRandom);
    EXPECT_TRUE(c.parameters[1]->discolorExtension->activeDiscolorRandom);
    EXPECT_FALSE(c.parameters[2]->discolorExtension->activeDiscolorRandom);
    EXPECT_TRUE(c.parameters[3]->discolorExtension->activeDiscolorRandom);
    EXPECT_EQ(d->slots[1]->content[0]->layer, 0) << "a missing layer reads 0, not the table's";
    EXPECT_EQ(d->elementGroups[0]->elements.size(), 1u) << "entries of no known kind are skipped";
    EXPECT_EQ(d->generatorGroups[0]->ExtGroup, nullptr) << "the base class gives no extra entry";
    EXPECT_TRUE(log_->Entries().empty());
}

TEST_F(LevelFileTest, BadFilesAreRefusedWithOneErrorLine) {
    struct Case {
        const char* what;
        // Changes a fresh copy of the valid level in place, so a row shows the effect of its own
        // change alone.
        std::function<void(Json&)> change;
        std::string error;
    };
    // These helpers return references into the document; returned by value, the edits would be
    // lost and the level would stay valid.
    auto content = [](Json& j) -> Json& { return j["slots"][0]["content"][0]; };
    auto goalParam = [](Json& j) -> Json& { return j["goals"][0]["parameters"][0]; };
    auto group = [](Json& j) -> Json& { return j["generatorGroups"][0]; };
    // The expected text begins with the path to the faulty record, so an author can find it. In
    // "the only weight cut off" key 3 lies beyond the level's three colours: its weight of 10 is
    // dropped, the three zeros remain and the group is refused. Key 7 is different, being no chip
    // colour at all.
    const Case cases[] = {
        // What the format itself refuses.
        {"no type", [&](Json& j) { content(j).erase("type"); }, "slots[0].content[0]: missing \"type\""},
        {"bad type", [&](Json& j) { content(j)["type"] = "Chipp"; }, "slots[0].content[0]: unknown \"type\" \"Chipp\""},
        {"type past the members", [&](Json& j) { content(j)["type"] = 7; }, "slots[0].content[0]: unknown \"type\" \"7\""},
        {"no colour", [&](Json& j) { goalParam(j).erase("ItemColor"); }, "goals[0].parameters[0]: missing \"ItemColor\""},
        {"bad colour", [&](Json& j) { goalParam(j)["ItemColor"] = "Pink"; }, "goals[0].parameters[0]: unknown \"ItemColor\" \"Pink\""},
        {"no coordinate", [&](Json& j) { goalParam(j).erase("Coordinate"); }, "goals[0].parameters[0]: missing \"Coordinate\""},
        {"bad position", [](Json& j) { j["slots"][1]["position"] = "(1 ,2)"; },
         "slots[1]: \"position\" \"(1 ,2)\" holds no coordinate (x, y)"},
        {"no position", [](Json& j) { j["slots"][1].erase("position"); }, "slots[1]: missing \"position\""},
        {"position past 32 bits", [](Json& j) { j["slots"][1]["position"] = "(1, 9999999999)"; },
         "slots[1]: \"position\" \"(1, 9999999999)\" is out of range"},
        {"no keys", [&](Json& j) { group(j).erase("keys"); }, "generatorGroups[0]: missing \"keys\""},
        {"values not an array", [&](Json& j) { group(j)["values"] = "10,10,10"; },
         "generatorGroups[0]: \"values\" must be a text holding a JSON array of whole numbers"},
        {"unknown extra entry", [&](Json& j) { group(j)["ExtGroupType"] = "Utils"; },
         "generatorGroups[0]: unknown \"ExtGroupType\" \"Utils\""},
        {"discolour group without keys", [&](Json& j) { goalParam(j)["discolorExtension"] = {{"discolorElementOfGroup", Json::object()}}; },
         "goals[0].parameters[0].discolorExtension.discolorElementOfGroup: missing \"keys\""},
        {"slots not an array", [](Json& j) { j["slots"] = 5; }, "\"slots\" is not an array"},
        {"number past 32 bits", [](Json& j) { j["width"] = 1e12; }, "\"width\" is out of range"},
        // What the board can't be built from.
        {"seven colours", [](Json& j) { j["colorCount"] = 7; }, "\"colorCount\" is 7: a level has one to six colours"},
        {"no colour count", [](Json& j) { j.erase("colorCount"); }, "\"colorCount\" is 0: a level has one to six colours"},
        {"no width", [](Json& j) { j.erase("width"); }, "\"width\" is 0: a board is 1 to 40 cells wide"},
        {"too tall", [](Json& j) { j["height"] = 41; }, "\"height\" is 41: a board is 1 to 40 cells tall"},
        {"all-zero weights", [&](Json& j) { group(j)["values"] = "[0,0,0]"; },
         "generatorGroups[0]: no colour of the level has a weight above 0"},
        {"the only weight cut off", [&](Json& j) { group(j)["keys"] = "[0,1,2,3]"; group(j)["values"] = "[0,0,0,10]"; },
         "generatorGroups[0]: no colour of the level has a weight above 0"},
        {"negative weight", [&](Json& j) { group(j)["values"] = "[10,-1,10]"; }, "generatorGroups[0]: weight -1 is below 0"},
        {"weights and keys apart", [&](Json& j) { group(j)["values"] = "[10,10]"; }, "generatorGroups[0]: 3 keys but 2 values"},
        {"no such colour", [&](Json& j) { group(j)["keys"] = "[0,1,7]"; }, "generatorGroups[0]: key 7 is not a chip colour"},
        {"zero-weight extra entry", [&](Json& j) {
             group(j)["ExtGroupType"] = "EleColorWeightGroup";
             group(j)["ExtGroup"] = {{"ExtWeight", 5}, {"keys", "[0]"}, {"values", "[0]"}};
             // With a single colour there is none left to join at weight 10, so the extra entry
             // stays at zero. The main group is cut to key 0 with weight 10 and passes, which
             // leaves ExtGroup as the one fault.
             j["colorCount"] = 1;
         },
         "generatorGroups[0].ExtGroup: no colour of the level has a weight above 0"},
        {"zero-weight entry", [](Json& j) {
             // The keys name all three colours of the level. If one were left out, it would join
             // at the default weight and the entry would be accepted.
             j["elementGroups"][0]["elements"][0] = {{"thisType", "EleColorWeightGroup"}, {"elementId", 26}, {"keys", "[0,1,2]"}, {"values", "[0,0,0]"}};
         },
         "elementGroups[0].elements[0]: no colour of the level has a weight above 0"},
        {"discolour group of zero weights", [&](Json& j) {
             // Here too the three keys cover the level's colours, so nothing is added that could
             // lift the total above 0.
             goalParam(j)["discolorExtension"] = {{"discolorElementOfGroup", {{"keys", "[0,1,2]"}, {"values", "[0,0,0]"}}}};
         },
         "goals[0].parameters[0].discolorExtension.discolorElementOfGroup: no colour of the level has a weight above 0"},
        {"unknown element", [&](Json& j) { content(j)["elementId"] = 999; }, "slots[0].content[0]: element 999 is not a known element"},
        {"unknown goal element", [](Json& j) { j["goals"][0]["goalId"] = 7; }, "goals[0]: element 7 is not a known element"},
        {"unknown entry element", [](Json& j) { j["elementGroups"][0]["elements"][0].erase("elementId"); },
         "elementGroups[0].elements[0]: element 0 is not a known element"},
        {"unknown extension element", [](Json& j) { j["generatorExtension"] = {{"elementId", 999}}; },
         "generatorExtension: element 999 is not a known element"},
        {"group index past the list", [](Json& j) { j["slots"][0]["content"][1]["parameters"][0]["Float"] = 1; },
         "slots[0].content[1]: \"generatorGroupsIndex\" is 1 but the level has 1 generator groups"},
        {"generator without groups", [](Json& j) {
             j["generatorGroups"] = Json::array();
             // Without the parameter the index counts as 0. That is still past the end of an empty
             // list, so a generator needs at least one group.
             j["slots"][0]["content"][1]["parameters"] = Json::array();
         },
         "slots[0].content[1]: \"generatorGroupsIndex\" is 0 but the level has 0 generator groups"},
        {"negative element group index", [&](Json& j) { content(j)["parameters"].push_back(Param("randomElementIndex", -1)); },
         "slots[0].content[0]: \"randomElementIndex\" is -1 but the level has 1 element groups"},
        {"element group cell without groups", [](Json& j) {
             j["elementGroups"] = Json::array();
             // The cell names no "randomElementIndex", which again counts as 0 and finds no group.
             j["slots"][3]["content"][0] = {{"name", "ElementGroup"}, {"elementId", 42}, {"type", "Modifier"}};
         },
         "slots[3].content[0]: \"randomElementIndex\" is 0 but the level has 0 element groups"},
        {"two generators in a column", [](Json& j) { j["slots"][3]["content"].push_back(Generator()); },
         "slots[3].content[1]: a second generator in column 0 (the first is in slots[0])"},
        {"cell outside the board", [](Json& j) { j["slots"][1]["position"] = "(3, 0)"; },
         "slots[1]: cell (3, 0) lies outside the 3 x 3 board"},
        {"cell named twice", [](Json& j) { j["slots"][4]["position"] = "(0, 2)"; },
         "slots[4]: cell (0, 2) already has a record (slots[0])"},
        {"template path", [&](Json& j) { content(j)["name"] = "../Main/MatchClick"; },
         "slots[0].content[0]: \"name\" \"../Main/MatchClick\" is not a plain template name"},
        {"no name", [&](Json& j) { content(j).erase("name"); }, "slots[0].content[0]: missing \"name\""},
        {"no goal template", [](Json& j) { j["goals"][0].erase("prefabName"); }, "goals[0]: missing \"prefabName\""},
        // Pieces placed where they can't stand.
        {"slime over a chip", [](Json& j) { j["slots"][0]["content"].push_back({{"name", "Slime"}, {"elementId", 23}, {"type", "Block"}}); },
         "slots[0].content[2]: the slime at (0, 2) fills its cell, which also holds the chip \"SimpleChip\""},
        {"discolour element starting colourless", [](Json& j) {
             // Universal can match real colours, but the element has to start with a chip colour
             // of its own.
             j["slots"][4]["content"][0] = {{"name", "DiscolorElement"}, {"elementId", 51}, {"type", "Chip"},
                                            {"parameters", Json::array({Param("ActiveRandomColor", 0, "Universal")})}};
         },
         "slots[4].content[0]: the discolour element at (2, 1): \"ActiveRandomColor\" Universal is not a chip colour"},
        {"discolour element as a blocker", [](Json& j) {
             // The element id alone isn't enough: the same element is refused when its record has
             // another type than Chip.
             j["slots"][4]["content"][0] = {{"name", "DiscolorElement"}, {"elementId", 51}, {"type", "Block"}};
         },
         "slots[4].content[0]: the discolour element at (2, 1) must be of type \"Chip\""},
    };
    for (const auto& c : cases) {
        Json j = BaseLevel();
        c.change(j);
        log_->Clear();
        EXPECT_EQ(LevelDesignParser::Read(j.dump(), "LevelItem_7"), nullptr) << c.what;
        // The whole list is compared, so a second message for the same fault, or a follow-up
        // error, would fail the case.
        EXPECT_EQ(log_->Texts(), std::vector<std::string>{"LevelItem_7: " + c.error}) << c.what;
        EXPECT_EQ(log_->Count(engine::LogLevel::Error), 1u) << c.what;
    }
}

TEST_F(LevelFileTest, ABadDiscolourListIsLoggedAndReadEmptyWhileTheLevelStillReads) {
    // The lists fail in different ways: not JSON, a fraction, an object instead of an array, and a
    // number past 32 bits. In the keys of a generator group a bad array refuses the level, but
    // here it costs only the list.
    for (const char* list : {"[0,x]", "[0,2.5]", "{\"a\":1}", "[9999999999]"}) {
        Json j = BaseLevel();
        Json ext = {{"activeDiscolorRandom", "False"}, {"randomListCount", 3}, {"randomList", list}};
        j["slots"][4]["content"][0]["parameters"] = Json::array({Param("ActiveRandomDiscolor")});
        j["slots"][4]["content"][0]["parameters"][0]["discolorExtension"] = ext;
        log_->Clear();
        auto d = LevelDesignParser::Read(j.dump(), "LevelItem_7");
        ASSERT_NE(d, nullptr) << list;
        const auto& read = *d->slots[4]->content[0]->parameters[0]->discolorExtension;
        EXPECT_TRUE(read.randomList.empty()) << list;
        // The count comes from its own field and stays 3 beside the empty list, so it must not be
        // used as the list's length.
        EXPECT_EQ(read.randomListCount, 3) << list;
        ASSERT_EQ(log_->Count(engine::LogLevel::Error), 1u) << list;
        const std::string line = log_->Texts().at(0);
        // Searching backwards from position 0 can match only at the start, which makes this a test
        // for the beginning of the line. The parser's own wording in the middle is left open.
        EXPECT_EQ(line.rfind("LevelItem_7: slots[4].content[0].parameters[0].discolorExtension: \"randomList\"", 0), 0u) << line;
        EXPECT_NE(line.find("read as an empty list"), std::string::npos) << line;
    }
}

TEST_F(LevelFileTest, TextsThatAreNoLevelAreRefusedWithOneErrorLine) {
    struct Case {
        std::string text;
        std::string error;
    };
    // Error positions count bytes from 1. In the second text the closing brace after the comma is
    // byte 10; in the last, the byte that isn't valid UTF-8 is byte 11. The fourth text is
    // well-formed but has 200 nested arrays, far over the limit of 64.
    const Case cases[] = {
        {"", "not a JSON document (error at byte 1)"},
        {"{\"ID\": 1,}", "not a JSON document (error at byte 10)"},
        {"[1, 2]", "the text is not a JSON object"},
        {"{\"a\":" + std::string(200, '[') + std::string(200, ']') + "}", "nested more than 64 levels deep"},
        {"{\"path\": \"\xff\"}", "not a JSON document (error at byte 11)"},
    };
    for (const auto& c : cases) {
        log_->Clear();
        // Only the beginning of the text is printed, to keep the nested case readable.
        EXPECT_EQ(LevelDesignParser::Read(c.text, "LevelItem_3"), nullptr) << c.text.substr(0, 20);
        EXPECT_EQ(log_->Texts(), std::vector<std::string>{"LevelItem_3: " + c.error}) << c.text.substr(0, 20);
    }
}

TEST_F(LevelFileTest, MissingParametersAreMadeOnFirstLookUp) {
    auto d = LevelDesignParser::Read(BaseLevel().dump(), "LevelItem_7");
    ASSERT_NE(d, nullptr);
    auto& chip = *d->slots[1]->content[0];
    // HasParameter asks without creating anything, unlike the look-up that follows.
    EXPECT_FALSE(chip.HasParameter("direction"));
    // Reading through the brackets changes the record, and the new parameter is saved with it. Its
    // Direction is 1, whereas a parameter read from a file without that field has 0.
    EXPECT_EQ(chip["direction"].Direction, 1) << "made with the defaults";
    EXPECT_TRUE(chip.HasParameter("direction"));
    EXPECT_EQ(&chip["direction"], chip.parameters.back().get()) << "the record keeps it";
    EXPECT_EQ(chip.parameters.size(), 1u);
    EXPECT_NE(chip.ToString().find("\"name\" :\"direction\""), std::string::npos) << "and writes it";

    auto& goal = *d->goals[0];
    EXPECT_EQ(goal["count"].Int(), 0);
    // The goal already had "count_0"; looking up "count" adds a second entry, because names have
    // to match in full.
    EXPECT_EQ(goal.parameters.size(), 2u);
    EXPECT_EQ((*d)["hint"].ItemColor, ItemColor::Unknown);
    EXPECT_EQ(d->parameters.size(), 1u);
}

// ---- writing ----

TEST_F(LevelFileTest, RecordsAreWrittenInTheFileForm) {
    SlotSettings cell(3, 4);
    // Simple fields have a space before the colon, lists and nested records don't. Level files are
    // compared byte for byte, so this spacing must stay.
    EXPECT_EQ(cell.ToString(), R"~({"position" :"(3, 4)","content":[]})~");

    SlotContent box("Box", 20, SlotContent::Type::Block, 2);
    // A modifier that was never set is written as an empty text.
    EXPECT_EQ(box.ToString(), R"~({"name" :"Box","elementId" :20,"type" :"Block","modifier" :"","layer" :2,"parameters":[]})~");

    LevelParameter p("color");
    p.ItemColor = ItemColor::Universal;
    p.Float = 0.5f;
    // A parameter writes its discolour extension even when nothing in it was set. The flag is a
    // quoted text, and the lists are texts that hold arrays.
    EXPECT_EQ(p.ToString(),
              R"~({"name" :"color","Float" :0.5,"ItemColor" :"Universal","Coordinate" :"(0, 0)","Text" :"","Direction" :1,)~"
              R"~("discolorExtension":{"activeDiscolorRandom" :"False","randomListCount" :0,"randomList" :"[]",)~"
              R"~("discolorElementOfGroup":{"id" :0,"number" :0,"keys" :"[]","values" :"[]","ExtGroupType" :""}}})~");

    GeneratorGroup plain;
    plain.keys = {ItemColor::Red, ItemColor::Blue};
    plain.values = {10, 30};
    // An extra entry of the plain base class has no type name to write, so the group is saved as
    // if it had none. Colours are saved by number: Red is 0 and Blue is 2.
    plain.ExtGroup = std::make_shared<IGeneratorGroup>(7);
    EXPECT_EQ(plain.ToString(), R"~({"id" :0,"number" :0,"keys" :"[0,2]","values" :"[10,30]","ExtGroupType" :""})~");

    GeneratorGroup extra;
    auto inner = std::make_shared<EleInnerWeightGroup>(7);
    inner->ExtWeight(5);
    extra.ExtGroup = inner;
    const std::string extraText =
        R"~({"id" :0,"number" :0,"keys" :"[]","values" :"[]","ExtGroupType" :"EleInnerWeightGroup",)~"
        R"~("ExtGroup":{"thisType" :"EleInnerWeightGroup","ExtWeight" :5,"elementId" :7}})~";
    EXPECT_EQ(extra.ToString(), extraText);
    // The extra entry must come back as its derived class with both the weight and the element id.
    auto back = LevelDesignParser::ParseGeneratorGroup(Json::parse(extraText));
    auto* backInner = dynamic_cast<EleInnerWeightGroup*>(back->ExtGroup.get());
    ASSERT_NE(backInner, nullptr);
    EXPECT_EQ(backInner->ExtWeight(), 5);
    EXPECT_EQ(backInner->elementId, 7);

    ElementGroup none;
    none.id = 1;
    none.number = 2;
    // An element group without elements leaves the field out instead of writing an empty list.
    EXPECT_EQ(none.ToString(), R"~({"id" :1,"number" :2})~");
}

TEST_F(LevelFileTest, AWrittenDesignReadsBackExceptItsParameters) {
    auto d = std::make_shared<LevelDesign>();
    d->ID = 55;
    d->width(4);
    d->height(2);
    // Set before the generator group is made from this design, whose colours it takes: six colours
    // give six weights of 10, as checked below.
    d->colorCount = 6;
    // 0.1 has no exact binary form, so this checks that the written digits lead back to the same
    // float.
    d->rocketHorizontalProbability = 0.1f;
    d->path = std::nullopt;
    (*d)["written only"].Float = 3;
    d->generatorGroups.push_back(std::make_shared<GeneratorGroup>(d));
    // Made with just an element id, the extension has an amount of 100; one that is missing from a
    // file reads as 0.
    d->generatorExtension = GeneratorExtension(22);
    auto goal = std::make_shared<LevelGoalInfo>("CollectionGoal", 22);
    (*goal)["count"].Int(4);
    d->goals.push_back(goal);
    // The cell lies in the far corner of the 4 x 2 board, since Read refuses a record outside it.
    auto cell = std::make_shared<SlotSettings>(int2(3, 1));
    auto chip = std::make_shared<SlotContent>("SimpleChip", 21, SlotContent::Type::Chip, 1);
    auto& text = (*chip)["note"];
    text.Text = "a \"quoted\" \\ line\nand more";
    text.Coordinate = int2(-3, 2);
    text.discolorExtension->randomList = {5, 0};
    cell->chip(chip);
    d->slots.push_back(cell);

    const std::string written = d->combineJsonData();
    auto back = LevelDesignParser::Read(written, "LevelItem_55");
    ASSERT_NE(back, nullptr) << ::testing::PrintToString(log_->Texts());
    EXPECT_TRUE(back->parameters.empty()) << "level parameters are written, never read";
    EXPECT_EQ(back->path, "") << "a null path is written as the empty text";
    EXPECT_EQ(back->rocketHorizontalProbability, 0.1f);
    EXPECT_EQ(back->generatorGroups[0]->values, (std::vector<int>(6, 10)));
    EXPECT_EQ(back->generatorExtension.amount, 100);
    const auto& note = *back->slots[0]->chip()->parameters[0];
    EXPECT_EQ(note.Text, "a \"quoted\" \\ line\nand more");
    EXPECT_EQ(note.Coordinate, int2(-3, 2));
    EXPECT_EQ(note.discolorExtension->randomList, (std::vector<int>{5, 0}));
    // The parameters have to be put back by hand because they aren't read, and without them the
    // text would be shorter. The path is set back to null as well, which is written like the empty
    // text that was read.
    back->parameters = d->parameters;
    back->path = std::nullopt;
    EXPECT_EQ(back->combineJsonData(), written) << "every other field survives";
}

// ---- copies ----

TEST_F(LevelFileTest, CloneSharesNothingWithTheSource) {
    // This level has two generator groups, one of them with an extra entry, and filled element
    // groups, so the changes below can reach deep into the copy.
    auto source = LevelDesignParser::Read(DataFile("LevelItem_102"), "LevelItem_102");
    ASSERT_NE(source, nullptr);
    // A group made for a design holds a link back to it, which the groups read from the file are
    // not relied on to have.
    source->generatorGroups.push_back(std::make_shared<GeneratorGroup>(source));
    const std::string before = source->combineJsonData();

    auto copy = source->Clone();
    // The copy is changed at several depths, by assignment, by adding and by removing. An object
    // still shared with the source would alter the source's text.
    copy->generatorExtension.amount = 0;
    copy->generatorGroups[0]->keys.push_back(ItemColor::Orange);
    copy->generatorGroups[1]->ExtGroup->ExtWeight(99);
    copy->elementGroups[0]->elements[0]->elementId = 1;
    copy->goals[0]->operator[]("count").Int(9);
    auto& chip = *copy->slots[0]->content[0];
    // The look-up adds a parameter to the copied content, and the change goes down to the
    // innermost record of its extension.
    chip["added by a look-up"].discolorExtension->discolorElementOfGroup->values.push_back(1);
    chip.parameters.clear();
    copy->slots.pop_back();

    EXPECT_EQ(source->combineJsonData(), before);
    // The link to the design has to be moved to the copy. Left as it was, the group would go on
    // pointing at the source. It is held weakly, so the design and its groups don't keep each
    // other alive.
    EXPECT_EQ(copy->generatorGroups.back()->design.lock(), copy) << "a group made for the design follows the copy";
    EXPECT_EQ(source->generatorGroups.back()->design.lock(), source);
}

TEST_F(LevelFileTest, SingleRecordCopiesShareWhatTheyShould) {
    LevelParameter p("color");
    auto pCopy = p.Clone();
    // Clone is shallow here: a change to the extension through either parameter shows in both.
    // DeepCopy is the call for an independent one.
    EXPECT_EQ(pCopy->discolorExtension, p.discolorExtension) << "a copied parameter shares its extension";
    EXPECT_NE(p.DeepCopy()->discolorExtension, p.discolorExtension);

    SlotContent content("SimpleChip", 21, SlotContent::Type::Chip, 1);
    content["color"].ItemColor = ItemColor::Green;
    auto contentCopy = content.Clone();
    contentCopy->operator[]("color").ItemColor = ItemColor::Red;
    EXPECT_EQ(content["color"].ItemColor, ItemColor::Green) << "a copied content has copied parameters";

    LevelGoalInfo goal("CollectionGoal", 22);
    goal["count"].Int(3);
    auto goalCopy = goal.Clone();
    goalCopy->operator[]("count").Int(8);
    // A goal's Clone copies the record but not its parameters, so the new count of 8 appears in
    // the original too. This is the opposite of a content's Clone above.
    EXPECT_EQ(goal["count"].Int(), 8) << "a copied goal record holds the same parameters";

    SlotSettings cell(0, 0);
    cell.content.push_back(std::make_shared<SlotContent>("SimpleChip", 21, SlotContent::Type::Chip, 1));
    cell.content.push_back(std::make_shared<SlotContent>("Box", 20, SlotContent::Type::Block, 2));
    cell.content.push_back(std::make_shared<SlotContent>("Generator", 40, SlotContent::Type::Modifier, 1));
    auto cellCopy = cell.Clone();
    std::vector<std::string> order;
    for (const auto& c : cellCopy->content) order.push_back(c->name);
    // The copied cell ends up with a different order: entries that are neither chip nor block come
    // first, then the chip, then the block. Code must not expect an index to mean the same in both
    // cells.
    EXPECT_EQ(order, (std::vector<std::string>{"Generator", "SimpleChip", "Box"})) << "the chip and then the block move last";
    EXPECT_NE(cellCopy->chip(), cell.chip());
    // Where a cell has both, the block is its current content and not the chip.
    EXPECT_EQ(cellCopy->current()->name, "Box");
}

TEST_F(LevelFileTest, CellLookUpsAndSetters) {
    SlotSettings cell(int2(1, 1));
    auto first = std::make_shared<SlotContent>("SimpleChip", 21, SlotContent::Type::Chip, 1);
    auto second = std::make_shared<SlotContent>("Egg", 30, SlotContent::Type::Chip, 2);
    // Two chips are put in directly, past the setter, to show that chip() returns the first one.
    // With no block in the cell, current() falls back to that chip.
    cell.content = {first, std::make_shared<SlotContent>("Honey", 38, SlotContent::Type::Modifier, 1), second};
    EXPECT_EQ(cell.chip(), first);
    EXPECT_EQ(cell.current(), first);
    EXPECT_EQ(cell.block(), nullptr);
    EXPECT_TRUE(cell.HasContent("Honey"));
    EXPECT_EQ(cell.GetSlotContent("Nothing"), nullptr);

    // The type is deliberately left Unknown, since the setter has to turn it into Block for later
    // look-ups to find the entry.
    auto box = std::make_shared<SlotContent>("Box", 20, SlotContent::Type::Unknown, 2);
    cell.block(box);
    EXPECT_EQ(box->type, SlotContent::Type::Block) << "the setter sets the kind";
    EXPECT_EQ(cell.current(), box);
    // Setting null removes both chips. Of the four entries the Honey and the Box remain.
    cell.chip(nullptr);
    EXPECT_EQ(cell.content.size(), 2u) << "every chip entry dropped";
    EXPECT_EQ(cell.chip(), nullptr);
}

// ---- views and XML ----

TEST_F(LevelFileTest, IntViewRoundsHalvesToEven) {
    struct Case {
        float value;
        int expected;
    };
    // A half goes to the nearest even number, so 1.5 and 2.5 both give 2. Values beyond 32 bits
    // stop at the limits; a plain cast would be undefined there.
    const Case cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.6f, 3}, {3e9f, INT32_MAX}, {-3e9f, INT32_MIN}};
    LevelParameter p("n");
    for (const auto& c : cases) {
        p.Float = c.value;
        EXPECT_EQ(p.Int(), c.expected) << c.value;
    }
    p.Float = 1;
    EXPECT_TRUE(p.Bool());
    // Bool does not mean "not zero": 1 is true, but 2 is false.
    p.Float = 2;
    EXPECT_FALSE(p.Bool());
    p.Bool(true);
    EXPECT_EQ(p.Float, 1.0f);
}

TEST_F(LevelFileTest, ParametersAndCellExtensionsAsXml) {
    auto xml = [](const pugi::xml_node& node) {
        std::ostringstream out;
        // Raw format leaves out indentation and line breaks, so the result can be compared with a
        // single literal.
        node.print(out, "", pugi::format_raw);
        return out.str();
    };
    pugi::xml_document doc;
    auto root = doc.append_child("ext");

    SlotExtension cell(int2(2, -1));
    auto& a = cell["speed"];
    a.Float = 1.5f;
    a.ItemColor = ItemColor::Universal;
    a.Text = "fast & <loud>";
    auto& b = cell["target"];
    b.Coordinate = int2(4, 5);
    // Differs from the default of 1, so the check at the end can show that the value was lost on
    // the way.
    b.Direction = 7;
    LevelParameter level("whole");
    level.Float = -2;
    SlotExtension::SerializeInfo(root, {std::make_shared<SlotExtension>(cell)}, {std::make_shared<LevelParameter>(level)});
    // Colours are written by number, 102 for Universal and 100 for Unknown. The text becomes the
    // element's content with & and < escaped, and a parameter without text has no content.
    EXPECT_EQ(xml(root),
              R"~(<ext><info><slot coord="(2, -1)">)~"
              R"~(<param name="speed" value="1.5" coord="(0, 0)" color="102">fast &amp; &lt;loud&gt;</param>)~"
              R"~(<param name="target" value="0" coord="(4, 5)" color="100"/></slot>)~"
              R"~(<level name="whole" value="-2" coord="(0, 0)" color="100"/></info></ext>)~");

    std::vector<std::shared_ptr<SlotExtension>> slots;
    ParameterList levels;
    // Both lists are filled in one call: slot elements give cell extensions, and level elements
    // give parameters of the level.
    SlotExtension::DeserializeInfo(root, slots, levels);
    ASSERT_EQ(slots.size(), 1u);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(slots[0]->coord, int2(2, -1));
    ASSERT_EQ(slots[0]->parameters.size(), 2u);
    const auto& speed = *slots[0]->parameters[0];
    EXPECT_EQ(speed.name, "speed");
    EXPECT_EQ(speed.Float, 1.5f);
    EXPECT_EQ(speed.ItemColor, ItemColor::Universal);
    EXPECT_EQ(speed.Text, "fast & <loud>");
    EXPECT_EQ(slots[0]->parameters[1]->Coordinate, int2(4, 5));
    EXPECT_EQ(slots[0]->parameters[1]->Direction, 1) << "the XML form does not carry the direction";
    EXPECT_EQ(levels[0]->Float, -2.0f);
}

TEST_F(LevelFileTest, BrokenXmlParametersChangeNothing) {
    struct Case {
        const char* xml;
        const char* error;
    };
    // The four attributes are required, while the text is optional. A colour has to be a number
    // that belongs to a member, so the name "red" and the number 7 are both refused.
    const Case cases[] = {
        {R"~(<param value="1" coord="(0, 0)" color="0"/>)~", "param: missing \"name\""},
        {R"~(<param name="n" coord="(0, 0)" color="0"/>)~", "param: missing \"value\""},
        {R"~(<param name="n" value="1" color="0"/>)~", "param: missing \"coord\""},
        {R"~(<param name="n" value="1" coord="(0, 0)"/>)~", "param: missing \"color\""},
        {R"~(<param name="n" value="fast" coord="(0, 0)" color="0"/>)~", "param \"n\": value \"fast\" is not a number"},
        {R"~(<param name="n" value="1" coord="(0, 0)" color="red"/>)~", "param \"n\": color \"red\" is not a number"},
        {R"~(<param name="n" value="1" coord="(0, 0)" color="7"/>)~", "param \"n\": color 7 names no colour"},
        {R"~(<param name="n" value="1" coord="0, 0" color="0"/>)~",
         "param \"n\": Can't to parse \"0, 0\" to int2 format. It must have next format: (int,int)"},
    };
    for (const auto& c : cases) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.xml)) << c.xml;
        LevelParameter p("kept");
        // Name and number get known values first, to show that a failed read leaves the parameter
        // as it was. The attributes therefore have to be checked before the first one is stored.
        p.Float = 4;
        try {
            p.Deserialize(doc.first_child());
            ADD_FAILURE() << c.xml << " was read";
        } catch (const LevelFileError& e) {
            // For a bad coordinate the message of int2::Parse appears inside this error, so
            // callers have one exception type to catch.
            EXPECT_EQ(std::string(e.what()), c.error);
        }
        EXPECT_EQ(p.name, "kept");
        EXPECT_EQ(p.Float, 4.0f);
    }

    pugi::xml_document doc;
    // The first slot is valid and the second isn't. Results may be handed over only once
    // everything has been read, otherwise the first slot would be left in the list.
    ASSERT_TRUE(doc.load_string(R"~(<x><info><slot coord="(1, 1)"/><slot coord="bad"/></info></x>)~"));
    std::vector<std::shared_ptr<SlotExtension>> slots;
    ParameterList levels;
    EXPECT_THROW(SlotExtension::DeserializeInfo(doc.first_child(), slots, levels), LevelFileError);
    EXPECT_TRUE(slots.empty()) << "nothing half-read";
}

// ---- element kinds ----

TEST_F(LevelFileTest, KnownElementsAreTheMatchElementTable) {
    const std::string tables = std::string(CHIPFALL_SOURCE_DIR) + "/content/Export/Table/";
    Json rows = Json::parse(ReadText(tables + "MatchElement.json"));
    std::set<int> tableIds;
    for (const auto& row : rows) tableIds.insert(row["Id"].get<int>());
    auto known = ElementKinds::Ids();
    // Compared as sets, so order doesn't matter but both directions do: an id missing from the
    // program fails, and so does one that the table doesn't have.
    EXPECT_EQ(std::set<int>(known.begin(), known.end()), tableIds);

    // Every role the program names by id is a known element.
    Json roles = Json::parse(ReadText(tables + "MatchElementId.json"));
// The table header lists its fields as a macro that applies another macro to each. This one turns
// a field into its quoted name and a comma, which makes the list for the loop, so a new field is
// covered without a change here.
#define CHIPFALL_ROLE_NAME(type, name) #name,
    for (const char* role : {CHIPFALL_TABLE_MATCH_ELEMENT_ID_VALUES(CHIPFALL_ROLE_NAME)}) {
        // Checked first because looking up a missing name in a JSON object that isn't const would
        // insert a null, and converting that to a number would throw.
        ASSERT_TRUE(roles.contains(role)) << role;
        EXPECT_TRUE(ElementKinds::IsKnown(roles[role].get<int>())) << role;
    }
#undef CHIPFALL_ROLE_NAME
    EXPECT_TRUE(ElementKinds::IsKnown(GeneratorGroup().simpleChipId)) << "the plain chip that generators drop";
    // A record without "elementId" reads as 0. Since 0 is not a known element, the missing id is
    // refused instead of standing for some piece.
    EXPECT_FALSE(ElementKinds::IsKnown(0));
    EXPECT_FALSE(ElementKinds::IsKnown(-1));
}
