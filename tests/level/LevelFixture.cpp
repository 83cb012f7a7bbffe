/*
 * Writes the content that level tests run on and boots the engine with it. Param(), ColorGoal()
 * and PlainLevel() build level files as JSON. SetUp() writes the shared tables and templates but
 * does not boot. A derived fixture or test then adds its levels and sets the folder flags, and
 * BootLevels() turns all of that into the level table and the bundle list before it boots. What is
 * added after that call is not part of the boot.
 */
#include "level/LevelFixture.h"

#include "core/GameConfig.h"
#include "engine/ComponentRegistry.h"
#include "tables/Table.h"

namespace leveltest {

namespace {

// BootLevels() appends the optional folders to the first group, so "base" has to stay at index 0.
const char* kBundles = R"({
  "Version": "1.0.0",
  "Groups": [
    { "GroupName": "base", "BaseGroup": true, "Bundles": [
      { "Path": "Table", "releaseMode": 1, "BaseBundle": true },
      { "Path": "Match3Submodule/Export/levels/Release", "releaseMode": 1, "BaseBundle": true },
      { "Path": "Match3Submodule/Export/Match/Main", "releaseMode": 1, "BaseBundle": true },
      { "Path": "Match3Submodule/Export/Match/LevelPrefabs/Goal", "releaseMode": 1, "BaseBundle": true },
      { "Path": "Match3Submodule/Export/Match/LevelPrefabs/TargetCounter", "releaseMode": 1, "BaseBundle": true },
      { "Path": "Match3Submodule/Export/Match/LevelPrefabs/Booster", "releaseMode": 1, "BaseBundle": true }
    ] }
  ],
  "preloadConditions": []
})";

// Tests rely on these numbers: collecting a chip of element 21 gives 5 points and a box of element
// 30 gives 50. PlainLevel() uses ids 21 and 40.
const char* kElements = R"([
  {"Id": 21, "name": "SimpleChip", "goalIcon": "", "destroyScore": 20, "collectScore": 5, "prefabName": "SimpleChip"},
  {"Id": 30, "name": "box", "goalIcon": "box", "destroyScore": 10, "collectScore": 50, "prefabName": "Box"},
  {"Id": 40, "name": "generator", "destroyScore": 0, "collectScore": 0, "prefabName": "Generator"}
])";

}  // namespace

Json Param(const std::string& name, double value, const std::string& color) {
    return {{"name", name}, {"Float", value}, {"ItemColor", color}, {"Coordinate", "(0, 0)"}, {"Text", ""}, {"Direction", 1}};
}

// The colours are stored as numbered parameters. {{"Red", 10}, {"Blue", 1}} becomes
// targetColorCount 2, count_0 with 10 and Red, and count_1 with 1 and Blue.
Json ColorGoal(const std::vector<std::pair<std::string, int>>& colours) {
    Json params = Json::array({Param("targetColorCount", static_cast<double>(colours.size()))});
    for (size_t i = 0; i < colours.size(); ++i)
        params.push_back(Param("count_" + std::to_string(i), colours[i].second, colours[i].first));
    return {{"prefabName", "ColorCollectionGoal"}, {"goalId", 21}, {"parameters", params}};
}

Json PlainLevel(int w, int h, int colours, int moves, Json goals) {
    Json slots = Json::array();
    // Rows are written from the top down, y = h - 1 first. A 3 x 3 level gets nine slots, and the
    // three at y = 2 also carry a generator.
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            Json content = Json::array({{{"name", "SimpleChip"}, {"elementId", 21}, {"type", "Chip"}, {"layer", 1},
                                         {"parameters", Json::array()}}});
            if (y == h - 1)
                content.push_back({{"name", "Generator"}, {"elementId", 40}, {"type", "Modifier"}, {"layer", 1},
                                   {"parameters", Json::array({Param("generatorGroupsIndex")})}});
            slots.push_back({{"position", "(" + std::to_string(x) + ", " + std::to_string(y) + ")"}, {"content", content}});
        }
    }
    // The lists are stored as text inside the JSON, not as arrays. Four colours give keys
    // "[0,1,2,3]" and values "[10,10,10,10]", the same value for each colour.
    std::string keys = "[", values = "[";
    for (int i = 0; i < colours; ++i) {
        keys += (i ? "," : "") + std::to_string(i);
        values += i ? ",10" : "10";
    }
    return {{"ID", 1},
            {"number", 1},
            {"colorCount", colours},
            {"firstStarScore", 100},
            {"secondStarScore", 200},
            {"thirdStarScore", 300},
            {"movesCount", moves},
            {"width", w},
            {"height", h},
            {"elementGroups", Json::array()},
            {"generatorGroups", Json::array({{{"id", 0}, {"number", 0}, {"keys", keys + "]"}, {"values", values + "]"},
                                              {"ExtGroupType", ""}}})},
            {"goals", goals},
            {"slots", slots}};
}

