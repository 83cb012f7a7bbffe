/*
 * Checks the login flow and the binding of social and Apple accounts against a fake game server. A
 * login builds its body from preferences, account records and SDK tokens, sends it or takes the
 * reply kept by the start request, merges the server's copy of the play data where that is due,
 * and reports once through its callback. Other tests cover logging in again after an expired
 * session, waiting requests and the recorded step times. The server outlives engine restarts
 * inside a test, so loops clear its faults, replies or request list between cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/BundleStartHelper.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "core/GameConfig.h"
#include "data/AnalyticsTool.h"
#include "data/LoginManager.h"
#include "data/LoginOtherDevicePanel.h"
#include "data/StorageAccountInfo.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "engine/Prefs.h"
#include "engine/Reachability.h"
#include "engine/WallClock.h"
#include "net/DeviceInfo.h"
#include "net/HttpRequestTool.h"
#include "net/URLConfig.h"
#include "sdk/AppleSignIn.h"
#include "sdk/SocialSdk.h"
#include "support/EngineFixture.h"
#include "support/FakeGameServer.h"
#include "support/Pump.h"

using Framework::Storage::StorageAccountInfo;
using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;
using testsupport::FakeGameServer;
using Json = nlohmann::ordered_json;
using Status = LoginManager::LoginStatus;

namespace {

static_assert(std::is_base_of_v<BaseUI, LoginOtherDevicePanel>);

class LoginManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameConfig::Inst()->DebugEnable = true;
        // Runs the real Init, since these tests write account and user records and let a login
        // merge into them.
        StorageManager::Inst()->Init();
        server_ = std::make_unique<FakeGameServer>(FakeGameServer::GameSettings());
        server_->UseAsGateway();
    }
    void TearDown() override {
        EngineTest::TearDown();
        server_.reset();
        // The time-out and reachability are static and are changed by the failure test, so they
        // are put back here.
        HttpRequestTool::TimeoutSeconds = 8;
        engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    LoginManager* Login() { return LoginManager::Inst(); }
    StorageAccountInfo* Account() { return StorageManager::Inst()->GetStorage<StorageAccountInfo>(); }
    StorageUserInfo* User() { return StorageManager::Inst()->GetStorage<StorageUserInfo>(); }

    bool Pump(const std::function<bool()>& done, double seconds = 5) {
        return testsupport::PumpUntil([&] { StepFrames(1); }, done, seconds);
    }

    // Logs in and waits for the outcome; the callback's answers, in order.
    std::vector<bool> LogIn() {
        std::vector<bool> answers;
        Login()->Login([&](bool ok) { answers.push_back(ok); });
        // Fifteen seconds are longer than the default request time-out of 8, so a login that times
        // out still ends inside this wait.
        Pump([&] { return Login()->loginStatus != Status::LOGINING; }, 15);
        // Two more frames give a second call of the callback the chance to show up; comparing with
        // a list of one answer then catches it. The callback refers to the local list, so it must
        // not come after the return.
        StepFrames(2);
        return answers;
    }

    // A stored document of the server for a player with the given save counter and level.
    static std::string ServerCopy(const std::string& uid, int version, int level) {
        // The version given here is what a login compares with the local one, and the foreign
        // device id marks the document as coming from elsewhere.
        Json doc = {{"StorageAccountInfo", {{"_Uid", uid}, {"_DevId", "other-device"}, {"_StorageVersion", version}}},
                    {"StorageUserInfo", {{"_Level", level}}}};
        return doc.dump();
    }

    std::unique_ptr<FakeGameServer> server_;
};

// A social id goes before an Apple id when both are present, and without either the player is a
// guest with null members. The token is sent only if the SDK holds one at that moment; otherwise
// the id goes out with a null token.
TEST_F(LoginManagerTest, LoginBodyNamesTheBoundAccountWithItsToken) {
    struct Case {
        const char* name;
        std::string fbidPref, appleUserIdPref;
        std::optional<std::string> fbIdRecord;
        bool socialLoggedInAsFbid, appleHeld;
        Json type, id, thirdtoken;
    };
    const std::vector<Case> cases = {
        {"guest", "", "", std::nullopt, false, false, nullptr, nullptr, nullptr},
        {"social with its token", "10001", "", std::nullopt, true, false, "facebook", "10001", "social-token-1"},
        {"social without a token at hand", "10001", "", std::nullopt, false, false, "facebook", "10001", nullptr},
        {"record copied to the preference", "", "", "10001", true, false, "facebook", "10001", "social-token-1"},
        {"social before Apple", "10001", "apple.user.1", std::nullopt, true, true, "facebook", "10001",
         "social-token-1"},
        {"Apple with its identity token", "", "apple.user.1", std::nullopt, false, true, "apple", "apple.user.1",
         "apple-identity-token-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new run, because the ids in the preferences and the account record
        // would otherwise carry over into the next one.
        StartEngine(Options());
        StorageManager::Inst()->Init();
        if (!c.fbidPref.empty()) LoginManager::fbid(c.fbidPref);
        if (!c.appleUserIdPref.empty()) LoginManager::appleUserId(c.appleUserIdPref);
        if (c.fbIdRecord) Account()->FbId(c.fbIdRecord);
        // Logs in to the SDK without waiting for a callback, which gives it a token to hand out
        // for the body.
        if (c.socialLoggedInAsFbid) sdk::social::SocialSdk::LogInWithReadPermissions({}, nullptr);
        if (c.appleHeld) sdk::apple::AppleSignIn::SignIn(nullptr, nullptr);

        auto json = Login()->GetLoginBody()->ToJson();
        EXPECT_EQ(json["type"], c.type);
        EXPECT_EQ(json["id"], c.id);
        EXPECT_EQ(json["thirdtoken"], c.thirdtoken);
        // Building the body also writes: an id found only in the account record is copied to the
        // preference.
        if (c.fbIdRecord) {
            EXPECT_EQ(LoginManager::fbid(), *c.fbIdRecord);
        }
    }
}

// The order is that of the body's own members, then the envelope, with gameUid last. Members
// without a value are still sent, as null.
TEST_F(LoginManagerTest, LoginBodyMembersInOrder) {
    auto json = Login()->GetLoginBody()->ToJson();
    std::vector<std::string> keys;
    for (auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"type", "id", "deviceId", "thirdtoken", "appid", "time", "sign", "pver",
                                              "device", "gaid", "ip", "country", "appBuildNum", "name", "pf", "lang",
                                              "appVersion", "gameUid"}));
    EXPECT_EQ(json["name"], "FindOrReg");
    EXPECT_EQ(json["deviceId"], Framework::DeviceInfo::deviceInfo().deviceId);
    EXPECT_EQ(json["appBuildNum"], 0);
    for (auto* unset : {"appid", "time", "sign", "pver", "device"}) EXPECT_TRUE(json[unset].is_null()) << unset;
}

// A first login has no session yet, so it goes out without a header. The new player's id and this
// device's id are then stored in the account record.
TEST_F(LoginManagerTest, GuestLoginGoesWithoutHeaderAndStoresTheNewPlayer) {
    auto answers = LogIn();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Login()->loginStatus, Status::LOGINSUCESS);
    EXPECT_EQ(Login()->Session, "debug_session");
    auto requests = server_->Requests(URLConfig::Login);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].hasHeader);
    EXPECT_EQ(Account()->Uid(), "U1");
    EXPECT_EQ(Account()->DevId(), Framework::DeviceInfo::deviceInfo().deviceId);
    // The login event may still wait in the cache or may already have gone out with a batch, so
    // both places are searched.
    auto loginEvent = [&] {
        for (auto& e : AnalyticsTool::cacheLogArray())
            if (e["event_name"] == "Login") return true;
        for (auto& e : server_->LoggedEvents())
            if (e["event_name"] == "Login") return true;
        return false;
    };
    EXPECT_TRUE(Pump(loginEvent));
}

// Without a local device id the install counts as fresh, and even version 0 replaces local version
// 5. Otherwise the copy must be strictly newer: 3 against 3 keeps local level 2, while 4 against 3
// brings level 7. A copy that cannot be used leaves the player id unset too, yet the login still
// succeeds.
TEST_F(LoginManagerTest, ServerCopyIsMergedOnlyWhenNewerOrOnAFreshInstall) {
    struct Case {
        const char* name;
        std::optional<std::string> localDevId;
        int localVersion;
        std::string playdata;
        int expectedLevel;
        std::optional<std::string> expectedUid;
    };
    const std::vector<Case> cases = {
        {"fresh install takes any copy", std::nullopt, 5, ServerCopy("U1", 0, 7), 7, "U1"},
        {"equal version keeps the local records", "dev", 3, ServerCopy("U1", 3, 7), 2, "U1"},
        {"newer server version wins", "dev", 3, ServerCopy("U1", 4, 7), 7, "U1"},
        {"empty copy still stores the player", "dev", 3, "", 2, "U1"},
        {"unreadable copy changes nothing", "dev", 3, "{not json", 2, std::nullopt},
        {"copy without the account record changes nothing", "dev", 3, R"({"StorageUserInfo":{"_Level":9}})", 2,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartEngine(Options());
        StorageManager::Inst()->Init();
        server_->UseAsGateway();
        server_->ClearRequests();
        User()->Level(2);
        Account()->DevId(c.localDevId);
        // Set after the other records, so this is the version the login sees, whatever the writes
        // above did to it.
        Account()->StorageVersion(c.localVersion);
        // The reply function outlives this statement inside the server, so it captures its own
        // copy of the text.
        auto playdata = c.playdata;
        server_->SetReply(URLConfig::Login, [playdata](const FakeGameServer::Request&) {
            return Json{{"code", 0}, {"userInfo", {{"gameUid", "U1"}}}, {"playdata", playdata}};
        });
        EXPECT_EQ(LogIn(), std::vector<bool>{true});
        EXPECT_EQ(Login()->loginStatus, Status::LOGINSUCESS);
        EXPECT_EQ(User()->Level(), c.expectedLevel);
        EXPECT_EQ(Account()->Uid(), c.expectedUid);
    }
}

// Whatever goes wrong, the callback must come exactly once with false, the status must be
// LOGINFAIL, and the id of the local player must not be touched.
TEST_F(LoginManagerTest, EveryFailureReachesTheCallbackWithFalse) {
    enum class Kind { Http500, NotJson, Stall, NoNetwork, NullReply, EmptyUid, NoUserInfo, FullQueue };
    const std::vector<std::pair<const char*, Kind>> cases = {
        {"HTTP error", Kind::Http500},      {"reply not JSON", Kind::NotJson},     {"time-out", Kind::Stall},
        {"no network", Kind::NoNetwork},    {"null reply", Kind::NullReply},       {"empty game user id", Kind::EmptyUid},
        {"no user record", Kind::NoUserInfo}, {"request queue full", Kind::FullQueue},
    };
    // The stall of 3 seconds is longer than this time-out of half a second, so the stalled case
    // ends by time-out and not with a late reply.
    HttpRequestTool::TimeoutSeconds = 0.5;
    server_->SetStallSeconds(3);
    for (const auto& [name, kind] : cases) {
        SCOPED_TRACE(name);
        StartEngine(Options());
        StorageManager::Inst()->Init();
        server_->UseAsGateway();
        // Faults, replies and reachability are not undone by the engine restart, so what the
        // previous case set is cleared here.
        server_->ClearFault(URLConfig::Login);
        server_->SetReply(URLConfig::Login, nullptr);
        engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        switch (kind) {
            case Kind::Http500: server_->SetFault(URLConfig::Login, FakeGameServer::Fault::Http500); break;
            case Kind::NotJson: server_->SetFault(URLConfig::Login, FakeGameServer::Fault::NotJson); break;
            case Kind::Stall: server_->SetFault(URLConfig::Login, FakeGameServer::Fault::Stall); break;
            case Kind::NoNetwork: engine::Reachability::Set(engine::NetworkReachability::NotReachable); break;
            case Kind::NullReply:
                // The body is valid JSON with the value null, which is a different path from a
                // reply that cannot be parsed.
                server_->SetReply(URLConfig::Login, [](const FakeGameServer::Request&) { return Json(nullptr); });
                break;
            case Kind::EmptyUid:
                server_->SetReply(URLConfig::Login, [](const FakeGameServer::Request&) {
                    return Json{{"code", 0}, {"userInfo", {{"gameUid", ""}}}, {"playdata", ""}};
                });
                break;
            case Kind::NoUserInfo:
                server_->SetReply(URLConfig::Login, [](const FakeGameServer::Request&) { return Json{{"code", 0}}; });
                break;
            case Kind::FullQueue:
                // The stalled requests keep the queue occupied. One more than the limit is sent,
                // so there is no room for the login even if one of them is already on its way.
                server_->SetFault(URLConfig::DebugSwitch, FakeGameServer::Fault::Stall);
                for (size_t i = 0; i <= HttpRequestTool::MaxCacheMessageListCount; ++i)
                    HttpRequestTool::SendMessage(std::make_shared<Body>(URLConfig::DebugSwitch), nullptr);
                break;
        }
        Account()->Uid(std::string("U7"));
        EXPECT_EQ(LogIn(), std::vector<bool>{false});
        EXPECT_EQ(Login()->loginStatus, Status::LOGINFAIL);
        EXPECT_EQ(Account()->Uid(), "U7") << "the local player stays";
        // The clearing at the top of the loop covers only the login address, so the fault of the
        // full queue case is taken away here.
        server_->ClearFault(URLConfig::DebugSwitch);
    }
}

// Knowing an account's id is not enough to log in as its owner: the server has a token on record
// for it, and the first login has none to show.
TEST_F(LoginManagerTest, ServerRefusesAnAccountClaimWithoutItsToken) {
    server_->SetAccountToken("facebook", "10001", "social-token-1");
    LoginManager::fbid("10001");
    EXPECT_EQ(LogIn(), std::vector<bool>{false}) << "no token at hand: the claim is refused";

    // From here on the SDK holds the token, so the same id is now accepted and bound to the
    // player.
    sdk::social::SocialSdk::LogInWithReadPermissions({}, nullptr);
    EXPECT_EQ(LogIn(), std::vector<bool>{true});
    EXPECT_EQ(server_->Requests(URLConfig::Login).back().body["thirdtoken"], "social-token-1");
    EXPECT_EQ(server_->BoundPlayer("facebook", "10001"), Account()->Uid());
    // The token may go into the request but must not appear in a log line.
    for (auto& text : log_->Texts()) EXPECT_EQ(text.find("social-token-1"), std::string::npos) << text;
}

// A reply that came with the start request is used without asking the server and is emptied on
// use. The next login therefore sends a request of its own.
TEST_F(LoginManagerTest, StartRequestLoginReplyIsTakenOncePerRun) {
    auto* helper = BundleStartHelper::Inst();
    helper->BeginRequest();
    helper->login = Json{{"code", 0}, {"userInfo", {{"gameUid", "U9"}}}, {"playdata", ""}};
    EXPECT_EQ(LogIn(), std::vector<bool>{true});
    EXPECT_EQ(Account()->Uid(), "U9");
    EXPECT_TRUE(helper->login.is_null());
    EXPECT_EQ(server_->Count(URLConfig::Login), 0u);

    EXPECT_EQ(LogIn(), std::vector<bool>{true}) << "a later login asks the server itself";
    EXPECT_EQ(server_->Count(URLConfig::Login), 1u);

    // The count stays at 1: when a start request brought no login part, the login fails instead of
    // falling back to a request of its own.
    helper->BeginRequest();  // a start request whose reply had no login part
    EXPECT_EQ(LogIn(), std::vector<bool>{false});
    EXPECT_EQ(server_->Count(URLConfig::Login), 1u);
}

// An expired session starts a login at once, inside the event call. A second expiry during that
// login must not start another one.
TEST_F(LoginManagerTest, SessionExpiryLogsInAgainUnlessALoginRuns) {
    EXPECT_EQ(LogIn(), std::vector<bool>{true});
    server_->ClearRequests();

    // The stall keeps the login running long enough for the second event to arrive in the middle
    // of it.
    server_->SetFault(URLConfig::Login, FakeGameServer::Fault::Stall, 1);
    server_->SetStallSeconds(0.3);
    EventUtil::EventDispatcher::TriggerEvent(EventKey::SessionExpiredOrEmpty, std::shared_ptr<HttpPacket>());
    EXPECT_EQ(Login()->loginStatus, Status::LOGINING);
    EventUtil::EventDispatcher::TriggerEvent(EventKey::SessionExpiredOrEmpty, std::shared_ptr<HttpPacket>());
    Pump([&] { return Login()->loginStatus != Status::LOGINING; });
    EXPECT_EQ(server_->Count(URLConfig::Login), 1u) << "the second expiry came during the login";
}

// The expiry is noticed on an ordinary request and leads to a new login without the test firing
// the event itself.
TEST_F(LoginManagerTest, ExpiredReplyOfAnyRequestSendsFindOrReg) {
    EXPECT_EQ(LogIn(), std::vector<bool>{true});
    server_->ClearRequests();
    server_->SetFault(URLConfig::DebugSwitch, FakeGameServer::Fault::SessionExpired, 1);
    HttpRequestTool::SendMessage(std::make_shared<Body>(URLConfig::DebugSwitch), [](const std::string&) {});
    EXPECT_TRUE(Pump([&] { return server_->Count(URLConfig::Login) == 1; }));
    // The count reaches 1 once the server has the request, when the status may still be LOGINING,
    // so the outcome needs a second wait.
    Pump([&] { return Login()->loginStatus == Status::LOGINSUCESS; });
    EXPECT_EQ(Login()->loginStatus, Status::LOGINSUCESS);
}

// Requests that need a session are parked in needSessionHttpPackets; after a login they are sent
// and the list is emptied.
TEST_F(LoginManagerTest, WaitingRequestsAreSentAgainAfterALogin) {
    bool answered = false;
    Login()->needSessionHttpPackets.push_back(std::make_shared<HttpPacket>(
        std::make_shared<Body>(URLConfig::DebugSwitch), [&](const std::string&) { answered = true; }));
    LogIn();
    EXPECT_TRUE(Pump([&] { return answered; }));
    EXPECT_TRUE(Login()->needSessionHttpPackets.empty());
}

// Each length is counted in milliseconds from the previous call, whatever its label: 0.25 seconds
// give "250" and 1.5 seconds give "1500".
TEST_F(LoginManagerTest, StepTimesCountFromThePreviousStep) {
    engine::WallClock::SetFixed(1'700'000'000);
    Login()->RecordStepTime("Start");
    engine::WallClock::Advance(0.25);
    Login()->RecordStepTime("Purchaser init");
    engine::WallClock::Advance(1.5);
    Login()->RecordStepTime("Start");
    const auto& steps = Login()->InitStepCostTime();
    ASSERT_EQ(steps.size(), 2u);
    // The steps keep the order in which they were first recorded; a map sorted by label would put
    // "Purchaser init" first.
    EXPECT_EQ(steps.begin()->first, "Start");
    EXPECT_EQ(steps.at("Start"), "1500") << "a repeated label keeps its latest length";
    EXPECT_EQ(steps.at("Purchaser init"), "250");
}

// Binding: what each reply code does to the preferences, the records and the callback.
TEST_F(LoginManagerTest, BindingRepliesByCode) {
    // Code 0 and -10008 both store the id and push the play data, but only 0 calls back. With
    // -10010 the account belongs to another player, so the game restarts as that player. An
    // unknown code changes nothing.
    struct Case {
        const char* name;
        bool apple;
        int code;
        bool callback;
        std::string fbidAfter, appleAfter;
        bool pushed, restarted;
    };
    const std::vector<Case> cases = {
        {"social bound", false, 0, true, "10001", "", true, false},
        {"social already bound here", false, -10008, false, "10001", "", true, false},
        {"social belongs to another player", false, -10010, false, "10001", "", false, true},
        {"social unknown code", false, -3, false, "", "", false, false},
        {"Apple bound", true, 0, true, "", "apple.user.1", true, false},
        {"Apple already bound here", true, -10008, false, "", "apple.user.1", true, false},
        {"Apple belongs to another player", true, -10010, false, "", "apple.user.1", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartEngine(Options());
        GameConfig::Inst()->DebugEnable = true;
        StorageManager::Inst()->Init();
        server_->UseAsGateway();
        server_->ClearRequests();
        Account()->Uid(std::string("U1"));
        Login()->Session = "debug_session";
        Login()->loginStatus = Status::LOGINSUCESS;
        // Stands for a setting of the player; whether it is still there afterwards tells if the
        // preferences were wiped.
        engine::Prefs::SetString("MusicOpen", "kept");
        // An older social id must be gone after the Apple binding, as each Apple case expects an
        // empty fbid.
        if (c.apple) LoginManager::fbid("old-social");
        // A plain copy for the reply function to capture, so that it does not depend on the loop
        // variable.
        int code = c.code;
        server_->SetReply(URLConfig::BindUser, [code](const FakeGameServer::Request&) { return Json{{"code", code}}; });
        auto version = StorageManager::Inst()->LocalVersion();

        int calls = 0;
        if (c.apple)
            Login()->BindAppleActual("apple.user.1", "apple-identity-token-1", "", "", [&] { ++calls; });
        else
            Login()->BindFBActual("social-token-1", "10001", [&] { ++calls; });
        ASSERT_TRUE(Pump([&] { return server_->Count(URLConfig::BindUser) == 1; }));
        // The request has only just reached the server; its reply, the push that may follow and
        // the callback need these frames and the wait for an idle request tool.
        StepFrames(5);
        Pump([&] { return !HttpRequestTool::Inst()->IsRequesting(); });
        StepFrames(2);

        EXPECT_EQ(calls, c.callback ? 1 : 0);
        auto bind = server_->Requests(URLConfig::BindUser)[0].body;
        EXPECT_EQ(bind["type"], c.apple ? "apple" : "facebook");
        EXPECT_EQ(bind["thirdtoken"], c.apple ? "apple-identity-token-1" : "social-token-1");
        EXPECT_EQ(bind["gameUid"], "U1");
        EXPECT_EQ(LoginManager::fbid(), c.fbidAfter);
        EXPECT_EQ(LoginManager::appleUserId(), c.appleAfter);
        EXPECT_EQ(server_->Count(URLConfig::SyncPlayData) > 0, c.pushed);
        EXPECT_EQ(engine::Prefs::HasKey("MusicOpen"), !c.restarted) << "a switch to another player wipes the preferences";
        if (c.restarted) {
            // With version 0 here, a server copy of version 1 or above counts as newer at the next
            // login and replaces the local records.
            EXPECT_EQ(Account()->StorageVersion(), 0) << "the restart lets the other player's copy win";
            EXPECT_TRUE(Pump([&] { return server_->Count(URLConfig::BundleStart) == 1; }));
        }
        for (auto& text : log_->Texts()) {
            EXPECT_EQ(text.find("social-token-1"), std::string::npos) << text;
            EXPECT_EQ(text.find("apple-identity-token-1"), std::string::npos) << text;
        }
        if (c.pushed) {
            // A social binding raises the local version by one, while an Apple binding leaves it
            // as it was, although both store the id in the account record.
            EXPECT_EQ(StorageManager::Inst()->LocalVersion(), c.apple ? version : version + 1);
            EXPECT_EQ(c.apple ? Account()->AppleUserId() : Account()->FbId(), c.apple ? "apple.user.1" : "10001");
        }
    }
}

// With no player id in the account record there is nobody to bind to, so both calls end without a
// request and without calling back.
TEST_F(LoginManagerTest, NoBindingBeforeThePlayerHasAnId) {
    int calls = 0;
    Login()->BindFBActual("social-token-1", "10001", [&] { ++calls; });
    Login()->BindAppleActual("apple.user.1", "t", "", "", [&] { ++calls; });
    StepFrames(10);
    EXPECT_EQ(server_->Count(URLConfig::BindUser), 0u);
    EXPECT_EQ(calls, 0);
}

// BindFB first asks the SDK for a login; only a successful one leads to the server request, with
// the id that the SDK supplied. Cancelling sends nothing.
TEST_F(LoginManagerTest, SocialBindingLogsInToTheSdkFirstAndStopsWhenCancelled) {
    Account()->Uid(std::string("U1"));
    sdk::social::SocialSdk::Scripted().login = sdk::social::SocialSdk::LoginOutcome::Cancel;
    Login()->BindFB();
    StepFrames(10);
    EXPECT_EQ(server_->Count(URLConfig::BindUser), 0u);

    sdk::social::SocialSdk::Scripted().login = sdk::social::SocialSdk::LoginOutcome::Succeed;
    // The SDK answers three frames later, so the binding has to wait for the answer instead of
    // expecting it within the call.
    sdk::social::SocialSdk::Scripted().loginDelayFrames = 3;
    Login()->BindFB();
    EXPECT_EQ((sdk::social::SocialSdk::LastPermissions()), (std::vector<std::string>{"public_profile", "email"}));
    ASSERT_TRUE(Pump([&] { return server_->Count(URLConfig::BindUser) == 1; }));
    EXPECT_EQ(server_->Requests(URLConfig::BindUser)[0].body["id"], "10001");
}

}  // namespace
