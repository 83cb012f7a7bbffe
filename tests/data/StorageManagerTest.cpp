/*
 * Follows the player's profile between the records in memory, one prefs entry under storageKey,
 * and the server. A counted change raises LocalVersion; later frames write it to prefs once more
 * than two seconds have passed since the last save, and push it after more than twenty once the
 * player is logged in. LastSavedLocalVersion and LastSavedRemoteVersion tell how far each copy has
 * got, and pausing skips the waits. Loading is checked by preparing prefs before Init or
 * restarting the engine over saved data, including text that cannot be read and is set aside.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/EventDispatcher.h"
#include "core/GameConfig.h"
#include "data/LoginManager.h"
#include "data/StorageAccountInfo.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/SyncPlayDataBody.h"
#include "engine/Crypto.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "net/HttpRequestTool.h"
#include "net/URLConfig.h"
#include "support/EngineFixture.h"
#include "support/FakeGameServer.h"
#include "support/Pump.h"

using Framework::Storage::StorageAccountInfo;
using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;
using testsupport::FakeGameServer;

namespace {

// The account record as saved after exactly one counted change: _StorageVersion has gone from 0 to
// 1 with it, and _AppVersion was filled in by Init. The comparison is on exact text, so field
// order matters.
const std::string kFreshAccount =
    R"({"_Uid":null,"_FbId":null,"_AppleUserId":null,"_DevId":null,"_AppVersion":"1.0.0","_StorageVersion":1,)"
    R"("_StorageId":0,"_OtherData":null,"_InstallTime":0,"_OnlineDay":0,"_adChannel":null})";

class StorageManagerTest : public testsupport::EngineTest {
protected:
    // Init is left to each test, because several must first register a listener or place stored
    // text that Init will read.
    void SetUp() override {
        EngineTest::SetUp();
        GameConfig::Inst()->DebugEnable = true;
    }
    // SyncLockTimeout is static and outlives the manager, so the value one test lowers to 5 is put
    // back here for the next test.
    void TearDown() override {
        EngineTest::TearDown();
        server_.reset();
        StorageManager::SyncLockTimeout = 60;
    }

    StorageManager* Manager() { return StorageManager::Inst(); }
    // Looked up on every call and not kept in the fixture, because some tests restart the engine,
    // after which the records have to be fetched from the manager again.
    StorageUserInfo* User() { return Manager()->GetStorage<StorageUserInfo>(); }
    StorageAccountInfo* Account() { return Manager()->GetStorage<StorageAccountInfo>(); }
    std::string Stored() const { return engine::Prefs::GetString(StorageManager::storageKey); }

    // Call only after Init, since Account() throws before it. Both sides need the same sign prefix
    // for the signature to match. Writing the id is not counted, so logging in leaves no local
    // save pending; the pause test relies on this.
    void StartServerAndLogIn() {
        auto settings = FakeGameServer::GameSettings();
        settings.playDataSignPrefix = SyncPlayDataBody::SignPrefix();
        server_ = std::make_unique<FakeGameServer>(settings);
        server_->UseAsGateway();
        Account()->Uid(std::string("U1"));
        LoginManager::Inst()->Session = "s1";
        LoginManager::Inst()->loginStatus = LoginManager::LoginStatus::LOGINSUCESS;
    }

    bool PumpUntil(const std::function<bool()>& done) {
        return testsupport::PumpUntil([&] { StepFrames(1); }, done);
    }

    std::unique_ptr<FakeGameServer> server_;
};

TEST_F(StorageManagerTest, FirstStartHasDefaultsAndStoresNothingUntilACountedChange) {
    bool initFired = false;
    // Registered before Init because the event fires during it.
    EventUtil::EventDispatcher::AddEventListener("StorageInit", engine::Action([&] { initFired = true; }));
    // The inner catch checks the message and then rethrows, so that the outer macro can still
    // check the exception type.
    EXPECT_THROW(
        {
            try {
                Manager()->GetStorage<StorageUserInfo>();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), StorageManager::kNotInitialised);
                throw;
            }
        },
        std::runtime_error);

    Manager()->Init();
    // The listener holds a reference to the local initFired, so it is removed before that variable
    // goes out of scope.
    EventUtil::EventDispatcher::TheRouter().erase("StorageInit");
    EXPECT_TRUE(initFired);
    EXPECT_TRUE(log_->Contains("[I]> No local storage data can read! "));
    EXPECT_EQ(Account()->AppVersion(), "1.0.0");
    // Init has already set AppVersion, but that write is not counted, so even 200 frames store
    // nothing.
    StepFrames(200);
    EXPECT_FALSE(engine::Prefs::HasKey(StorageManager::storageKey));

    User()->Level(1);
    // One frame is enough here: the frames stepped above have used up the two-second wait, which
    // runs from initialisation and not from the change.
    StepFrames(1);
    ASSERT_TRUE(engine::Prefs::HasKey(StorageManager::storageKey));
    EXPECT_EQ(Stored(),
              R"({"StorageAccountInfo":)" + kFreshAccount +
                  R"(,"StorageUserInfo":{"_HasSetDefault":false,"_HasGive5Star":false,"_HeadIconID":0,)"
                  R"("_NickName":null,"_Level":1,"_CurStar":0,"_Rated":false,"_HasTutorialPersonalRace":false,)"
                  R"("_HasTutorialDailyTarget":false,"_HasTutorialDailyWheel":false,"_HasFirstPurchase":false,)"
                  R"("_PayTotal":0,"_CountDownTime":0,"_InfiniteLifeStartTime":0,"_InfiniteLifeTimeSpan":0,)"
                  R"("_GuideFinishLevel":0,"_LevelBox_GainLevel":0,"_continuedWinCount":0,"_FreeWheelStarTime":0,)"
                  R"("_LoginRewardDate":0,"_LoginRewardDay":0,"_TutorialRewardLevel":0,"_PurchaseCoinsAmount":0,)"
                  R"("_PurchaRewardLevel":0,"_LoginRewardLastDay":0,"_MailData":[],"_GoodsCount":{},)"
                  R"("_AlreadyGuide":[],"_Purchased":[],"_AdWheelCount":{},"_DailyWheel":{},)"
                  R"("_DailyAdWheelCount":{},"_DailyBI":{},"_DailyTargetRewardCollected":{},"_LevelScore":{},)"
                  R"("_DailyAdPlayCount":{},"_PurchaseTransactions":{}}})");
}

TEST_F(StorageManagerTest, ChangesAreSavedMoreThanTwoSecondsApart) {
    Manager()->Init();
    User()->Level(2);
    StepFrames(4, 0.25);  // 1 s
    EXPECT_FALSE(engine::Prefs::HasKey(StorageManager::storageKey)) << "the timer starts at the initialisation";
    // Five more steps bring the total to 9 × 0.25 = 2.25 s, past the limit, so the save happens on
    // this last frame and the wait starts again from there.
    StepFrames(5, 0.25);
    ASSERT_TRUE(engine::Prefs::HasKey(StorageManager::storageKey));
    EXPECT_NE(Stored().find(R"("_Level":2)"), std::string::npos);

    User()->Level(3);
    // A step of 0.25 is exact in binary, so eight of them add up to 2 without rounding. That lets
    // the test pin the strict comparison: at 2.0 s the old level is still stored, at 2.25 s the
    // new one is.
    StepFrames(8, 0.25);  // exactly 2 s: not more
    EXPECT_NE(Stored().find(R"("_Level":2)"), std::string::npos);
    StepFrames(1, 0.25);
    EXPECT_NE(Stored().find(R"("_Level":3)"), std::string::npos);
    EXPECT_EQ(Manager()->LastSavedLocalVersion(), Manager()->LocalVersion());
}

TEST_F(StorageManagerTest, PlayerIsToldOnceWhenProgressCannotBeSaved) {
    auto options = Options();
    options.memoryPrefs = false;
    StartEngine(options);
    GameConfig::Inst()->DebugEnable = true;
    // Placing a file inside prefs.json turns that path into a directory, so the prefs file cannot
    // be written there. In-memory prefs are switched off above because they would never touch the
    // disk.
    ASSERT_TRUE(engine::Files::WriteTextAtomic(options.persistentPath + "/prefs.json/in-the-way", "x"));
    Manager()->Init();
    log_->Clear();
    // Ten changes, each followed by 20 × 0.25 = 5 s, so every round is past the two-second limit
    // and has something to save. The log must still hold a single error and a single warning.
    for (int level = 2; level < 12; ++level) {
        User()->Level(level);
        StepFrames(20, 0.25);
    }
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 1u) << "the failed write is logged once";
    EXPECT_EQ(log_->Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log_->ContainsSubstring("progress cannot be saved on this device"));
    EXPECT_TRUE(log_->Contains("[I]> Toast: save_fail_tip"));
    EXPECT_TRUE(GetEngine().Prefs().Dirty()) << "kept for a later retry";
}

TEST_F(StorageManagerTest, PauseSavesAtOnce) {
    Manager()->Init();
    User()->CurStar(4);
    // No frame is stepped after the change, so the stored text can only come from the pause
    // itself.
    GetEngine().SetApplicationPaused(true);
    EXPECT_NE(Stored().find(R"("_CurStar":4)"), std::string::npos);
}

TEST_F(StorageManagerTest, ChangeIsPushedAfterTwentySecondsOnlyOnceLoggedIn) {
    Manager()->Init();
    auto settings = FakeGameServer::GameSettings();
    settings.playDataSignPrefix = SyncPlayDataBody::SignPrefix();
    server_ = std::make_unique<FakeGameServer>(settings);
    server_->UseAsGateway();
    Account()->Uid(std::string("U1"));
    User()->Level(5);
    // 25 s is more than the push interval, so the missing login is the only thing holding the push
    // back. After login the interval has already run out and the push needs no new wait.
    StepFrames(25, 1.0);
    EXPECT_EQ(server_->Count(URLConfig::SyncPlayData), 0u) << "not logged in";

    LoginManager::Inst()->Session = "s1";
    LoginManager::Inst()->loginStatus = LoginManager::LoginStatus::LOGINSUCESS;
    ASSERT_TRUE(PumpUntil([&] { return Manager()->LastSavedRemoteVersion() == Manager()->LocalVersion(); }));
    ASSERT_EQ(server_->Count(URLConfig::SyncPlayData), 1u);
    auto request = server_->Requests(URLConfig::SyncPlayData).front();
    const std::string playdata = request.body["playdata"].get<std::string>();
    // The payload is the same text as the local copy. The signature is the MD5 of the prefix
    // followed by that text, so re-serialising it between signing and sending would break the
    // match.
    EXPECT_EQ(playdata, Stored());
    EXPECT_EQ(request.body["sign"], engine::Crypto::Md5Hex(SyncPlayDataBody::SignPrefix() + playdata));
    EXPECT_EQ(request.body["gameUid"], "U1");
    EXPECT_EQ(server_->PlayData("U1"), playdata);
    // The lock is held while a push is unanswered and must be free again once the reply has
    // arrived, or later pushes would be blocked.
    EXPECT_FALSE(Manager()->SyncLocked());
    EXPECT_TRUE(log_->ContainsSubstring("SaveToRemote Sucess :"));

    // The next change waits for more than 20 s of frame time since that push.
    User()->Level(6);
    StepFrames(10, 1.0);
    EXPECT_EQ(server_->Count(URLConfig::SyncPlayData), 1u);
    // 10 + 11 = 21 s since the push, just over the limit.
    StepFrames(11, 1.0);
    ASSERT_TRUE(PumpUntil([&] { return server_->Count(URLConfig::SyncPlayData) == 2; }));
}

TEST_F(StorageManagerTest, PauseWithNothingChangedPushesOnceLoggedInAndWritesNothing) {
    Manager()->Init();
    StartServerAndLogIn();
    // The two targets differ: a local write needs a counted change, while pausing pushes to the
    // server regardless. Resuming pushes once more, which gives the second request.
    GetEngine().SetApplicationPaused(true);
    EXPECT_FALSE(engine::Prefs::HasKey(StorageManager::storageKey));
    ASSERT_TRUE(PumpUntil([&] { return server_->Count(URLConfig::SyncPlayData) == 1; }));
    GetEngine().SetApplicationPaused(false);
    ASSERT_TRUE(PumpUntil([&] { return server_->Count(URLConfig::SyncPlayData) == 2; }));
    EXPECT_FALSE(engine::Prefs::HasKey(StorageManager::storageKey));
}

TEST_F(StorageManagerTest, DroppedPushDoesNotHoldTheLockForGood) {
    Manager()->Init();
    StartServerAndLogIn();
    StorageManager::SyncLockTimeout = 5;
    server_->SetFault(URLConfig::HeartBeat, FakeGameServer::Fault::Stall);
    server_->SetStallSeconds(2);
    // The loop runs one time more than the queue limit because the first message goes straight
    // into flight and does not count as waiting. The stalled heartbeat keeps it there, so the rest
    // fill the queue exactly.
    for (size_t i = 0; i <= HttpRequestTool::MaxCacheMessageListCount; ++i)
        HttpRequestTool::SendMessage(std::make_shared<HeartBeatBody>(URLConfig::HeartBeat), [](const std::string&) {});
    ASSERT_EQ(HttpRequestTool::Inst()->WaitingCount(), HttpRequestTool::MaxCacheMessageListCount);

    Manager()->SaveToRemote(Manager()->LocalVersion());  // dropped: the queue is full
    // The lock is taken although the message was dropped, and no reply will come to release it.
    // Only the timeout can: six seconds of frames exceed the limit of 5, and the failure is
    // logged.
    EXPECT_TRUE(Manager()->SyncLocked());
    StepFrames(6, 1.0);
    EXPECT_FALSE(Manager()->SyncLocked());
    EXPECT_TRUE(log_->Contains("SaveToRemote Fail : no answer"));
}

TEST_F(StorageManagerTest, UnreadableProfileIsKeptAsideBeforeAFreshOneIsSaved) {
    struct Case {
        // Three ways to be unreadable: broken JSON, a root that is an array, and a record that is
        // not an object.
        const char* stored;
    } cases[] = {{"{broken"}, {"[1,2]"}, {R"({"StorageUserInfo":[5]})"}};
    for (auto& c : cases) {
        StartEngine(Options());
        GameConfig::Inst()->DebugEnable = true;
        log_->Clear();
        // Stored before Init, because Init is what reads it and copies it to unreadableKey.
        engine::Prefs::SetString(StorageManager::storageKey, c.stored);
        Manager()->Init();
        EXPECT_EQ(engine::Prefs::GetString(StorageManager::unreadableKey), c.stored) << c.stored;
        EXPECT_TRUE(log_->ContainsSubstring("could not be read")) << c.stored;
        EXPECT_TRUE(log_->Contains("[I]>  read storage json from local : " + std::string(c.stored))) << c.stored;

        User()->Level(3);
        // The pause writes the fresh profile over the unreadable text, so from here the copy under
        // unreadableKey is the only one left and must not be touched.
        GetEngine().SetApplicationPaused(true);
        EXPECT_NE(Stored().find(R"("_Level":3)"), std::string::npos) << c.stored;
        EXPECT_EQ(engine::Prefs::GetString(StorageManager::unreadableKey), c.stored) << c.stored;
    }
}

TEST_F(StorageManagerTest, WrongTypedValuesReadAsDefaultsAndTheRestOfTheProfileIsKept) {
    // Here both records are objects, so only single values fail. In _GoodsCount the key a is
    // skipped and 2 stays, giving a count of 1. In _DailyBI the inner key x is skipped, while key
    // 4 stays with 0 because its value is text.
    const std::string stored =
        R"({"StorageAccountInfo":{"_Uid":7,"_AppVersion":"1.0.0","_StorageId":3},)"
        R"("StorageUserInfo":{"_HasSetDefault":"yes","_NickName":5,"_Level":7,"_Rated":1,)"
        R"("_GoodsCount":{"a":1,"2":5},"_AlreadyGuide":{"1":1},"_DailyBI":{"d":{"x":1,"4":"9"}},"_CurStar":2}})";
    engine::Prefs::SetString(StorageManager::storageKey, stored);
    Manager()->Init();

    EXPECT_FALSE(engine::Prefs::HasKey(StorageManager::unreadableKey));
    EXPECT_EQ(Account()->Uid(), std::nullopt);
    EXPECT_EQ(Account()->StorageId(), 3);
    EXPECT_FALSE(User()->HasSetDefault());
    EXPECT_FALSE(User()->Rated());
    EXPECT_EQ(User()->NickName(), std::nullopt);
    EXPECT_EQ(User()->Level(), 7);
    EXPECT_EQ(User()->CurStar(), 2);
    EXPECT_EQ(User()->GoodsCount().Item(2), 5);
    EXPECT_EQ(User()->GoodsCount().Count(), 1u);
    EXPECT_EQ(User()->AlreadyGuide().Count(), 0u);
    EXPECT_EQ(User()->DailyBI().Item("d"), (std::map<int, int>{{4, 0}}));
    for (const char* line : {"saved profile: _HasSetDefault = \"yes\" is not a flag; using the default",
                             "saved profile: _NickName = 5 is not a text; using the default",
                             "saved profile: _Uid = 7 is not a text; using the default",
                             "saved profile: _GoodsCount has the key \"a\", which is not a number; entry skipped",
                             "saved profile: _AlreadyGuide = {\"1\":1} is not an array; using the default"})
        EXPECT_TRUE(log_->ContainsSubstring(line)) << line;
    EXPECT_FALSE(log_->ContainsSubstring("could not be read"));
}

TEST_F(StorageManagerTest, ManagerDroppedWithoutSavingLeavesTheLastSavedProfileIntact) {
    auto options = Options();
    options.memoryPrefs = false;
    StartEngine(options);
    Manager()->Init();
    User()->Level(8);
    User()->GoodsCount().Item(1, 300);
    // A single 3 s frame passes the two-second limit and saves level 8.
    StepFrames(1, 3.0);
    const std::string saved = Stored();
    ASSERT_NE(saved.find(R"("_Level":8)"), std::string::npos);

    User()->Level(9);  // never saved
    StartEngine(options);
    // Compared before Init, so that it shows what dropping the manager left behind and not
    // something written while loading.
    EXPECT_EQ(Stored(), saved);
    Manager()->Init();
    EXPECT_EQ(User()->Level(), 8);
    EXPECT_EQ(User()->GoodsCount().Item(1), 300);
    EXPECT_FALSE(engine::Prefs::HasKey(StorageManager::unreadableKey));
}

TEST_F(StorageManagerTest, ServerDocumentIsMergedAndStoredAsGiven) {
    Manager()->Init();
    User()->NickName(std::string("Me"));
    User()->CurStar(2);
    User()->AlreadyGuide().Add(1);
    // Covers three merge rules: a given value wins (_Level 7), a null or missing one keeps the
    // local value (Me and 2 stars), and list entries are appended, so one local guide plus two
    // from the server makes 3.
    const std::string server =
        R"({"StorageUserInfo":{"_Level":7,"_NickName":null,"_AlreadyGuide":[4,5]}})";
    EXPECT_TRUE(Manager()->SetData(server, false));
    EXPECT_EQ(User()->Level(), 7);
    EXPECT_EQ(User()->CurStar(), 2);
    EXPECT_EQ(User()->NickName(), "Me");
    EXPECT_EQ(User()->AlreadyGuide().Count(), 3u);
    // Prefs receive the server's text itself, not the merged records, so the local star count is
    // only in memory. Equal versions mean no local save is pending until another counted change.
    EXPECT_EQ(Stored(), server);
    EXPECT_EQ(Manager()->LastSavedLocalVersion(), Manager()->LocalVersion());
}

}  // namespace
