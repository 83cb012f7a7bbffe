/*
 * Checks how analytics events are built, cached and sent in batches, with a fake game server
 * standing in as the gateway. An event goes in through TableBI or AnalyticsTool::Analytics and is
 * kept as JSON text in a cache store; with a player id set and the network reachable, recording an
 * event also sets off a batch. The tests read the cache back and compare it with the events the
 * server logged. Reachability and the push limits are shared by the whole process, so TearDown
 * restores them, and a test that starts the engine again repeats the setup it needs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CommonUtil.h"
#include "core/GameConfig.h"
#include "data/AnalyticsTool.h"
#include "data/LoginManager.h"
#include "data/StorageAccountInfo.h"
#include "data/StorageManager.h"
#include "data/TableBI.h"
#include "engine/Files.h"
#include "engine/Prefs.h"
#include "engine/Reachability.h"
#include "engine/WallClock.h"
#include "net/DeviceInfo.h"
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

// Fixed clock in Unix seconds. The expected texts spell it out as "1700000000", so a change here
// has to be made there too.
constexpr int kNow = 1'700'000'000;

// No player is logged in at first, so recorded events stay in the cache until a test calls LogIn.
// That lets the content tests read an event exactly as it was stored.
class AnalyticsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::WallClock::SetFixed(kNow);
        // The tests expect the common key debugMode to read "True" while this switch is on.
        GameConfig::Inst()->DebugEnable = true;
        Framework::DeviceHelper::Sources().deviceUniqueIdentifier = [] { return std::string("dev-1"); };
        // Marks storage as ready instead of running its Init. Tests that start the engine again
        // and record events set the mark once more.
        StorageManager::Inst()->SetInitedForTest(true);
        server_ = std::make_unique<FakeGameServer>(FakeGameServer::GameSettings());
        server_->UseAsGateway();
    }
    void TearDown() override {
        // Reachability and the two limits below are static, so a value set by one test would carry
        // over into the next without these lines.
        engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        AnalyticsTool::PushTimeoutSeconds = 60;
        AnalyticsTool::MaxCacheBytes = 256 * 1024;
        EngineTest::TearDown();
        // The engine is torn down while the server still exists, so a request that is under way
        // keeps its peer until then.
        server_.reset();
    }

    // Puts a player id and a session in place directly, with no login request, so the server's
    // request list holds only what the test itself causes.
    void LogIn() {
        StorageManager::Inst()->GetStorage<StorageAccountInfo>()->Uid(std::string("U1"));
        LoginManager::Inst()->Session = "s1";
    }
    // Steps one frame between checks of the condition; false means that the condition did not come
    // true in time.
    bool PumpUntil(const std::function<bool()>& done) {
        return testsupport::PumpUntil([&] { StepFrames(1); }, done);
    }
    // Waits for the push to end, which is not the same as being delivered: after an HTTP 500 this
    // also returns true, with the event still in the cache.
    bool Settled() {
        return PumpUntil([] { return !AnalyticsTool::isPushingLog(); });
    }
    // Parses with exceptions switched off, so text that is not JSON gives a discarded value here
    // instead of a throw.
    static Json Stored() {
        return Json::parse(AnalyticsTool::CacheStore().GetString(AnalyticsTool::BatchLogCacheKey), nullptr, false);
    }
    // Looks in the cache's own store and in the main preferences, because an older cache may still
    // lie in the latter. False therefore means that neither place holds one.
    static bool CacheStored() {
        return AnalyticsTool::CacheStore().HasKey(AnalyticsTool::BatchLogCacheKey) ||
               engine::Prefs::HasKey(AnalyticsTool::BatchLogCacheKey);
    }
    // Gives the keys in the order they were written, which works because Json is ordered_json; the
    // plain json type would sort them by name.
    static std::vector<std::string> Keys(const Json& object) {
        std::vector<std::string> keys;
        for (auto& [key, value] : object.items()) keys.push_back(key);
        return keys;
    }
    // Expects each item to have a text under event_name; get throws on another type, which fails
    // the test.
    static std::vector<std::string> Names(const std::vector<Json>& items) {
        std::vector<std::string> names;
        for (auto& item : items) names.push_back(item["event_name"].get<std::string>());
        return names;
    }
    // Records an event with no values of its own, so its data holds just the common keys. Empty
    // values are accepted, unlike std::nullopt.
    static void Event(const std::string& name) { AnalyticsTool::Analytics(name, AnalyticsTool::Values{}); }

    // Held by pointer so that TearDown can choose the moment it is destroyed, after the engine.
    std::unique_ptr<FakeGameServer> server_;
};

// Numbers become texts, so 12 is stored as "12", and the goods lists become JSON texts such as
// {"101":1}. Comparing the whole dump checks names, values and order at once.
TEST_F(AnalyticsTest, EventKeysComeFirstThenTheCommonKeysAllAsTexts) {
    TableBI::Complete_Level(12, 3, 480, {{101, 1}}, {{201, 2}, {205, 1}}, 1, 0, 2, 3, 20);
    Json stored = Stored();
    // The library reports size 1 for texts, numbers and discarded values as well, so the size
    // alone would not prove that an array was stored.
    ASSERT_TRUE(stored.is_array() && stored.size() == 1) << stored.dump();
    EXPECT_EQ(Keys(stored[0]), (std::vector<std::string>{"event_name", "event_data"}));
    EXPECT_EQ(stored[0]["event_name"], "Complete_Level");
    // event_data is itself a JSON text inside the item, hence the second parse.
    Json data = Json::parse(stored[0]["event_data"].get<std::string>());
    EXPECT_EQ(data.dump(),
              R"({"LevelId":"12","RemainMoves":"3","CoinNum":"480","PreUsedGoods":"{\"101\":1}",)"
              R"("InUsedGoods":"{\"201\":2,\"205\":1}","buyLifeCount":"1","watchAdCount":"0",)"
              R"("wheelGotLifeCount":"2","continuedWinRewardLevel":"3","usedCoinNum":"20","debugMode":"True",)"
              R"("logTime":")" + std::to_string(CommonUtil::GetTimeStamp(true)) +
                  R"(","localLogTime":"1700000000","AppVersion":"1.0.0","AssetVersion":"EmptyVersionInfo",)"
                  R"("CurrentLevel":"1","devId":"dev-1"})");
    // Recording an event tries to send only for a known player; with no id set, the event is in
    // the cache and the server has seen no batch.
    EXPECT_EQ(server_->Count(URLConfig::PushBatchLog), 0u) << "no game user id yet";
}

// A common key that the event already carries is not overwritten and keeps its place: logTime
// stays "5" and CurrentLevel stays "40", in front. The remaining common keys follow in their usual
// order.
TEST_F(AnalyticsTest, OwnCommonKeysWinAndAMissingDeviceIdIsLeftOut) {
    // With an empty device id the devId key is left out altogether rather than stored as an empty
    // text, and an error line is logged.
    Framework::DeviceHelper::Sources().deviceUniqueIdentifier = [] { return std::string(); };
    AnalyticsTool::Analytics("Custom", AnalyticsTool::Values{{"logTime", "5"}, {"CurrentLevel", "40"}});
    // An empty name and missing values each add nothing, which is why just one event is expected
    // after three calls.
    AnalyticsTool::Analytics("", AnalyticsTool::Values{});
    AnalyticsTool::Analytics("NoValues", std::nullopt);
    Json stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    Json data = Json::parse(stored[0]["event_data"].get<std::string>());
    EXPECT_EQ(Keys(data), (std::vector<std::string>{"logTime", "CurrentLevel", "debugMode", "localLogTime",
                                                    "AppVersion", "AssetVersion"}));
    EXPECT_EQ(data["logTime"], "5");
    EXPECT_EQ(data["CurrentLevel"], "40");
    EXPECT_TRUE(log_->Contains("[E]> BI devID ==null"));
}

// Runs each builder on an empty cache and compares the event name and the leading keys. The name
// need not match the method: Open_Close_Shop with "1" as its first argument is recorded as
// Open_Shop.
TEST_F(AnalyticsTest, EveryBuilderNamesItsEventAndAddsItsKeysInOrder) {
    using K = std::vector<std::string>;
    // The call is held as a function so that it runs after the engine restart in the loop and not
    // while the table is being built. The keys listed are the event's own, without the common
    // ones.
    struct Case {
        std::function<void()> send;
        std::string name;
        K keys;
    } cases[] = {
        {[] { TableBI::InitTime({{"Start", "0"}, {"Res", "12.5"}}); }, "InitTime", {"initCostTimeByStep"}},
        {[] { TableBI::Ad_Reward(3, 1, 0, 900, 1, 2); }, "Ad_Reward",
         {"step", "hasAd", "maxTimes", "leftCoin", "adcount", "levelAdCount"}},
        {[] { TableBI::Open_Close_Shop("1", "home", "coin"); }, "Open_Shop", {"state", "Source", "ShopType"}},
        {[] { TableBI::Custume_Click(4); }, "Custume_Click", {"productId"}},
        {[] { TableBI::PaySuccess(1, "gold1", 199, 7, 10, 0, "GooglePlay", 1); }, "PaySuccess",
         {"productId", "storeId", "price", "userLevel", "coinsBeforePay", "payTotalBeforePay", "pf",
          "isInPsrActivity"}},
        {[] { TableBI::Click_Level(5); }, "Click_Level", {"LevelId"}},
        {[] { TableBI::Enter_Level(5); }, "Enter_Level", {"LevelId"}},
        {[] { TableBI::Return_Level(5); }, "Return_Level", {"LevelId"}},
        {[] { TableBI::Fail_Level(5, 0, 1, {}, {}, 0, 0, 0, 0, 0); }, "Fail_Level",
         {"LevelId", "RemainMoves", "CoinNum", "PreUsedGoods", "InUsedGoods", "buyLifeCount", "watchAdCount",
          "wheelGotLifeCount", "continuedWinRewardLevel", "usedCoinNum"}},
        {[] { TableBI::NoWayOut_Level(5, 2); }, "NoWayOut_Level", {"LevelId", "RemainMoves"}},
        {[] { TableBI::Login(kNow); }, "Login", {"Time"}},
        {[] { TableBI::Daily_Sign(2, {{1, 50}}); }, "Daily_Sign", {"DayNum", "Award"}},
        {[] { TableBI::Version_Updating("1.0.0", "1.1.0", "1.0.1", "1.0.2"); }, "Version_Updating",
         {"OldAppVersion", "NewAppVersion", "OldAssetVersion", "NewAssetVersion"}},
        {[] { TableBI::Activity_Award(3, "1:5"); }, "Activity_Award", {"ActId", "Award"}},
        {[] { TableBI::Guild_succeed(8); }, "Guild_succeed", {"StepId"}},
        {[] { TableBI::Game_Start(); }, "Game_Start", {}},
        {[] { TableBI::Goods("add", 1, 5000000000LL, -1); }, "Goods", {"Action", "GoodsId", "NewNum", "ChangeNum"}},
        {[] { TableBI::BindAccount(1, "fb-7"); }, "BindAccount", {"accountType", "accountId"}},
        {[] { TableBI::ErrorMsg("m", "a"); }, "ErrorMsg", {"msg", "action"}},
        {[] { TableBI::LimitGift(1, 0, 3, 100, 60, 2); }, "LimitGift",
         {"type", "push", "giftId", "coin", "intervalTime", "showTime"}},
        {[] { TableBI::Reviews(1, 2, 3); }, "Reviews", {"type", "showNum", "showTime"}},
    };
    for (auto& c : cases) {
        // A restart per case empties the cache, so item 0 is the event of this case. The debug
        // switch and the ready mark are then set again as in SetUp.
        StartEngine(Options());
        GameConfig::Inst()->DebugEnable = true;
        StorageManager::Inst()->SetInitedForTest(true);
        c.send();
        Json stored = Stored();
        ASSERT_EQ(stored.size(), 1u) << c.name;
        EXPECT_EQ(stored[0]["event_name"], c.name);
        Json data = Json::parse(stored[0]["event_data"].get<std::string>());
        K keys = Keys(data);
        // Cuts off the common keys that follow the event's own. For Click_Level only "LevelId"
        // remains, and for Game_Start nothing does; if keys were missing, resize would pad with
        // empty texts and the comparison would fail.
        keys.resize(c.keys.size());
        EXPECT_EQ(keys, c.keys) << c.name;
        EXPECT_EQ(data["debugMode"], "True") << c.name;
    }
    // The cache still holds the event of the last case, Reviews(1, 2, 3), whose first argument is
    // stored as type "1".
    Json last = Json::parse(Stored()[0]["event_data"].get<std::string>());
    EXPECT_EQ(last["type"], "1");
}

// A list given as texts keeps its quotes and its order inside the nested JSON text, so "Start"
// stays before "Res" and "12.5" stays a text.
TEST_F(AnalyticsTest, NestedValuesAreJsonObjectTexts) {
    TableBI::InitTime({{"Start", "0"}, {"Res", "12.5"}});
    TableBI::Goods("add", 1, 5000000000LL, -1);
    Json stored = Stored();
    Json init = Json::parse(stored[0]["event_data"].get<std::string>());
    EXPECT_EQ(init["initCostTimeByStep"], R"({"Start":"0","Res":"12.5"})");
    Json goods = Json::parse(stored[1]["event_data"].get<std::string>());
    // 5000000000 is above 4294967296, the number of values 32 bits can hold, so a cut to 32 bits
    // on the way would show here.
    EXPECT_EQ(goods["NewNum"], "5000000000");
    EXPECT_EQ(goods["ChangeNum"], "-1");
}

// While offline, each event is cached and its push fails at once with a log line, without leaving
// the push flag set. The first event recorded online then carries the whole backlog in one
// request.
TEST_F(AnalyticsTest, OfflineEventsWaitAndGoWholeInTheFirstBatchOnceOnline) {
    LogIn();
    engine::Reachability::Set(engine::NetworkReachability::NotReachable);
    for (int i = 0; i < 10; ++i) Event("E" + std::to_string(i));
    EXPECT_EQ(Stored().size(), 10u);
    EXPECT_FALSE(AnalyticsTool::isPushingLog());
    EXPECT_TRUE(log_->ContainsSubstring("[E]> push batch log fail:"));

    engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Recording this event sets off the batch that also takes the ten waiting ones: 10 + 1 = 11
    // events, oldest first.
    Event("E10");
    ASSERT_TRUE(Settled());
    ASSERT_EQ(server_->Count(URLConfig::PushBatchLog), 1u);
    auto names = Names(server_->LoggedEvents());
    ASSERT_EQ(names.size(), 11u);
    EXPECT_EQ(names.front(), "E0");
    EXPECT_EQ(names.back(), "E10");
    EXPECT_FALSE(CacheStored()) << "an emptied cache leaves no preference";

    // The batch's own members come first, then the envelope shared with other requests, with the
    // player id at the end.
    auto request = server_->Requests(URLConfig::PushBatchLog).front();
    EXPECT_TRUE(request.signatureOk);
    EXPECT_EQ(Keys(request.body), (std::vector<std::string>{"logStr", "localTime", "name", "pf", "lang", "appVersion",
                                                            "gameUid"}));
    EXPECT_EQ(request.body["localTime"], "1700000000");
    EXPECT_EQ(request.body["name"], "CCBatchLog");
    EXPECT_EQ(request.body["gameUid"], "U1");
    // Parsing and dumping again gives text without spaces and with the same key order, so equality
    // shows that logStr was already compact.
    Json items = Json::parse(request.body["logStr"].get<std::string>());
    EXPECT_EQ(request.body["logStr"].get<std::string>(), items.dump()) << "compact";
}

// When a reply arrives, only the events that were in that batch leave the cache. B came later, so
// it must neither be lost with A nor be sent twice.
TEST_F(AnalyticsTest, AnEventRecordedDuringABatchStaysForTheNextOne) {
    LogIn();
    // Only the first batch stalls; the 0.3 seconds keep A under way while B is recorded.
    server_->SetFault(URLConfig::PushBatchLog, FakeGameServer::Fault::Stall, 1);
    server_->SetStallSeconds(0.3);
    Event("A");
    ASSERT_TRUE(AnalyticsTool::isPushingLog());
    Event("B");
    ASSERT_TRUE(Settled());
    // The end of a batch does not start the next one by itself: B waits until C is recorded, and
    // the two then go together.
    EXPECT_EQ(server_->Count(URLConfig::PushBatchLog), 1u);
    EXPECT_EQ(Names(server_->LoggedEvents()), (std::vector<std::string>{"A"}));
    Json stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["event_name"], "B");

    Event("C");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Names(server_->LoggedEvents()), (std::vector<std::string>{"A", "B", "C"}));
}

// Delivery is judged by whether a reply came, not by the code in it. The HTTP 500 leaves A in the
// cache, while the reply with code -1 empties it of both A and B.
TEST_F(AnalyticsTest, AnyReplyCountsAsDeliveredAndAFailureKeepsTheBatch) {
    LogIn();
    server_->SetFault(URLConfig::PushBatchLog, FakeGameServer::Fault::Http500, 1);
    Event("A");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Stored().size(), 1u);
    server_->SetReply(URLConfig::PushBatchLog, [](const FakeGameServer::Request&) { return Json{{"code", -1}}; });
    Event("B");
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(CacheStored());
    EXPECT_EQ(AnalyticsTool::CacheCount(), 0u);
}

// Starts the engine twice on the same files to stand for two runs of the game. The cache must be
// found again in analytics.json while prefs.json stays free of it.
TEST_F(AnalyticsTest, CacheSurvivesTheNextRunInAFileApartFromTheProfile) {
    auto options = Options();
    // Preferences have to go to real files here, since the test reads them from disk after the
    // restart.
    options.memoryPrefs = false;
    StartEngine(options);
    StorageManager::Inst()->SetInitedForTest(true);
    // Gives the main preferences something to hold, so that prefs.json has content to read; the
    // text read below is used without a check that the file exists.
    engine::Prefs::SetString("StorageData", "{}");
    Event("A");
    Event("B");
    StartEngine(options);
    EXPECT_EQ(engine::Files::ReadText(temp_->Path() + "/persistent/prefs.json")->find("BatchLogCacheKey"),
              std::string::npos);
    EXPECT_NE(engine::Files::ReadText(temp_->Path() + "/persistent/analytics.json")->find("BatchLogCacheKey"),
              std::string::npos);
    EXPECT_EQ(engine::Prefs::GetString("StorageData"), "{}");
    EXPECT_FALSE(engine::Prefs::HasKey(AnalyticsTool::BatchLogCacheKey));
    EXPECT_EQ(Stored().size(), 2u);
    StorageManager::Inst()->SetInitedForTest(true);
    // The test points the new run at the fake server again before it logs in, so that C sets off a
    // batch with A and B from the run before.
    server_->UseAsGateway();
    LogIn();
    Event("C");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Names(server_->LoggedEvents()), (std::vector<std::string>{"A", "B", "C"}));
}

// Events found in the main preferences are put in front of those already in the own store, and the
// new event goes last, giving Old, Mid, New. Afterwards the main preferences hold neither of the
// two keys.
TEST_F(AnalyticsTest, ACacheInTheMainPreferencesMovesToItsOwnStoreOlderEventsFirst) {
    const std::string old = R"([{"event_name":"Old","event_data":"{}"}])";
    // Both places hold unreadable text, so the one being moved may not overwrite the other; it
    // ends up under the same key with "_2" added.
    engine::Prefs::SetString(AnalyticsTool::UnreadableCacheKey, "junk");
    AnalyticsTool::CacheStore().SetString(AnalyticsTool::UnreadableCacheKey, "earlier junk");
    AnalyticsTool::CacheStore().SetString(AnalyticsTool::BatchLogCacheKey,
                                          R"([{"event_name":"Mid","event_data":"{}"}])");
    engine::Prefs::SetString(AnalyticsTool::BatchLogCacheKey, old);
    // By the time this event has been stored, the move has taken place; no restart is needed for
    // it.
    Event("New");
    std::vector<Json> items;
    for (auto& item : Stored()) items.push_back(item);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"Old", "Mid", "New"}));
    EXPECT_FALSE(engine::Prefs::HasKey(AnalyticsTool::BatchLogCacheKey));
    EXPECT_FALSE(engine::Prefs::HasKey(AnalyticsTool::UnreadableCacheKey));
    EXPECT_EQ(AnalyticsTool::CacheStore().GetString(AnalyticsTool::UnreadableCacheKey + "_2"), "junk");
    EXPECT_TRUE(log_->ContainsSubstring("moved 1 analytics events out of the main preferences"));
}

// Each stored event takes well over 100 bytes with its common keys, so 200 of them far exceed the
// 4000 allowed and the cap is passed many times over.
TEST_F(AnalyticsTest, ACacheOverItsCapDropsTheOldestEventsWithALogLine) {
    AnalyticsTool::MaxCacheBytes = 4000;
    for (int i = 0; i < 200; ++i) Event("E" + std::to_string(i));
    const std::string text = AnalyticsTool::CacheStore().GetString(AnalyticsTool::BatchLogCacheKey);
    EXPECT_LE(text.size(), AnalyticsTool::MaxCacheBytes);
    std::vector<Json> items;
    for (auto& item : Stored()) items.push_back(item);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(Names(items).back(), "E199");
    const auto names = Names(items);
    // The numbers must rise by exactly one from the first name left to the last. E198 followed by
    // E199 passes, while a gap would mean that an event from the middle was dropped.
    for (size_t i = 1; i < names.size(); ++i)
        EXPECT_EQ(std::stoi(names[i].substr(1)), std::stoi(names[i - 1].substr(1)) + 1) << "only the oldest go";
    EXPECT_TRUE(log_->ContainsSubstring("AnalyticsTool: the analytics cache passed 4000 bytes; dropped the"));
}

// Covers a text cut off inside its third event, an array with a number and an event with a
// non-text name in it, plain text, and an object where an array is expected. Events that can be
// read are kept in order and the new one is added behind them.
TEST_F(AnalyticsTest, UnreadableCacheKeepsTheEventsThatCanBeRead) {
    // The data of A contains "}]" inside a text, so a search for the end of an event that ignores
    // quotes would stop too early.
    const std::string a = R"({"event_name":"A","event_data":"{\"k\":\"}]\"}"})";
    const std::string b = R"({"event_name":"B","event_data":"{}"})";
    struct Case {
        std::string stored;
        std::vector<std::string> kept;
    } cases[] = {
        {"[" + a + "," + b + R"(,{"event_name":"C","event_da)", {"A", "B"}},
        {"[" + a + ",5," + R"({"event_name":7,"event_data":"{}"},)" + b + "]", {"A", "B"}},
        {"not json at all", {}},
        {R"({"event_name":"A"})", {}},
    };
    for (auto& c : cases) {
        StartEngine(Options());
        StorageManager::Inst()->SetInitedForTest(true);
        // Without this, a log line left by an earlier case could satisfy the check at the end of
        // the loop.
        log_->Clear();
        // Written to the main preferences on purpose: the damaged text has to survive the move to
        // the own store as well as the repair.
        engine::Prefs::SetString(AnalyticsTool::BatchLogCacheKey, c.stored);
        Event("New");
        std::vector<std::string> expected = c.kept;
        expected.push_back("New");
        std::vector<Json> items;
        for (auto& item : Stored()) items.push_back(item);
        EXPECT_EQ(Names(items), expected) << c.stored;
        // The damaged text is kept whole under its own key, so what could not be read is not
        // thrown away.
        EXPECT_EQ(AnalyticsTool::CacheStore().GetString(AnalyticsTool::UnreadableCacheKey), c.stored);
        EXPECT_TRUE(log_->ContainsSubstring("the analytics cache could not be read whole")) << c.stored;
    }
}

TEST_F(AnalyticsTest, ALargeDamagedCacheIsScannedOnceAndKeepsItsEvents) {
    // Each "[}" closes an array with a brace at the outer level: taking an object's text from a start
    // left over from an earlier object made this cache copy gigabytes.
    const std::string a = R"({"event_name":"A","event_data":"{}"})";
    const std::string b = R"({"event_name":"B","event_data":"{}"})";
    std::string junk;
    for (int i = 0; i < 50000; ++i) junk += "[}";
    // The last event is cut off, so the text cannot be parsed in one go and has to be scanned. B
    // lies behind 100,000 characters of junk and must still be found.
    const std::string stored = "[" + a + "," + junk + "," + b + R"(,{"event_name":"C")";
    engine::Prefs::SetString(AnalyticsTool::BatchLogCacheKey, stored);
    Event("New");
    std::vector<Json> items;
    for (auto& item : Stored()) items.push_back(item);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"A", "B", "New"}));
    EXPECT_EQ(AnalyticsTool::CacheStore().GetString(AnalyticsTool::UnreadableCacheKey), stored);
}

// A batch dropped by the full request queue never calls back, so the push flag would stay set for
// good. The time limit lets a later event give up on that batch and send its events again.
TEST_F(AnalyticsTest, ABatchThatNeverAnswersDoesNotBlockTheNextOneForGood) {
    LogIn();
    AnalyticsTool::PushTimeoutSeconds = 5;
    server_->SetFault(URLConfig::HeartBeat, FakeGameServer::Fault::Stall);
    server_->SetStallSeconds(0.05);
    // Sends one message more than the limit, so the queue is full even if one of them has already
    // left it to be sent.
    for (size_t i = 0; i <= HttpRequestTool::MaxCacheMessageListCount; ++i)
        HttpRequestTool::SendMessage(std::make_shared<HeartBeatBody>(URLConfig::HeartBeat), [](const std::string&) {});
    Event("A");  // dropped: the queue is full
    EXPECT_TRUE(AnalyticsTool::isPushingLog());
    // Six frames of one second each pass the limit of 5 seconds.
    StepFrames(6, 1.0);
    // The queue has to drain first, or the batch set off by B could be dropped in the same way as
    // the one before.
    ASSERT_TRUE(PumpUntil([] { return HttpRequestTool::Inst()->WaitingCount() == 0; }));
    EXPECT_TRUE(AnalyticsTool::isPushingLog()) << "the dropped batch never answers";
    Event("B");
    // The time limit takes effect when the next event is recorded, not while frames pass: the flag
    // was still set just before B, and the line is in the log right after it.
    EXPECT_TRUE(log_->Contains("[E]> push batch log fail:no answer"));
    ASSERT_TRUE(PumpUntil([&] { return server_->LoggedEvents().size() == 2; }));
    EXPECT_EQ(Names(server_->LoggedEvents()), (std::vector<std::string>{"A", "B"}));
}

}  // namespace
