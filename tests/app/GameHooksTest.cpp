/*
 * Checks the function hooks through which lower folders reach game code, once as the fixture
 * leaves them and once all empty. A snapshot type copies the static hooks when it is built and can
 * write them back, so the fixture takes one after its base set-up and puts it back before the base
 * tear-down. The hooks are process-wide state, so a test that empties them would otherwise leak
 * into the next. The second test first gives the game real data, then clears the hooks, which
 * shows that the fallbacks come from the missing hooks and not from missing data.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CommonUtil.h"
#include "core/SystemClock.h"
#include "core/TableCells.h"
#include "data/DataManager.h"
#include "data/LoginManager.h"
#include "data/ServerDataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "engine/Reachability.h"
#include "net/Body.h"
#include "net/HeartBeatInfo.h"
#include "net/HttpRequestTool.h"
#include "support/EngineFixture.h"
#include "tables/Table.h"
#include "tables/TableTool.h"

using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;
using Framework::Tables::TableTool;

namespace {

// Every hook by which a lower folder calls a higher one, as they stand when made.
struct Hooks {
    // The member initialisers read the live statics, so building a Hooks with no arguments takes
    // the snapshot. A new hook needs a member here, a line in Install and a value in Clear.
    decltype(CommonUtil::itemSprite) itemSprite = CommonUtil::itemSprite;
    decltype(SystemClock::heartBeatServerTime) serverTime = SystemClock::heartBeatServerTime;
    decltype(Body::sources) body = Body::sources;
    decltype(HeartBeatInfo::hasSession) hasSession = HeartBeatInfo::hasSession;
    decltype(TableTool::storageInited) storageInited = TableTool::storageInited;
    decltype(TableTool::accountAdChannel) adChannel = TableTool::accountAdChannel;
    decltype(UserInfo::lives) lives = UserInfo::lives;
    decltype(LoginManager::restartGame) restart = LoginManager::restartGame;

    void Install() const {
        CommonUtil::itemSprite = itemSprite;
        SystemClock::heartBeatServerTime = serverTime;
        Body::sources = body;
        HeartBeatInfo::hasSession = hasSession;
        TableTool::storageInited = storageInited;
        TableTool::accountAdChannel = adChannel;
        UserInfo::lives = lives;
        LoginManager::restartGame = restart;
    }
    static void Clear() {
        // The values follow the members' order. One left out at the end would not be empty: its
        // initialiser would copy the hook as it stands, and Install would write it straight back.
        Hooks none{nullptr, nullptr, {}, nullptr, nullptr, nullptr, {}, nullptr};
        none.Install();
    }
};

class GameHooksTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Taken again here because the member's first copy dates from the fixture's construction,
        // before the base set-up ran.
        saved_ = Hooks{};
    }
    void TearDown() override {
        // Before the base tear-down, so that it runs with the same hooks as the set-up left.
        saved_.Install();
        EngineTest::TearDown();
    }

    Hooks saved_;
};

TEST_F(GameHooksTest, GameComponentsFillsEveryHook) {
    struct Case {
        const char* name;
        bool set;
    } cases[] = {
        {"CommonUtil::itemSprite", bool(CommonUtil::itemSprite)},
        {"SystemClock::heartBeatServerTime", bool(SystemClock::heartBeatServerTime)},
        {"Body::sources.channel", bool(Body::sources.channel)},
        {"Body::sources.language", bool(Body::sources.language)},
        {"Body::sources.gameUid", bool(Body::sources.gameUid)},
        {"HeartBeatInfo::hasSession", bool(HeartBeatInfo::hasSession)},
        {"TableTool::storageInited", bool(TableTool::storageInited)},
        {"TableTool::accountAdChannel", bool(TableTool::accountAdChannel)},
        {"UserInfo::lives.maxCount", bool(UserInfo::lives.maxCount)},
        {"UserInfo::lives.startCountDown", bool(UserInfo::lives.startCountDown)},
        {"UserInfo::lives.infiniteLife", bool(UserInfo::lives.infiniteLife)},
        {"UserInfo::lives.addInfiniteLife", bool(UserInfo::lives.addInfiniteLife)},
        {"LoginManager::restartGame", bool(LoginManager::restartGame)},
    };
    for (auto& c : cases) EXPECT_TRUE(c.set) << c.name;
}

TEST_F(GameHooksTest, UnsetHooksFallBackToHarmlessDefaults) {
    Table::GoodsId.Init(R"({"Coin":1,"Energy":2,"InfiniteEnergy1H":11})");
    Table::GameConst.Init(R"({"default_life":5})");
    StorageManager::Inst()->SetInitedForTest(true);
    // A session and a server time are both present, so the checks below cannot pass merely because
    // these are empty.
    LoginManager::Inst()->Session = "debug_session";
    ServerDataManager::Inst()->heartBeatInfo()->serverTime = 1'700'000'000;
    Hooks::Clear();

    HeartBeatBody body("Sync");
    EXPECT_EQ(body.pf, "unknown");
    EXPECT_EQ(body.lang, std::nullopt);
    EXPECT_EQ(body.gameUid, std::nullopt);

    // With the network reachable, only the missing session hook is left to hold the heartbeat
    // back.
    engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ServerDataManager::Inst()->heartBeatInfo()->HeartBeat();
    EXPECT_FALSE(HttpRequestTool::Inst()->IsRequesting()) << "no session: no heartbeat";

    SystemClock::Inst()->OnHeartBeat();
    // The clock has not taken the 1,700,000,000 stored above, since that value reaches it through
    // the cleared hook.
    EXPECT_LT(SystemClock::ServerTime(), 1000);

    EXPECT_EQ(CommonUtil::GetItemSprite(Int3(1, 1, 0)), nullptr);
    EXPECT_TRUE(log_->Contains("GetItemSprite: no goods icons before start-up"));

    auto* user = DataManager::Inst()->userInfo();
    // 9 is cut to default_life, 5; taking 2 then leaves 3, which an infinite-life period would
    // have prevented.
    user->Energy(9);
    EXPECT_EQ(user->Energy(), 5) << "the maximum is the game constant";
    user->ChangeEnergy(-2);
    EXPECT_EQ(user->Energy(), 3) << "no infinite-life period runs";
    // Goods 11 is InfiniteEnergy1H in the table above. Without the hook it is neither counted as
    // goods nor turned into stored infinite-life time.
    user->SetGoodsCount(11, 1);
    EXPECT_EQ(user->GetGoodsCount(11), 0);
    EXPECT_EQ(StorageManager::Inst()->GetStorage<StorageUserInfo>()->InfiniteLifeTimeSpan(), 0);

    LoginManager::Inst()->LogoutFB();
    EXPECT_TRUE(log_->Contains("LoginManager: no restart routine to run"));
}

}  // namespace