void LevelTest::SetUp() {
    BundleTest::SetUp();
    WriteContent("Export/Table/MatchElement.json", kElements);
    WriteContent("Export/Table/GameConst.json", R"({"mult_destroy_score": 3})");
    WriteContent("Export/Match3Submodule/Export/Match/LevelPrefabs/Goal/ColorCollectionGoal.tpl",
                 R"({"root": {"components": [{"type": "ColorCollectionGoal", "fields": {"counter": "TargetCounterColor"}}]}})");
    WriteContent("Export/Match3Submodule/Export/Match/LevelPrefabs/Goal/CollectionGoal.tpl",
                 R"({"root": {"components": [{"type": "CollectionGoal", "fields": {"counter": "TargetCounter", "target": "Box"}}]}})");
    WriteContent("Export/Match3Submodule/Export/Match/LevelPrefabs/TargetCounter/TargetCounterColor.tpl",
                 R"({"root": {"components": [{"type": "TargetCounterColor", "fields": {"nodeTarget": "Icon"}}],
                     "children": [{"name": "Icon"}]}})");
    WriteContent("Export/Match3Submodule/Export/Match/LevelPrefabs/TargetCounter/TargetCounter.tpl",
                 R"({"root": {"components": [{"type": "TargetCounter"}]}})");
    // Links the end of a chain of names: Add5Moves leads to goods 105, whose AddBoosterLogicName
    // is the AddMoveBooster template, which in turn holds this component type. A changed name at
    // any step breaks the lookup.
    engine::ComponentRegistry::Register<TestBooster>("TestBooster");
    WriteContent("Export/Match3Submodule/Export/Match/LevelPrefabs/Booster/AddMoveBooster.tpl",
                 R"({"root": {"components": [{"type": "TestBooster"}]}})");
    WriteContent("Export/Table/GoodsId.json", R"({"Add5Moves": 105})");
    WriteContent("Export/Table/Goods.json", R"([{"Id": 105, "AddBoosterLogicName": "AddMoveBooster"}])");
    GameConfig::Inst()->DebugEnable = true;
}

void LevelTest::Level(int number, int fileId, const std::string& text) {
    // Giving the same number again replaces its row. With an empty text the row is still added but
    // no file is written, which is how a test gets a level whose file can't be found.
    rows_[number] = fileId;
    if (!text.empty())
        WriteContent("Export/Match3Submodule/Export/levels/Release/LevelItem_" + std::to_string(fileId) + ".json", text);
}

void LevelTest::DesignLevel(int fileId, const Json& level) {
    // Only the folder is switched on here; the level table gets no row, so a test also has to call
    // Level() for the number.
    designFolder_ = true;
    WriteContent("Export/Match3Submodule/Export/levels/Design/LevelItem_" + std::to_string(fileId) + ".json", level.dump());
}

// The order matters: templates, level table and bundle list have to be written before Boot(), and
// the tables can be read only once their bundle is there.
void LevelTest::BootLevels() {
    // The cell template keeps the folder's bundle when the rule is left out.
    WriteContent("Export/Match3Submodule/Export/Match/Main/" + std::string(withRule_ ? "MatchClick" : "Other") + ".tpl",
                 R"({"root": {"components": [{"type": "MatchClickRule"}]}})");
    Json rows = Json::array();
    // The rows come out in ascending level number, because rows_ is a sorted map, whatever order
    // the tests added them in.
    for (auto [number, fileId] : rows_) rows.push_back({{"Id", number}, {"fileId", fileId}, {"noCrown", 0}, {"difficulty", 1}});
    WriteContent("Export/Table/LevelInfo.json", rows.dump());
    Json bundles = Json::parse(kBundles);
    // The Design and Feature folders are listed only for tests that ask for them, so the flags
    // have to be set before this point.
    if (designFolder_)
        bundles["Groups"][0]["Bundles"].push_back(
            {{"Path", "Match3Submodule/Export/levels/Design"}, {"releaseMode", 1}, {"BaseBundle", true}});
    if (featureFolder_)
        bundles["Groups"][0]["Bundles"].push_back(
            {{"Path", "Match3Submodule/Export/Match/LevelPrefabs/Feature"}, {"releaseMode", 1}, {"BaseBundle", true}});
    WriteBundleList(bundles.dump());
    Boot();
    Table::Init();
}

}  // namespace leveltest
