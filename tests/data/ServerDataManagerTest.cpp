/*
 * Drives the server data clients against a fake game server: the heartbeat timer, level ranks,
 * mail, sign-in and the cached activity list. A test takes a client from the ServerDataManager
 * singleton, queues a request, then steps engine frames until a callback or counter shows that the
 * reply has been handled. It checks both the client's state and what the server received. Account
 * id, session and gateway live in shared singletons, so they have to be in place before the first
 * request. Engine time moves only through stepped frames, which makes the timer checks depend on
 * the exact order of steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "data/LoginManager.h"
#include "data/ServerDataManager.h"
#include "data/StorageAccountInfo.h"
#include "data/StorageManager.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/WallClock.h"
#include "net/HttpRequestTool.h"
#include "net/URLConfig.h"
#include "support/EngineFixture.h"
#include "support/FakeGameServer.h"
#include "support/Pump.h"

using Framework::Storage::StorageAccountInfo;
using Framework::Storage::StorageManager;
using testsupport::FakeGameServer;
using Json = nlohmann::ordered_json;

namespace {

class ServerDataManagerTest : public testsupport::EngineTest {
protected:
    // The order matters: the engine must run before the singletons are used, and StorageManager
    // needs Init before GetStorage, which throws otherwise. The player id and session set here
    // make the player known and logged in; tests of the opposite case blank them again.
    void SetUp() override {
        EngineTest::SetUp();
        GameConfig::Inst()->DebugEnable = true;
        StorageManager::Inst()->Init();
        server_ = std::make_unique<FakeGameServer>(FakeGameServer::GameSettings());
        server_->UseAsGateway();
        StorageManager::Inst()->GetStorage<StorageAccountInfo>()->Uid(std::string("U1"));
        LoginManager::Inst()->Session = "debug_session";
    }
    // The server is released after the engine is torn down, so it outlives any request the engine
    // still has open.
    void TearDown() override {
        EngineTest::TearDown();
        server_.reset();
    }

    ServerDataManager* Manager() { return ServerDataManager::Inst(); }
    // Each step lasts only 1 ms of engine time, so waiting for a reply hardly moves the clock and
    // does not bring on a sixty-second heartbeat by itself.
    bool Pump(const std::function<bool()>& done) {
        return testsupport::PumpUntil([&] { StepFrames(1, 0.001); }, done);
    }
    // Lets the requests already queued finish.
    void Settle() {
        // Both conditions are needed, because WaitingCount leaves out the request in flight: with
        // two heartbeats sent, one is requesting and the count is 1. The result of Pump is
        // dropped, so a timeout shows only in the checks that follow.
        Pump([] { return !HttpRequestTool::Inst()->IsRequesting() && HttpRequestTool::Inst()->WaitingCount() == 0; });
    }

    std::unique_ptr<FakeGameServer> server_;
};

TEST_F(ServerDataManagerTest, InitBeatsAtOnceThenEverySixtySecondsOfRealTime) {
    // Running past 60 s before Init makes the periodic beat due on the first frame after it. That
    // is why two heartbeats are expected below: one from Init and one from the timer.
    StepFrames(1, 70.0);  // the application has run 70 s
    Manager();
    StepFrames(1);
    EXPECT_EQ(server_->Count(URLConfig::HeartBeat), 0u) << "nothing before Init";

    Manager()->Init();
    EXPECT_TRUE(HttpRequestTool::Inst()->IsRequesting()) << "one heartbeat at once";
    StepFrames(1);
    EXPECT_EQ(HttpRequestTool::Inst()->WaitingCount(), 1u) << "no periodic beat yet: the next frame sends one";
    Settle();
    EXPECT_EQ(server_->Count(URLConfig::HeartBeat), 2u);

    // Subtracts the time already spent since the last beat, so the clock lands 59.5 s after it. If
    // settling took 0.2 s, the step is 59.3 s. The further 1 s step then reaches about 60.5 s and
    // crosses the limit.
    StepFrames(1, 59.5 - (GetEngine().RealTime() - Manager()->m_LastUpdateTime));
    Settle();
    EXPECT_EQ(server_->Count(URLConfig::HeartBeat), 2u);
    StepFrames(1, 1.0);
    Settle();
    EXPECT_EQ(server_->Count(URLConfig::HeartBeat), 3u);
}

TEST_F(ServerDataManagerTest, HeartbeatWaitsForTheLoginAndSetsTheServerTime) {
    // Without a session neither Init nor the following frames may send a heartbeat.
    LoginManager::Inst()->Session.clear();
    Manager()->Init();
    StepFrames(3);
    EXPECT_EQ(server_->Count(URLConfig::HeartBeat), 0u);

    LoginManager::Inst()->Session = "debug_session";
    // The server speaks in milliseconds while serverTime holds whole seconds: 1'700'000'123'456
    // becomes 1'700'000'123 and the remaining 456 ms are dropped.
    server_->SetServerTimeMs(1'700'000'123'456);
    Manager()->Init();
    EXPECT_TRUE(Pump([&] { return Manager()->heartBeatInfo()->serverTime != 0; }));
    EXPECT_EQ(Manager()->heartBeatInfo()->serverTime, 1'700'000'123);
}

TEST_F(ServerDataManagerTest, RankRepliesAreReadAsFarAsTheyGo) {
    using Server = KVX::Scripts::Framework::Data::DataFramework::Server::LevelRankInfo;
    // One reply text with the state expected after parsing it. The names are compared in reply
    // order, so the parser must not sort rows by rank: in the first case Me with rank 2 stays
    // ahead of Ann with rank 1.
    struct Case {
        const char* name;
        std::string reply;
        std::vector<std::string> names;
        int selfRank, selfScore;
    };
    const std::vector<Case> cases = {
        {"the player's row is named Me", R"({"rankInfo":[{"isSelf":1,"UserName":"x","UserLevelRank":2,"UserLevelScore":9},)"
                                          R"({"isSelf":0,"UserName":"Ann","UserLevelRank":1,"UserLevelScore":12}],)"
                                          R"("selfInfo":{"rank":2,"score":9}})",
         {"Me", "Ann"}, 2, 9},
        {"isSelf as text does not mark the row", R"({"rankInfo":[{"isSelf":"1","UserName":"Bo","UserLevelRank":1,)"
                                                 R"("UserLevelScore":1}],"selfInfo":{"rank":1,"score":1}})",
         {"Bo"}, 1, 1},
        {"empty list, self from selfInfo", R"({"rankInfo":[],"selfInfo":{"rank":4,"score":30}})", {}, 4, 30},
        {"selfInfo absent", R"({"rankInfo":[]})", {}, 0, 0},
        {"a broken row costs only its bad members", R"({"rankInfo":[{"UserName":"Cy","UserLevelRank":1,"UserLevelScore":1},)"
                                                    R"({"UserName":"Di","UserLevelRank":"x"}],"selfInfo":{"rank":1,"score":1}})",
         {"Cy", "Di"}, 1, 1},
        {"unreadable self numbers read as 0", R"({"rankInfo":[],"selfInfo":{"rank":1e300,"score":"9"}})", {}, 0, 0},
        {"not JSON", "<html>", {}, -1, 0},
        {"empty reply", "", {}, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Server info;
        // The starting -1 tells two outcomes apart. A readable reply without selfInfo overwrites
        // it with 0, while text that is not JSON leaves it at -1.
        info.SelfRank = -1;
        // A leftover row from an earlier reply. It has to disappear in every case, even when the
        // new text cannot be parsed, so stale friends are not shown.
        info.UserLevelRankList.push_back({"old", 1, 1, false});
        info.ParseRankReply(c.reply);
        std::vector<std::string> names;
        for (auto& item : info.UserLevelRankList) names.push_back(item.UserName);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(info.SelfRank, c.selfRank);
        EXPECT_EQ(info.SelfScore, c.selfScore);
    }
}

TEST_F(ServerDataManagerTest, OneBadRankRowLeavesTheOtherFriendsListed) {
    // Six entries go in and five rows come out. Bo lacks a rank and gets 0; Cy has a text rank and
    // a score beyond int, so both are 0; the bare string is skipped; Di's oversized rank becomes 0
    // but -5 is kept; the last row has no name and becomes Me.
    server_->SetReply(URLConfig::GetFriendsLevelRank, [](const FakeGameServer::Request&) {
        return Json::parse(R"({"rankInfo":[
            {"UserName":"Ann","UserLevelRank":1,"UserLevelScore":300},
            {"UserName":"Bo","UserLevelScore":200},
            {"UserName":"Cy","UserLevelRank":"3","UserLevelScore":1e300},
            "not a row",
            {"UserName":"Di","UserLevelRank":99999999999999999999,"UserLevelScore":-5},
            {"isSelf":1,"UserLevelRank":5,"UserLevelScore":100}],
            "selfInfo":{"rank":5,"score":100}})");
    });
    // Has to exist before the request, since the warnings checked at the end are logged while the
    // reply is being parsed.
    engine::LogCapture log;
    auto* rank = Manager()->LevelRankInfo();
    int calls = 0;
    rank->GetFriendsLevelRankData(3, 100, [&] { ++calls; });
    ASSERT_TRUE(Pump([&] { return calls == 1; }));
    struct Row {
        std::string name;
        int rank, score;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows;
    for (const auto& item : rank->UserLevelRankList) rows.push_back({item.UserName, item.UserLevelRank, item.UserLevelScore});
    const std::vector<Row> expected = {{"Ann", 1, 300}, {"Bo", 0, 200}, {"Cy", 0, 0}, {"Di", 0, -5}, {"Me", 5, 100}};
    // Stops the test on a size mismatch, because the loop below indexes both vectors with the same
    // i.
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_TRUE(rows[i] == expected[i]) << i << ": " << rows[i].name;
    EXPECT_EQ(rank->SelfRank, 5);
    EXPECT_EQ(rank->SelfScore, 100);
    EXPECT_TRUE(log.ContainsSubstring("rank row \"UserLevelRank\": \"3\" is not a number; using 0"));
    EXPECT_TRUE(log.ContainsSubstring("a rank row is not an object"));
}

TEST_F(ServerDataManagerTest, FriendsRankAsksTheServerOnlyForAKnownPlayer) {
    auto* rank = Manager()->LevelRankInfo();
    int calls = 0;
    rank->GetFriendsLevelRankData(12, 3400, [&] { ++calls; });
    ASSERT_TRUE(Pump([&] { return calls == 1; }));
    auto body = server_->Requests(URLConfig::GetFriendsLevelRank)[0].body;
    EXPECT_EQ(body["level"], 12);
    EXPECT_EQ(body["score"], 3400);
    ASSERT_EQ(rank->UserLevelRankList.size(), 1u);
    EXPECT_EQ(rank->UserLevelRankList[0].UserName, "Me");
    EXPECT_EQ(rank->SelfScore, 3400);

    // An empty id makes the player unknown: SelfRank goes to -1 and no request is sent. The ten
    // frames give a wrongly queued request time to reach the server before the count is compared
    // with the earlier 1.
    StorageManager::Inst()->GetStorage<StorageAccountInfo>()->Uid(std::string());
    rank->GetFriendsLevelRankData(12, 1, [&] { ++calls; });
    StepFrames(10);
    EXPECT_EQ(rank->SelfRank, -1);
    EXPECT_EQ(server_->Count(URLConfig::GetFriendsLevelRank), 1u);
}

TEST_F(ServerDataManagerTest, MailAndSignInClients) {
    auto* mail = Manager()->serverMailInfo();
    int requested = 0;
    mail->RequestMail({1, 2}, [&] { ++requested; });
    std::vector<int> deleted;
    mail->DeleteMail({5, 6}, [&](const std::vector<int>& ids) { deleted = ids; });
    // The delete is queued after the mail request, so the test takes its answer as proof that the
    // mail reply was handled too. Only then does a count of 0 for requested mean anything.
    ASSERT_TRUE(Pump([&] { return deleted.size() == 2; }));
    EXPECT_EQ(requested, 0) << "a reply with code 0 ends the mail request without a callback";
    EXPECT_EQ(server_->Requests(URLConfig::MailList)[0].body["mail_ids"], Json::array({1, 2}));

    // A non-zero code is what makes RequestMail call back, the reverse of the code 0 reply above.
    server_->SetReply(URLConfig::MailList, [](const FakeGameServer::Request&) { return Json{{"code", 3}}; });
    mail->RequestMail({}, [&] { ++requested; });
    ASSERT_TRUE(Pump([&] { return requested == 1; }));

    auto* signin = Manager()->signinInfo();
    // A value the reply is not expected to give, so the wait below can tell that the callback has
    // run.
    int days = -1;
    bool today = false;
    signin->Signin([&](int d, bool s) {
        days = d;
        today = s;
    });
    ASSERT_TRUE(Pump([&] { return days != -1; }));
    EXPECT_EQ(days, 1);
    EXPECT_TRUE(today);
    EXPECT_FALSE(signin->canSign()) << "signed in today, and the heartbeat reports no sign-in status";
}

TEST_F(ServerDataManagerTest, ActivitiesStartFromTheCacheAndKeepItOnAnEmptyReply) {
    // With the clock fixed at 1000, psr is racing because 900 to 1100 encloses it, while x carries
    // no times and is not. The cache text must be stored before the first activityInfo call, since
    // the client is created once and starts from it.
    engine::WallClock::SetFixed(1000);
    engine::Prefs::SetString(ActivityInfo::AcitivityInfoCacheKey,
                             R"([{"activityName":"psr","StartTime":900,"CompetitionEndTime":1100},{"activityName":"x"}])");
    auto* info = Manager()->activityInfo();
    ASSERT_EQ(info->activities.size(), 2u);
    ASSERT_TRUE(info->GetActivityItem("psr"));
    EXPECT_TRUE(info->GetActivityItem("psr")->IsRacing());
    EXPECT_FALSE(info->GetActivityItem("x")->IsRacing());
    EXPECT_EQ(info->GetActivityItem("none"), nullptr);

    // An empty list from the server counts as no news: the two cached activities stay. No callback
    // is passed here, so the test waits for the queue to drain instead.
    server_->SetReply(URLConfig::GetActivityInfo, [](const FakeGameServer::Request&) { return Json::array(); });
    info->GetAllActivity();
    Settle();
    EXPECT_EQ(info->activities.size(), 2u);

    // This reply is an object whose member a holds the activity, not an array, and it is still
    // read as a list. A non-empty result replaces the entry and is written back to the cache, as
    // the search for r2 confirms.
    server_->SetReply(URLConfig::GetActivityInfo, [](const FakeGameServer::Request&) {
        return Json{{"a", {{"activityName", "psr"}, {"activityUuid", "r2"}}}};
    });
    const std::vector<ActivityItem>* got = nullptr;
    info->GetAllActivity([&](const std::vector<ActivityItem>* list) { got = list; });
    ASSERT_TRUE(Pump([&] { return got != nullptr; }));
    EXPECT_EQ(info->GetActivityItem("psr")->activityUuid, "r2");
    EXPECT_NE(engine::Prefs::GetString(ActivityInfo::AcitivityInfoCacheKey).find("r2"), std::string::npos);
    auto parsed = ActivityInfo::ParseActivityInfo(R"([{"activityName":"a"},{"rank":"bad"},{"activityName":"c"}])");
    ASSERT_EQ(parsed.size(), 3u) << "a bad number reads as 0 and the rest of the list stays";
    EXPECT_EQ(parsed[1].rank, 0);
    EXPECT_EQ(parsed[2].activityName, "c");
}

TEST_F(ServerDataManagerTest, HoldersAreMadeOnceAndKept) {
    auto* rank = Manager()->LevelRankInfo();
    auto* beat = Manager()->heartBeatInfo();
    // Init comes between the two lookups to show that it does not replace the holders; the raw
    // pointers handed out earlier must stay usable.
    Manager()->Init();
    EXPECT_EQ(Manager()->LevelRankInfo(), rank);
    EXPECT_EQ(Manager()->heartBeatInfo(), beat);
}

}  // namespace
