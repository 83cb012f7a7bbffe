#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/IBooster.h"
#include "support/BundleFixture.h"

class LevelDesign;

namespace leveltest {

using Json = nlohmann::ordered_json;

// One level file as an author writes it: w x h plain chips of open colour, a generator on top of
// every column and the given goals.
Json PlainLevel(int w, int h, int colours, int moves, Json goals = Json::array());
// A colour goal: (file colour name, count) pairs.
Json ColorGoal(const std::vector<std::pair<std::string, int>>& colours);
Json Param(const std::string& name, double value = 0, const std::string& color = "Unknown");

class TestBooster final : public Vexmor::GameCore::ISingleUseBooster {
public:
    engine::Routine Logic() override { co_return; }
    std::optional<std::string> FirstMessage() override { return std::nullopt; }
};

// Booted resource cache with the level folder, the rule, goal and counter templates and the tables
// the session reads; levels are written with Level() before Boot().
class LevelTest : public testsupport::BundleTest {
protected:
    void SetUp() override;

    // Writes the level file under the release folder; the level table gets the row.
    void Level(int number, int fileId, const std::string& text);
    void Level(int number, const Json& level) { Level(number, number, level.dump()); }
    // A level file of the designers' folder, read when the config's UseDebugLevel is set.
    void DesignLevel(int fileId, const Json& level);
    // Writes the level table and the bundle list, packs and boots.
    void BootLevels();

    std::map<int, int> rows_;
    bool designFolder_ = false;
    // With it, board pieces' templates ("LevelPrefabs/Feature") are a bundle too.
    bool featureFolder_ = false;
    // Without it the rule template is left out.
    bool withRule_ = true;
};

}  // namespace leveltest
