/*
 * Runs the game's real content through the same loading path as play. One part inspects the first
 * ten levels: their cells, goals, baked colours and the board built from them. The other plays
 * every level of the level table with the autopilot, trying several random seeds until one wins.
 * The list of played levels is read from the source file before the game boots, so a last test
 * compares it with the table the game itself loads.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/FieldAssistant.h"
#include "board/ILiveContent.h"
#include "board/ItemColor.h"
#include "board/LevelDesign.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "engine/Node.h"
#include "level/LevelsManager.h"
#include "level/SessionInfo.h"
#include "app/LevelPlay.h"
#include "app/PlayFixture.h"
#include "data/DataManager.h"
#include "data/UserInfo.h"
#include "engine/Random.h"
#include "level/SessionAssistant.h"
#include "support/BundleFixture.h"
#include "tables/Table.h"
#include "tables/TableLevelInfo.h"
#include "ui/UIManager.h"

namespace {

using namespace Vexmor::GameCore;

// The game's own content, packed and booted as it ships.
class ShippedLevelsTest : public testsupport::BundleTest {
protected:
    void SetUp() override {
        BundleTest::SetUp();
        // The content has to be in place before the boot packs and reads it, and the tables are
        // filled after that.
        std::filesystem::copy(std::string(CHIPFALL_SOURCE_DIR) + "/content", ContentDir(),
                              std::filesystem::copy_options::recursive);
        Boot();
        Table::Init();
    }
};

TEST_F(ShippedLevelsTest, TheFirstTenLevelsArePlainChipLevelsWithReachableColourGoalsAndBuildIntoBoards) {
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        LevelsManager::Inst()->loadLevel(n);
        ASSERT_EQ(LevelsManager::Inst()->designs.count(n), 1u);
        auto design = LevelsManager::Inst()->designs.at(n);
        EXPECT_EQ(design->number, n);
        EXPECT_GE(design->width(), 5);
        EXPECT_LE(design->width(), 9);
        EXPECT_GE(design->colorCount, 4);
        EXPECT_LE(design->colorCount, 6);
        EXPECT_GE(design->movesCount, 10);
        EXPECT_LT(design->firstStarScore, design->secondStarScore);
        EXPECT_LT(design->secondStarScore, design->thirdStarScore);

        std::set<int> generatorColumns;
        std::map<int, int> topOfColumn;
        for (const auto& cell : design->slots) {
            // The highest cell of each column is found first, in a pass of its own, because the
            // cells may come in any order.
            auto& top = topOfColumn[cell->position.x];
            top = std::max(top, cell->position.y);
        }
        for (const auto& cell : design->slots) {
            for (const auto& c : cell->content) {
                const bool chip = c->elementId == 21 && c->type == SlotContent::Type::Chip;
                const bool generator = c->elementId == 40 && c->type == SlotContent::Type::Modifier;
                EXPECT_TRUE(chip || generator) << c->name << " at " << cell->position.ToString();
                if (generator) {
                    // A generator may stand only in the top cell of its column.
                    EXPECT_EQ(cell->position.y, topOfColumn[cell->position.x]);
                    generatorColumns.insert(cell->position.x);
                }
            }
            EXPECT_NE(cell->chip(), nullptr) << cell->position.ToString();
        }
        // Both sides count columns, so equal sizes mean that no column is without a generator.
        EXPECT_EQ(generatorColumns.size(), topOfColumn.size());

        ASSERT_EQ(design->goals.size(), 1u);
        // Read through a copy, so the lookups by name leave the loaded design as it is.
        auto goal = design->goals[0]->DeepCopy();
        EXPECT_EQ(goal->prefabName, "ColorCollectionGoal");
        const int colours = (*goal)["targetColorCount"].Int();
        EXPECT_GE(colours, 1);
        for (int i = 0; i < colours; ++i) {
            const auto& p = (*goal)["count_" + std::to_string(i)];
            // Colours are numbered from 0, so a level with 4 colours deals the values 0 to 3.
            EXPECT_LT(static_cast<int>(p.ItemColor), design->colorCount) << "a colour the level deals";
            EXPECT_GT(p.Int(), 0);
        }

        auto session = std::make_shared<SessionInfo>(design);
        for (const auto& cell : session->design()->slots) {
            const ItemColor c = (*cell->chip())["color"].ItemColor;
            EXPECT_TRUE(session->colorMask.Contains(c)) << cell->position.ToString();
        }
        EXPECT_EQ(session->GetMovesCount(), design->movesCount);

        // The board builds: a slot with a chip of a level colour in every cell, and the goal.
        SessionInfo::current(session);
        auto* field = engine::Node::Create("Field")->AddComponent<FieldAssistant>();
        ASSERT_TRUE(field->BuildNow(session->design()));
        EXPECT_EQ(Slot::all.Size(), session->design()->slots.size());
        EXPECT_GT(field->displayCell->ChildCount(), session->design()->slots.size()) << "cells and corners";
        EXPECT_FALSE(log_->ContainsSubstring("DisplayCell: no cell template"));
        for (const auto& [at, slot] : Slot::all) {
            ASSERT_NE(slot->chip(), nullptr) << at.ToString();
            EXPECT_TRUE(session->colorMask.Contains(slot->color())) << at.ToString();
        }
        ASSERT_EQ(session->goals.size(), 1u);
        EXPECT_FALSE(session->IsCompleteTarget());
        // Slots, live content and delegates are held in statics that outlast the field. Left in
        // place, they would be counted again when the next level checks its slots.
        field->RemoveField();
        ILiveContent::Clear();
        Slot::ReleaseAll();
        Project::ClearDelegates();
        engine::Node::Destroy(field->GetNode());
        StepFrames(1);
    }
}

// The level numbers of the shipped level table, read from the content folder when the tests are listed.
std::vector<int> TableLevels() {
    std::vector<int> ids;
    std::ifstream in(std::string(CHIPFALL_SOURCE_DIR) + "/content/Export/Table/LevelInfo.json");
    // With exceptions turned off, a missing or broken file gives a value that is no array, and the
    // list stays empty. The test that compares the list with the game's table then fails.
    const auto rows = nlohmann::json::parse(in, nullptr, false);
    if (rows.is_array()) {
        for (const auto& row : rows) ids.push_back(row.value("Id", 0));
    }
    return ids;
}

// Seeds tried before a level counts as one the autopilot cannot win.
constexpr std::uint32_t kWinSeeds = 8;

// Every level of the level table: its file passes the level-format checks (the pieces' own among
// them), every play ends in a win or a loss, and the autopilot wins it for one of the first seeds.
class ShippedLevelsPlayTest : public playtest::PlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevelsPlayTest, PassesTheFormatChecksAndTheAutopilotWinsItForOneOfTheFirstSeeds) {
    const int n = GetParam();
    GetEngine().RegisterScene("Blank", [] {});
    LevelsManager::Inst()->loadLevel(n);
    ASSERT_EQ(LevelsManager::Inst()->designs.count(n), 1u) << "the file loads and passes the checks";
    EXPECT_FALSE(log_->ContainsSubstring("is not playable"));

    std::vector<std::string> outcomes;
    for (std::uint32_t seed = 1; seed <= kWinSeeds; ++seed) {
        // Every try starts from an empty scene, so nothing of the last board is carried into the
        // next seed.
        GetEngine().LoadScene("Blank");
        StepFrames(2);
        DataManager::Inst()->userInfo()->Level(n);
        // Set anew for each seed, so the number of tries does not depend on what earlier plays
        // used up.
        DataManager::Inst()->userInfo()->Energy(5);
        // Seeded after the scene change and right before the play, so random draws made earlier
        // cannot shift the result.
        engine::Random::Seed(seed);
        const LevelPlayResult r = PlayLevelHeadless(GetEngine(), n, "", 300, true);
        ASSERT_TRUE(r.error.empty()) << "seed " << seed << ": " << r.error;
        EXPECT_GT(r.movesUsed, 0) << "seed " << seed;
        outcomes.push_back(r.outcome);
        StepFrames(4 * 60);
        // A finished play may leave its session open; it is closed here before the windows are
        // cleared and the next seed starts.
        if (Session() && Session()->rule) SessionAssistant::main()->Quit();
        UIManager::Inst()->Clear(0);
        StepFrames(2);
        // Checked only after the clean-up, and without ending the test, so an odd outcome is
        // reported and the next seed still runs.
        EXPECT_TRUE(r.outcome == "won" || r.outcome == "lost") << "seed " << seed << ": " << r.outcome;
        if (r.outcome == "won") break;
    }
    std::string seen;
    for (const auto& o : outcomes) seen += o + " ";
    // The loop stops at the first win, so only the last outcome can be one. With "lost lost won"
    // the test passes after seeds 1 to 3.
    EXPECT_EQ(outcomes.back(), "won") << "outcomes of seeds 1.." << outcomes.size() << ": " << seen;
}

// The play tests are listed from the table file; the game reads the packed table.
TEST_F(ShippedLevelsTest, ThePlayTestsListEveryRowOfTheLevelTableTheGameReads) {
    std::vector<int> read;
    for (const auto& row : Framework::Tables::TableLevelInfo::GetAll()) read.push_back(row->Id);
    EXPECT_GE(read.size(), 15u);
    // Compares order as well as content, so a row that is missing, added or moved on either side
    // shows up.
    EXPECT_EQ(TableLevels(), read);
}

// The values are fetched while the tests are being registered, before any fixture has booted the
// game, which is why they come from the source file.
INSTANTIATE_TEST_SUITE_P(Table, ShippedLevelsPlayTest, ::testing::ValuesIn(TableLevels()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The level number becomes part of the test name, so a single level
                             // can be picked with a filter; the ids must differ, since test names
                             // have to be unique.
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
