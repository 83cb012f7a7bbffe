/*
 * Checks the shipped content tables against what the game needs from them: rows that must exist,
 * ids that must lead to a row in another table, and values that must lie in a usable range. The
 * fixture copies the content folder into a test bundle, boots the engine and loads the tables,
 * anew for each test. The tests then read the static Table members, going through named columns
 * with ForEachColumn and through cross-references with the Expect helpers. Failure messages carry
 * the row or id at fault, since one test covers many rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameComponents.h"
#include "core/GameConfig.h"
#include "engine/ComponentRegistry.h"
#include "support/BundleFixture.h"
#include "tables/Table.h"

using namespace Framework::Tables;

namespace {

// Text ids the code asks the localisation for.
const char* kCodeTextIds[] = {
    "full_lives",    "full",         "tip_sure",   "exit_tips",     "quit",         "select_rocket",
    "select_bomb",   "select_magent", "remove_single", "one_cube_des", "remove_row", "row_des",
    "remove_column", "column_des",   "remove_shuffle", "all_cube_des", "get_more",   "get_live",
    "get_coin",      "level",        "recharge_tips", "watch_video",  "finished",     "target_des",
    "Net_Problem_Tips..", "Button_ok"};

// An absent value and an empty string count the same: both are missing content.
bool NonEmpty(const std::optional<std::string>& text) { return text && !text->empty(); }

std::string Lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Columns is a tuple whose elements may differ in type, so each has to be a generic callable. The
// comma fold calls it once per column, in tuple order.
template <class Columns, class F>
void ForEachColumn(const Columns& columns, F each) {
    std::apply([&](const auto&... column) { (each(column), ...); }, columns);
}

}  // namespace

// Packs the game's own content and reads every registered table through its reader, so a broken
// or incomplete table file fails here.
class ContentTest : public testsupport::BundleTest {
protected:
    // The steps depend on their order: the components are registered and the content is in place
    // before Boot, and the debug flag is set after Boot but before Init, which acts on it.
    void SetUp() override {
        BundleTest::SetUp();
        auto options = Options();
        options.developmentMode = true;
        StartEngine(options);
        engine::EngineComponents();
        GameComponents();
        std::filesystem::copy(std::string(CHIPFALL_SOURCE_DIR) + "/content", ContentDir(),
                              std::filesystem::copy_options::recursive);
        Boot();
        // Debug on in development mode: Table::Init loads all 26 tables at once.
        GameConfig::Inst()->DebugEnable = true;
        Table::Init();
    }

    void ExpectText(const std::optional<std::string>& id, const std::string& where) {
        // ASSERT leaves only this helper, not the test calling it. It protects the dereference on
        // the next line, and the caller then goes on with its next row.
        ASSERT_TRUE(NonEmpty(id)) << where << ": no text id";
        auto row = Table::Language.Get(*id);
        ASSERT_NE(row, nullptr) << where << ": no language row " << *id;
        EXPECT_TRUE(NonEmpty(row->EN) && NonEmpty(row->CHA)) << *id;
    }
    void ExpectGoods(int id, const std::string& where) {
        EXPECT_NE(Table::Goods.Get(id), nullptr) << where << " names goods " << id << " without a row";
    }
    // An absent list fails, but an empty one passes, as the loop has nothing to check. Goods are
    // looked up by the key, and each amount must be at least 1.
    void ExpectGoodsList(const std::optional<Dic_int_int>& list, const std::string& where) {
        ASSERT_TRUE(list.has_value()) << where;
        for (auto& [goods, count] : *list) {
            ExpectGoods(goods, where);
            EXPECT_GT(count, 0) << where;
        }
    }
};

TEST_F(ContentTest, EveryTableLoadsCleanly) {
    // The flags cover four tables by name; the error count below catches whatever the loading of
    // the others logged.
    EXPECT_TRUE(TableLanguage::Inited && TableGameConst::Inited && TableRole::Inited && TableFun::Inited);
    // The first logged error goes into the failure message, which usually names the cause without
    // a rerun.
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0u) << (log_->Texts(engine::LogLevel::Error).empty()
                                                                ? std::string()
                                                                : log_->Texts(engine::LogLevel::Error).front());
}

TEST_F(ContentTest, Constants) {
    auto& c = Table::GameConst;
    // Member access binds tighter than the pointer-to-member operator, so this reads
    // c.*(column.member). A constant added to the table is checked without touching the test, and
    // must be above 0 too.
    ForEachColumn(TableGameConst::Columns(), [&](const auto& column) { EXPECT_GT(c.*column.member, 0) << column.name; });
    EXPECT_LT(c.GameStartTime(), std::time(nullptr));
    // A day has 86400 seconds, so a midnight leaves no remainder: 1599955200 is exactly 18518 days
    // and passes, while one hour later leaves 3600 and fails.
    EXPECT_EQ(c.GameStartTime() % 86400, 0) << "a 00:00 UTC instant";
    // An unlock level above levelMax could never be reached, so the feature would stay shut.
    for (int level : {c.ShowDailyTargetLevel(), c.continuedWin_unlockLevel(), c.dailyWheel_unlockLevel(),
                      c.ShowFirstSalePromotionLevel(), c.adplay_unlockLevel(), c.popRateUsLevel()})
        EXPECT_LE(level, c.levelMax()) << "a feature that opens beyond the last level";
    EXPECT_NE(Table::Store.Get(c.FirstSalePromotionProductId()), nullptr);
}

TEST_F(ContentTest, GoodsIdsAndGoods) {
    auto& g = Table::GoodsId;
    EXPECT_EQ(g.Rocket(), 101);
    EXPECT_EQ(g.Bomb(), 102);
    EXPECT_EQ(g.RainbowBall(), 103);
    // Comparing sets ignores which name has which id, but not duplicates: if two of the four
    // shared an id, the set would shrink to three and fail.
    std::set<int> inLevel = {g.Hammer(), g.Cropper(), g.Weight(), g.Tornado()};
    EXPECT_EQ(inLevel, (std::set<int>{201, 202, 203, 205}));
    ForEachColumn(TableGoodsId::Columns(), [&](const auto& column) { ExpectGoods(g.*column.member, column.name); });

    for (auto& row : Table::Goods.GetAll()) {
        std::string where = "goods " + std::to_string(row->Id);
        ExpectText(row->Name, where);
        ExpectText(row->Des, where);
        EXPECT_TRUE(NonEmpty(row->Icon)) << where;
        // A booster's bundle is found under the booster's own goods id, and its content must hold
        // that same goods. So a new booster row needs a matching GoodsBundle row as well.
        if (row->FrontBooster == 1 || row->MiddleBooster == 1) {
            EXPECT_TRUE(NonEmpty(row->AddBoosterLogicName)) << where;
            auto bundle = Table::GoodsBundle.Get(row->Id);
            // Ends the whole test at the first booster without a bundle, because the lines below
            // dereference it.
            ASSERT_NE(bundle, nullptr) << where << " has no coin purchase";
            EXPECT_GT(bundle->Content->count(row->Id), 0u) << where;
            EXPECT_GT(bundle->Price, 0) << where;
        }
        if (row->MiddleBooster == 1) {
            EXPECT_TRUE(NonEmpty(row->Prefab)) << where;
        }
    }
    // These counts are exact, so adding or removing a booster in the table means changing them
    // here. A row with both flags would count in both.
    EXPECT_EQ(Table::Goods.FindAll([](const TableGoods& r) { return r.FrontBooster == 1; }).size(), 3u);
    EXPECT_EQ(Table::Goods.FindAll([](const TableGoods& r) { return r.MiddleBooster == 1; }).size(), 4u);
    EXPECT_TRUE(NonEmpty(Table::Goods.Get(g.Add5Moves())->AddBoosterLogicName));
}

TEST_F(ContentTest, EveryGoodsListNamesKnownGoods) {
    // These bundles are looked up by fixed id and need a price; the loop over all bundles below
    // checks only their contents.
    for (int id : {3, 301, 302, 303, 304, 305}) {
        auto bundle = Table::GoodsBundle.Get(id);
        ASSERT_NE(bundle, nullptr) << "bundle " << id;
        EXPECT_GT(bundle->Price, 0) << "bundle " << id;
    }
    for (auto& r : Table::GoodsBundle.GetAll()) ExpectGoodsList(r->Content, "bundle " + std::to_string(r->Id));
    for (auto& r : Table::Store.GetAll()) ExpectGoodsList(r->Content, "store " + std::to_string(r->Id));
    for (auto& r : Table::PurchaseReward.GetAll()) ExpectGoodsList(r->Rewards, "purchase reward");
    for (auto& r : Table::LoginReward.GetAll()) ExpectGoodsList(r->Rewards, "login reward");
    for (auto& r : Table::LevelReward.GetAll()) ExpectGoodsList(r->Rewards, "level reward");
    for (auto& r : Table::StarReward.GetAll()) ExpectGoodsList(r->Rewards, "star reward");
    for (auto& r : Table::TutorialReward.GetAll()) ExpectGoodsList(r->Rewards, "tutorial reward");
    for (auto& r : Table::DailyTarget.GetAll()) ExpectGoodsList(r->Rewards, "daily target");
    // Wheel cells and inventory rows name one goods each instead of a list, so only the id is
    // checked here.
    for (auto& r : Table::Wheels.GetAll()) ExpectGoods(r->GoodsId, "wheel cell");
    for (auto& r : Table::Inventory.GetAll()) ExpectGoods(r->GoodsId, "inventory");
}

TEST_F(ContentTest, ShopRewardsAndWheels) {
    // Each id from gold1 to gold12 must be on exactly one row. A missing id gives 0 rows and a
    // duplicate gives 2, and either one stops the test before rows[0] is read.
    for (int n = 1; n <= 12; ++n) {
        std::string id = "gold" + std::to_string(n);
        auto rows = Table::Store.FindAll([&](const TableStore& r) { return r.StoreId == id; });
        ASSERT_EQ(rows.size(), 1u) << id;
        EXPECT_GT(rows[0]->Price, 0) << id;
        EXPECT_GT(rows[0]->Coin, 0) << id;
        // An offer with empty content gives coins only and needs no name; one with goods in it
        // does.
        if (!rows[0]->Content->empty()) {
            EXPECT_TRUE(NonEmpty(rows[0]->Name)) << id << " is a pack";
        }
    }
    for (int day = 1; day <= 7; ++day) EXPECT_NE(Table::LoginReward.Get(day), nullptr) << "day " << day;

    auto& all = Table::Inventory.GetAll();
    // One priced row per goods is enough; other rows of the same goods may have no price.
    for (int goods : {Table::GoodsId.Energy(), Table::GoodsId.InfiniteEnergy1H()})
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](auto& r) { return r->GoodsId == goods && r->Price > 0; }))
            << "lives panel pack of goods " << goods;

    for (int wheel = 1; wheel <= 3; ++wheel) {
        auto cells = Table::Wheels.FindAll([&](const TableWheels& r) { return r.WheelId == wheel; });
        EXPECT_GE(cells.size(), 2u) << "wheel " << wheel;
        EXPECT_LE(cells.size(), 8u) << "wheel " << wheel;
        int weight = 0;
        // Only the sum must be above 0, so single cells may weigh nothing: 0, 0, 5 passes, while a
        // wheel of zeros, which leaves nothing to draw by weight, fails.
        for (auto& c : cells) weight += c->Weight;
        EXPECT_GT(weight, 0) << "wheel " << wheel;
    }
}

TEST_F(ContentTest, LevelsAndElements) {
    // The levels must run from 1 to levelMax without a gap; raising levelMax without adding rows
    // fails at the first missing level.
    for (int level = 1; level <= Table::GameConst.levelMax(); ++level) {
        auto info = Table::LevelInfo.Get(level);
        ASSERT_NE(info, nullptr) << "level " << level;
        EXPECT_GT(info->fileId, 0) << "level " << level;
    }
    auto& e = Table::MatchElementId;
    // Every named element id must lead to a row; the few listed below must also name a prefab.
    ForEachColumn(TableMatchElementId::Columns(), [&](const auto& column) {
        EXPECT_NE(Table::MatchElement.Get(e.*column.member), nullptr) << column.name;
    });
    for (int id : {e.HorVGrayBomb(), e.GrayBomb(), e.DiscoBomb(), e.Slime(), e.Bubble(), e.Honey()})
        EXPECT_TRUE(NonEmpty(Table::MatchElement.Get(id)->prefabName)) << id;
    ASSERT_NE(Table::MatchElement.Get(21), nullptr) << "colour-collection goal";
    ASSERT_NE(Table::MatchElement.Get(37), nullptr);
    EXPECT_GT(Table::MatchElement.Get(37)->destroyScore, 0);
}

TEST_F(ContentTest, SoundsAndCues) {
    for (int id : {100106, 100107, 100204, 100205, 100302, 100305}) {
        auto row = Table::Sounds.Get(id);
        ASSERT_NE(row, nullptr) << "sound " << id;
        EXPECT_TRUE(NonEmpty(row->Sound_Res)) << id;
    }
    // The single ids and the three runs make 6 + 25 + 16 + 5 = 52 cues. Ids between the runs, such
    // as 30 or 50, are not required.
    std::vector<int> cues = {1, 3, 32, 58, 60, 100504};
    for (int id = 5; id <= 29; ++id) cues.push_back(id);
    for (int id = 34; id <= 49; ++id) cues.push_back(id);
    for (int id = 52; id <= 56; ++id) cues.push_back(id);
    for (int id : cues) EXPECT_NE(Table::EffectAndSound.Get(id), nullptr) << "cue " << id;
    // Goes through all cues in the table, not just the listed ones: each needs an effect name and
    // a sound id that leads to a row with a resource.
    for (auto& cue : Table::EffectAndSound.GetAll()) {
        EXPECT_TRUE(NonEmpty(cue->effectName)) << "cue " << cue->Id;
        auto sound = Table::Sounds.Get(cue->Sound_ID);
        ASSERT_NE(sound, nullptr) << "cue " << cue->Id << " plays no sound row";
        EXPECT_TRUE(NonEmpty(sound->Sound_Res));
    }
    // The pre-level boosters take cue 5's sound id as their sound name, later played as a cue.
    EXPECT_NE(Table::EffectAndSound.Get(Table::EffectAndSound.Get(5)->Sound_ID), nullptr);

    // Sound is a set of named text columns, unlike Sounds, whose rows are looked up by id.
    auto& s = Table::Sound;
    ForEachColumn(TableSound::Columns(), [&](const auto& column) { EXPECT_TRUE(NonEmpty(s.*column.member)) << column.name; });
}

TEST_F(ContentTest, TutorialsAndDailyTargets) {
    // Ids are matched letter for letter, so the spelling here has to be the one in the table.
    for (const char* id : {"fornt_booster_1", "level_chest_1"}) {
        auto row = Table::UITutorial.Get(id);
        ASSERT_NE(row, nullptr) << id;
        ExpectText(row->Text, id);
    }
    EXPECT_EQ(Table::UITutorial.Get("fornt_booster_1")->Msg, "front_booster");

    std::map<int, std::vector<std::shared_ptr<TableLevelTutorial>>> byLevel;
    for (auto& row : Table::LevelTutorial.GetAll()) byLevel[row->Level].push_back(row);
    const std::set<std::string> boosterTags = {"hammer", "cropper", "weight", "tornado"};
    for (auto& [level, steps] : byLevel) {
        // Rows are grouped in table order, so they are sorted by index before the front one is
        // taken as the first step.
        std::sort(steps.begin(), steps.end(), [](auto& a, auto& b) { return a->index < b->index; });
        auto& first = *steps.front();
        std::string where = "tutorial of level " + std::to_string(level);
        if (first.TutorialLogic == "CollectTarget" || first.TutorialLogic == "CombineBomb") {
            EXPECT_GE(steps.size(), 2u) << where;
        }
        // An absent message becomes an empty string, which is not among the tags and so fails.
        if (first.TutorialLogic == "BoosterTutorial") {
            EXPECT_TRUE(boosterTags.count(first.Msg.value_or(""))) << where;
        }
        for (auto& step : steps) {
            // A step may go without text, but a text id that is given must have both languages.
            if (NonEmpty(step->Text)) ExpectText(step->Text, where);
            // Both cell lists must be present but may be empty, as all_of is true for no items. An
            // item without a value fails.
            for (auto* cells : {&step->HLCells, &step->ClickCells}) {
                ASSERT_TRUE(cells->has_value()) << where;
                EXPECT_TRUE(std::all_of((*cells)->begin(), (*cells)->end(), [](auto& c) { return c.has_value(); }))
                    << where << " has an empty cell item";
            }
        }
    }

    const std::set<std::string> types = {"rocket",    "bomb",       "discobomb",           "rocket_rocket",
                                         "rocket_bomb", "bomb_bomb", "discobomb_discobomb", "discobomb_rocket",
                                         "discobomb_bomb", "three_star"};
    auto& targets = Table::DailyTarget.GetAll();
    // Fatal, because the slot checks at the end dereference the first and last element of the set.
    ASSERT_FALSE(targets.empty());
    std::set<int> slots;
    for (auto& t : targets) {
        std::string where = "daily target " + std::to_string(t->Id);
        slots.insert(t->Index);
        // The type is compared in lower case, so its case in the table is free.
        EXPECT_TRUE(types.count(Lower(t->TargetType.value_or("")))) << where;
        EXPECT_GT(t->GoalNum, 0) << where;
        EXPECT_TRUE(NonEmpty(t->Icon)) << where;
        EXPECT_GT(t->Rewards->count(Table::GoodsId.Coin()), 0u) << where << " has no coin reward";
        ExpectText(t->TitleTxtId, where);
        ExpectText(t->descriptionTxtId, where);
        // The lookup is repeated with a null check because a failed ExpectText does not stop this
        // test. Only the English text is searched for the placeholder.
        if (auto row = Table::Language.Get(t->descriptionTxtId)) {
            EXPECT_NE(row->EN.value_or("").find("{0}"), std::string::npos) << where;
        }
    }
    // Three checks together prove the run has no gap or repeat. Slots 1, 2, 2 leave a set of 2 for
    // 3 targets and fail here; 1, 2, 4 have the right size but end at 4 instead of 3.
    EXPECT_EQ(slots.size(), targets.size());
    EXPECT_EQ(*slots.begin(), 1);
    EXPECT_EQ(*slots.rbegin(), static_cast<int>(targets.size())) << "Index runs 1 to N";
}

TEST_F(ContentTest, EveryTextIdHasBothLanguages) {
    // The ids used by code are checked from their own list, because the walk over the table below
    // can't notice a row that is absent.
    for (const char* id : kCodeTextIds) ExpectText(std::string(id), "code");
    for (auto& row : Table::Language.GetAll())
        EXPECT_TRUE(NonEmpty(row->EN) && NonEmpty(row->CHA)) << *row->Id;
    auto tips = Table::Language.Get("recharge_tips");
    // Placeholders count from 0, so "{1}" stands for the second value.
    EXPECT_NE(tips->EN->find("{1}"), std::string::npos) << "two values";
}
