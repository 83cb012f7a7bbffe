/*
 * Drives the debug options by name and text through DebugConsole, then looks for the effect in the
 * user profile, the stored stars, GameConfig, MLifeManager and Prefs. The fixture fixes the clock
 * and loads small tables before each test. Options exist only when DebugConsole::Init has run
 * before DebugOptions::Bind, so the first test leaves Init out and the others call both in that
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "engine/Prefs.h"
#include "engine/WallClock.h"
#include "home/DebugOptions.h"
#include "home/MLifeManager.h"
#include "sdk/DebugConsole.h"
#include "support/EngineFixture.h"
#include "tables/Table.h"

using sdk::debugconsole::DebugConsole;

namespace {

constexpr int kNow = 1'700'000'000;

class DebugOptionsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::WallClock::SetFixed(kNow);
        Table::GoodsId.Init(R"({"Coin":1,"Energy":2,"InfiniteEnergy1H":11,"InfiniteEnergy6H":12,
            "InfiniteEnergy12H":13,"InfiniteEnergy24H":14})");
        // An Energy of 99 reads back as 5 in the cases below, the default_life given here; change
        // one and the other has to follow.
        Table::GameConst.Init(R"({"default_life":5,"life_time":1800})");
        Framework::Storage::StorageManager::Inst()->SetInitedForTest(true);
    }
    UserInfo* user() { return DataManager::Inst()->userInfo(); }
    // An option that is not there reads as "?", so a comparison fails with a visible mark instead
    // of touching an empty optional.
    static std::string Get(const std::string& name) { return DebugConsole::Get(DebugOptions::Category, name).value_or("?"); }
    static bool Set(const std::string& name, const std::string& text) {
        return DebugConsole::Set(DebugOptions::Category, name, text);
    }
};

}  // namespace

TEST_F(DebugOptionsTest, NothingIsBoundWithoutTheConsole) {
    DebugOptions::Bind();
    EXPECT_TRUE(DebugConsole::Options().empty());
    EXPECT_FALSE(Set("Coin", "999"));
    EXPECT_FALSE(DebugConsole::Invoke(DebugOptions::Category, "ClearCache"));
    EXPECT_EQ(user()->Coins(), 0);
}

TEST_F(DebugOptionsTest, TheOptionsReadAndWriteTheProfile) {
    DebugConsole::Init();
    DebugOptions::Bind();
    std::vector<std::string> names;
    for (const auto& o : DebugConsole::Options()) names.push_back(o.name);
    // The order is compared along with the names, so adding, renaming or moving an option in Bind
    // needs the same change here.
    EXPECT_EQ(names, (std::vector<std::string>{"Args2", "Args1", "ClearCache", "Level", "Coin", "Energy", "Star",
                                               "AddInfiniteLife", "giveContinueWinBonus"}));

    struct Case {
        std::string option, text;
        bool taken;
        std::string readBack;
    };
    const std::vector<Case> cases = {
        {"Level", "12", true, "12"},  {"Level", "0", true, "1"},     {"Level", "x", false, "1"},
        {"Coin", "750", true, "750"}, {"Energy", "99", true, "5"},   {"Energy", "-3", true, "0"},
        {"Star", "17", true, "17"},   {"Args2", "any text", true, "any text"},
        {"giveContinueWinBonus", "false", true, "false"},          {"giveContinueWinBonus", "no", false, "false"},
    };
    // The cases share one profile and run in order, so a refused text must read back what the case
    // before left: Level "0" is taken and raised to 1, then "x" is refused and still reads 1.
    // Being taken does not mean being kept as typed: Energy "-3" is taken and reads 0.
    for (const auto& c : cases) {
        EXPECT_EQ(Set(c.option, c.text), c.taken) << c.option << " " << c.text;
        EXPECT_EQ(Get(c.option), c.readBack) << c.option << " " << c.text;
    }
    // These reads go around the console, to prove the setters reached the real data and not just a
    // value the option echoes.
    EXPECT_EQ(user()->Coins(), 750);
    EXPECT_EQ(Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageUserInfo>()->CurStar(),
              17);
    EXPECT_FALSE(GameConfig::Inst()->giveContinueWinBonus);
}

TEST_F(DebugOptionsTest, InfiniteLifeTakesWholeSecondsFromTheFirstArgument) {
    DebugConsole::Init();
    DebugOptions::Bind();
    // Args1 takes any text; the number is judged when AddInfiniteLife runs. Invoke still returns
    // true for bad text but grants nothing, and "60s" shows that leading digits are not enough.
    for (const char* bad : {"", "abc", "60s", "1.5"}) {
        ASSERT_TRUE(Set("Args1", bad));
        ASSERT_TRUE(DebugConsole::Invoke(DebugOptions::Category, "AddInfiniteLife"));
        EXPECT_FALSE(MLifeManager::Inst()->InfiniteLife()) << bad;
    }
    ASSERT_TRUE(Set("Args1", "3600"));
    ASSERT_TRUE(DebugConsole::Invoke(DebugOptions::Category, "AddInfiniteLife"));
    engine::WallClock::Advance(1);
    EXPECT_TRUE(MLifeManager::Inst()->InfiniteLife());
    EXPECT_EQ(MLifeManager::Inst()->life.InfiniteLifeTimeSpan(), 3600);
}

TEST_F(DebugOptionsTest, ClearCacheEmptiesEveryStoredKeyAndQuits) {
    DebugConsole::Init();
    DebugOptions::Bind();
    // Two unrelated keys, one string and one int, show that the whole store is emptied and not one
    // known key.
    engine::Prefs::SetString("StorageData", "{}");
    engine::Prefs::SetInt("other", 3);
    ASSERT_TRUE(DebugConsole::Invoke(DebugOptions::Category, "ClearCache"));
    EXPECT_FALSE(engine::Prefs::HasKey("StorageData"));
    EXPECT_FALSE(engine::Prefs::HasKey("other"));
    EXPECT_TRUE(log_->Contains("清除缓存成功"));
    EXPECT_TRUE(GetEngine().QuitRequested());
}
