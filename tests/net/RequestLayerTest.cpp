/*
 * Runs the client's HTTP layer against a fake game server. A Body takes its URL and envelope
 * fields when it is built, the default header is signed with the time of submission, and
 * HttpRequestTool sends one packet at a time while up to twenty wait. Except for the offline
 * refusal, outcomes arrive while frames are stepped, so the tests send, pump frames until an
 * outcome is recorded and then compare callbacks, server requests and log. Settings such as
 * gateway, server type and language have to be in place before a body is created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "core/GameConfig.h"
#include "data/LoginManager.h"
#include "data/ServerDataManager.h"
#include "data/StorageAccountInfo.h"
#include "data/StorageManager.h"
#include "engine/Crypto.h"
#include "engine/DeviceLanguage.h"
#include "engine/Prefs.h"
#include "engine/Reachability.h"
#include "engine/WallClock.h"
#include "net/Body.h"
#include "net/Header.h"
#include "net/HeartBeatInfo.h"
#include "net/HttpPacket.h"
#include "net/HttpRequestTool.h"
#include "net/URLConfig.h"
#include "support/EngineFixture.h"
#include "support/FakeGameServer.h"
#include "support/Pump.h"
#include "ui/LanguageTool.h"

using testsupport::FakeGameServer;

namespace {

// A body with a nested body, an integer and a redeclared envelope field, two levels below Body.
class InnerTestBody : public Body {
public:
    explicit InnerTestBody(std::string method) : Body(std::move(method)) {}
    std::optional<std::string> first;

protected:
    // Own fields go in before the base call, so they come ahead of the envelope in the ordered
    // JSON. An optional that was never set still appears, as null.
    void WriteJson(nlohmann::ordered_json& json) const override {
        Put(json, "first", Text(first));
        Body::WriteJson(json);
    }
};

class OuterTestBody final : public InnerTestBody {
public:
    explicit OuterTestBody(std::string method) : InnerTestBody(std::move(method)) {}
    int level = 0;
    std::shared_ptr<Body> nested;

protected:
    void WriteJson(nlohmann::ordered_json& json) const override {
        Put(json, "level", level);
        Put(json, "nested", Nested(nested.get()));
        // Body also writes a name. The first value put under a key stays, so this one replaces the
        // method name in the output and keeps this early position.
        Put(json, "name", Text(std::string("outer-name")));
        InnerTestBody::WriteJson(json);
    }
};

// Collects what one request reported. The callbacks hold it by reference, so it has to live until
// the request has ended.
struct Outcome {
    std::vector<std::string> successes;
    std::vector<std::string> errors;
    bool Done() const { return !successes.empty() || !errors.empty(); }
};

class RequestLayerTest : public testsupport::EngineTest {
protected:
    // The base start comes first, then the language and the gateway, which bodies read when they
    // are built. English is what puts "EN" into the expected envelopes.
    void SetUp() override {
        EngineTest::SetUp();
        engine::DeviceLanguage::Set("English");
        server_ = std::make_unique<FakeGameServer>(FakeGameServer::GameSettings());
        server_->UseAsGateway();
    }
    // The engine goes down while the server still exists. Timeout, reply source and reachability
    // are static and outlive the fixture, so a value set by one test would otherwise reach the
    // next.
    void TearDown() override {
        EngineTest::TearDown();
        server_.reset();
        HttpRequestTool::TimeoutSeconds = 8;
        HttpRequestTool::replySource = nullptr;
        engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    // Frames until done, for at most a few seconds of real time.
    bool Pump(const std::function<bool()>& done, double maxSeconds = 5) {
        return testsupport::PumpUntil([&] { StepFrames(1); }, done, maxSeconds);
    }

    // Without a header argument the packet is signed by default; passing one replaces that
    // completely.
    void Send(std::shared_ptr<Body> body, Outcome& out, std::shared_ptr<Header> header = {}) {
        HttpRequestTool::SendMessage(
            std::move(body), [&out](const std::string& text) { out.successes.push_back(text); },
            [&out](const std::string& text) { out.errors.push_back(text); }, std::move(header));
    }

    static std::shared_ptr<Body> Sync() { return std::make_shared<HeartBeatBody>(URLConfig::HeartBeat); }

    std::unique_ptr<FakeGameServer> server_;
};

TEST_F(RequestLayerTest, BodiesSerialiseDerivedFieldsFirstThenTheEnvelope) {
    GameConfig::Inst()->Tervane_Gateway = "http://gw.test/qzr/";
    auto bind = std::make_shared<BindBody>(URLConfig::BindUser);
    bind->type = "facebook";
    bind->id = "fb1";
    bind->thirdtoken = "tok";
    bind->displayName = "玩家 Ünïcode";
    // The event data is itself JSON text and travels as an escaped string. An explicit uid is
    // written with the log's own fields, so gameUid comes before name and is not repeated at the
    // end.
    LogBody log("LevelStart", R"({"level":"3"})", "U9", URLConfig::PushLog);
    OuterTestBody outer("Outer");
    outer.level = 7;
    outer.nested = std::make_shared<Body>(URLConfig::ConstUpdate);
    auto sync = Sync();

    // Holds only the part that is the same in all the rows. The name before it and gameUid after
    // it vary, as a subclass may write either one earlier.
    const std::string envelope = R"("pf":"GooglePlay","lang":"EN","appVersion":"1.0.0")";
    struct Case {
        const Body* body;
        std::string json;
    } cases[] = {
        {sync.get(), R"({"name":"Sync",)" + envelope + R"(,"gameUid":null})"},
        {bind.get(),
         R"({"type":"facebook","id":"fb1","thirdtoken":"tok","displayName":"玩家 Ünïcode","email":null,)"
         R"("name":"BindUser",)" +
             envelope + R"(,"gameUid":null})"},
        {&log,
         R"({"event_name":"LevelStart","event_data":"{\"level\":\"3\"}","gameUid":"U9","name":"CCLog",)" +
             envelope + "}"},
        {&outer, R"({"level":7,"nested":{"name":"ConstUpdate",)" + envelope +
                     R"(,"gameUid":null},"name":"outer-name","first":null,)" + envelope +
                     R"(,"gameUid":null})"},
    };
    for (auto& c : cases) EXPECT_EQ(c.body->ToJsonText(), c.json);

    EXPECT_EQ(bind->url, "http://gw.test/qzr/BindUser");
    EXPECT_EQ(bind->method, "BindUser");
    EXPECT_EQ(Body::LogText(bind->ToJson()).find("thirdtoken"), std::string::npos);
}

TEST_F(RequestLayerTest, ReplySourceAnswersInALaterFrameInsteadOfTheServer) {
    HttpRequestTool::replySource = [](const HttpPacket& packet) {
        // Stands in for the server: the text returned here goes through normal reply handling, so
        // text that is not JSON ends in the error callback.
        return packet.body()->method == "Sync" ? std::string(R"({"code":0,"serverTime":5})") : "not json";
    };
    Outcome sync, other;
    Send(Sync(), sync);
    Send(std::make_shared<Body>(URLConfig::ConstUpdate), other);
    EXPECT_FALSE(sync.Done());
    ASSERT_TRUE(Pump([&] { return sync.Done() && other.Done(); }));
    EXPECT_EQ(sync.successes, std::vector<std::string>{R"({"code":0,"serverTime":5})"});
    EXPECT_TRUE(other.successes.empty());
    ASSERT_EQ(other.errors.size(), 1u);
    EXPECT_EQ(server_->Count("Sync") + server_->Count("ConstUpdate"), 0u);
}

TEST_F(RequestLayerTest, EnvelopeFollowsLanguageStoredUidAndServerType) {
    auto* config = GameConfig::Inst();
    config->Tervane_Gateway = "http://gw.test/qzr/";
    config->Local_Gateway = "http://127.0.0.1:18088/qzr/";

    LanguageTool::SetLangType(LanguageTool::LangType::CHN);
    EXPECT_EQ(HeartBeatBody("Sync").lang, "CHN");

    auto* storage = Framework::Storage::StorageManager::Inst();
    EXPECT_EQ(HeartBeatBody("Sync").gameUid, std::nullopt) << "storage not loaded";
    // The uid is read only once storage counts as loaded. Before that, and for an empty uid, the
    // field stays unset and is sent as null.
    storage->SetInitedForTest(true);
    auto* account = storage->GetStorage<Framework::Storage::StorageAccountInfo>();
    account->Uid(std::string());
    EXPECT_EQ(HeartBeatBody("Sync").gameUid, std::nullopt) << "empty uid";
    account->Uid(std::string("U42"));
    EXPECT_EQ(HeartBeatBody("Sync").gameUid, "U42");

    struct Case {
        int serverType;
        std::optional<std::string> explicitUrl;
        std::optional<std::string> url;
    } cases[] = {
        {1, std::nullopt, "http://gw.test/qzr/Sync"},
        {2, std::nullopt, "http://127.0.0.1:18088/qzr/Sync"},
        {3, std::nullopt, std::nullopt},
        {3, std::string(), std::nullopt},
        {3, "http://other.test/x", "http://other.test/x"},
    };
    // Type 1 selects the first gateway, type 2 the local one and type 3 none. With type 3 a
    // non-empty explicit URL is used as it stands, while an empty one counts as not given. The
    // body is built inside the loop because it reads the preference in its constructor.
    for (auto& c : cases) {
        engine::Prefs::SetInt(GameConfig::ServerTypeKey, c.serverType);
        EXPECT_EQ(HeartBeatBody("Sync", c.explicitUrl).url, c.url) << c.serverType;
    }
}

TEST_F(RequestLayerTest, SignedHeaderIsAcceptedAndTimeIsTakenAtSubmission) {
    // The header's time is cut to whole seconds and fixed when Send is called. The third clock
    // value below matches neither request, so it would show up if the time were read at sending.
    engine::WallClock::SetFixed(1700000000.25);
    Outcome first, second;
    Send(Sync(), first);
    engine::WallClock::SetFixed(1700000005);
    Send(std::make_shared<Body>(URLConfig::ConstUpdate), second);
    engine::WallClock::SetFixed(1700000099);  // both are sent after this
    ASSERT_TRUE(Pump([&] { return first.Done() && second.Done(); }));
    ASSERT_EQ(first.successes.size(), 1u);
    ASSERT_EQ(second.successes.size(), 1u);

    auto* config = GameConfig::Inst();
    const std::string key = Header::ClientKey();
    ASSERT_EQ(key.size(), 35u);
    auto requests = server_->Requests();
    ASSERT_EQ(requests.size(), 2u);
    const char* times[] = {"1700000000", "1700000005"};
    for (size_t i = 0; i < 2; ++i) {
        auto& http = requests[i].http;
        EXPECT_TRUE(requests[i].signatureOk);
        EXPECT_EQ(http.method, "POST");
        EXPECT_EQ(http.Header("Content-Type"), "application/json");
        EXPECT_EQ(http.Header("appid"), config->Appid);
        EXPECT_EQ(http.Header("pver"), config->Pver);
        EXPECT_EQ(http.Header("time"), times[i]);
        // The signature is the MD5 of app id, time and client key joined without separators, so
        // requests with different times carry different signatures.
        EXPECT_EQ(http.Header("sign"), engine::Crypto::Md5Hex(config->Appid + times[i] + key));
    }
    EXPECT_EQ(requests[0].http.body, Sync()->ToJsonText());
    EXPECT_EQ(requests[0].http.path, "/qzr/Sync");
    EXPECT_NE(first.successes[0].find("\"serverTime\""), std::string::npos);

    // A server holding another key refuses the same request.
    auto settings = FakeGameServer::GameSettings();
    // The server checks with its own key, so the signature no longer matches. The refusal is an
    // ordinary reply with a code and therefore reaches the success callback, which has to look at
    // the code itself.
    settings.clientKey = std::string(35, 'A');
    server_->SetSettings(settings);
    Outcome refused;
    Send(Sync(), refused);
    ASSERT_TRUE(Pump([&] { return refused.Done(); }));
    EXPECT_EQ(refused.successes, (std::vector<std::string>{R"({"code":-5})"}));
    EXPECT_FALSE(server_->Requests().back().signatureOk);
}

TEST_F(RequestLayerTest, HeaderMapsAreSentAsGivenAndEmptyAppidIsLeftOutButSigned) {
    Outcome login, custom;
    // An empty entry list means no headers at all, unlike leaving out the header argument, which
    // would sign the request.
    Send(std::make_shared<Body>(URLConfig::Login), login, Header::GetHeader(Header::Entries{}));
    // An entry with an empty value is not sent, and no signature is added to a custom map, so the
    // server answers with its refusal code.
    Send(std::make_shared<Body>(URLConfig::DebugSwitch), custom,
         Header::GetHeader({{"x-empty", ""}, {"", "orphan"}, {"x-kept", "1"}}));
    ASSERT_TRUE(Pump([&] { return login.Done() && custom.Done(); }));

    auto requests = server_->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_FALSE(requests[0].hasHeader);
    EXPECT_NE(login.successes.at(0).find("gameUid"), std::string::npos)
        << "a login without headers is served";
    EXPECT_FALSE(requests[1].http.HasHeader("x-empty"));
    EXPECT_EQ(requests[1].http.Header("x-kept"), "1");
    EXPECT_EQ(custom.successes.at(0), R"({"code":-5})") << "unsigned requests are refused by the server";

    // The game's server holds the empty app id too.
    GameConfig::Inst()->Appid.clear();
    server_->SetSettings(FakeGameServer::GameSettings());
    server_->ClearRequests();
    engine::WallClock::SetFixed(1700000000);
    Outcome sync;
    Send(Sync(), sync);
    ASSERT_TRUE(Pump([&] { return sync.Done(); }));
    auto r = server_->Requests().at(0);
    // With no app id, the signed text starts directly with the time, and the header line is
    // dropped rather than sent empty.
    EXPECT_FALSE(r.http.HasHeader("appid"));
    EXPECT_EQ(r.http.Header("sign"), engine::Crypto::Md5Hex("1700000000" + Header::ClientKey()));
    EXPECT_TRUE(r.signatureOk);
}

TEST_F(RequestLayerTest, TwentyWaitAndTheNextIsDroppedWithoutCallback) {
    GameConfig::Inst()->DebugEnable = true;
    auto* tool = HttpRequestTool::Inst();
    std::vector<Outcome> outcomes(22);
    // The first packet goes straight out, the next twenty fill the waiting list and the last finds
    // it full: 1 + 20 + 1 = 22. The vector has its final size already, so the references held by
    // the callbacks stay valid.
    for (int i = 0; i < 22; ++i)
        Send(std::make_shared<LogBody>(std::to_string(i), std::nullopt, std::nullopt, URLConfig::PushLog),
             outcomes[i]);

    EXPECT_TRUE(tool->IsRequesting());
    EXPECT_EQ(tool->WaitingCount(), 20u) << "the first is in flight, not waiting";
    EXPECT_TRUE(log_->Contains("[E]> need send list cache is full,_cacheMessageList.Count:20"));

    ASSERT_TRUE(Pump([&] {
        return std::all_of(outcomes.begin(), outcomes.begin() + 21,
                           [](const Outcome& o) { return o.Done(); });
    }));
    // The dropped request reports nothing, neither success nor error. A few more frames give a
    // late callback the chance to show.
    StepFrames(5);
    for (int i = 0; i < 21; ++i) EXPECT_EQ(outcomes[i].successes.size(), 1u) << i;
    EXPECT_FALSE(outcomes[21].Done());

    auto requests = server_->Requests(URLConfig::PushLog);
    ASSERT_EQ(requests.size(), 21u);
    for (int i = 0; i < 21; ++i) EXPECT_EQ(requests[i].body["event_name"], std::to_string(i)) << "in order";
    EXPECT_FALSE(tool->IsRequesting());
    EXPECT_EQ(tool->WaitingCount(), 0u);
}

TEST_F(RequestLayerTest, OneRequestAtATimeAndCallbacksQueueBehindTheCurrentDispatch) {
    std::atomic<int> inFlight{0}, maxInFlight{0};
    // The counters are atomic because the server may answer from other threads. The short sleep
    // keeps a request open long enough for a second one to overlap if the client sent two.
    server_->SetReply(URLConfig::PushLog, [&](const FakeGameServer::Request& r) {
        int now = ++inFlight;
        maxInFlight = std::max(maxInFlight.load(), now);
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        --inFlight;
        return nlohmann::ordered_json{{"code", 0}, {"echo", r.body["event_name"]}};
    });

    std::vector<std::string> order;
    bool queuedInsideCallback = false;
    auto* tool = HttpRequestTool::Inst();
    for (int i = 0; i < 4; ++i) {
        auto body =
            std::make_shared<LogBody>(std::to_string(i), std::nullopt, std::nullopt, URLConfig::PushLog);
        HttpRequestTool::SendMessage(body, [&, i](const std::string&) {
            order.push_back(std::to_string(i));
            // Only the first callback sends another request. The current one still counts as in
            // flight at that moment, and the list holds 1, 2, 3 and the late one, hence 4.
            if (i != 0) return;
            auto next = std::make_shared<LogBody>("late", std::nullopt, std::nullopt, URLConfig::PushLog);
            HttpRequestTool::SendMessage(next, [&](const std::string&) { order.push_back("late"); });
            queuedInsideCallback = tool->IsRequesting() && tool->WaitingCount() == 4;
        });
    }
    EXPECT_TRUE(order.empty()) << "no callback inside SendMessage";
    ASSERT_TRUE(Pump([&] { return order.size() == 5; }));
    EXPECT_EQ(order, (std::vector<std::string>{"0", "1", "2", "3", "late"}));
    EXPECT_TRUE(queuedInsideCallback);
    EXPECT_EQ(maxInFlight.load(), 1);
}

TEST_F(RequestLayerTest, OfflineFailsAtOnceAndQueuesNothing) {
    GameConfig::Inst()->DebugEnable = true;
    engine::Reachability::Set(engine::NetworkReachability::NotReachable);
    Outcome out;
    // Starts as true so that the later check fails unless the error callback has really run and
    // found no log line yet.
    bool loggedBeforeCallback = true;
    HttpRequestTool::SendMessage(
        Sync(), [&](const std::string& t) { out.successes.push_back(t); },
        [&](const std::string& t) {
            out.errors.push_back(t);
            loggedBeforeCallback = log_->Contains("[E]> Internet Not Reachable");
        });
    // No frame was stepped since the call, so this error came from inside SendMessage, unlike a
    // missing gateway, which is reported in a later frame.
    ASSERT_EQ(out.errors, (std::vector<std::string>{"Internet Not Reachable"}));
    EXPECT_FALSE(loggedBeforeCallback);
    EXPECT_TRUE(log_->Contains("[E]> Internet Not Reachable"));
    EXPECT_EQ(HttpRequestTool::Inst()->WaitingCount(), 0u);
    EXPECT_FALSE(HttpRequestTool::Inst()->IsRequesting());
    StepFrames(3);
    EXPECT_EQ(server_->Requests().size(), 0u);
    EXPECT_TRUE(out.successes.empty());
}

TEST_F(RequestLayerTest, SessionExpiryEventComesWithThePacketBeforeTheSuccessCallback) {
    struct Case {
        std::string reply;
        bool expired;
    } cases[] = {
        {R"({"code":-12})", true}, {R"({"code":"-12","x":1})", true},
        {R"({"code":0})", false},  {R"({"serverTime":5})", false},
        {R"([1,2])", false},
    };
    // Both the number -12 and the string "-12" count as expiry. A reply without a code, or one
    // that is an array, must pass without an event.
    for (auto& c : cases) {
        server_->SetReply(URLConfig::DebugSwitch, [&](const FakeGameServer::Request&) {
            return nlohmann::ordered_json::parse(c.reply);
        });
        std::vector<std::string> order;
        std::shared_ptr<HttpPacket> seen;
        engine::Delegate<void(std::shared_ptr<HttpPacket>)> listener([&](std::shared_ptr<HttpPacket> p) {
            order.push_back("event");
            seen = p;
        });
        EventUtil::EventDispatcher::AddEventListener(EventKey::SessionExpiredOrEmpty, listener);
        auto packet = std::make_shared<HttpPacket>(
            std::make_shared<Body>(URLConfig::DebugSwitch),
            [&](const std::string& text) { order.push_back("success:" + text); },
            [&](const std::string& text) { order.push_back("error:" + text); });
        HttpRequestTool::SendMessage(packet);
        ASSERT_TRUE(Pump([&] { return !order.empty() && order.back().rfind("event", 0) != 0; }));
        // The listener refers to locals of this loop pass, so it is removed before they go.
        EventUtil::EventDispatcher::RemoveEventListener(EventKey::SessionExpiredOrEmpty, listener);

        std::string success = "success:" + nlohmann::ordered_json::parse(c.reply).dump();
        if (c.expired) {
            EXPECT_EQ(order, (std::vector<std::string>{"event", success})) << c.reply;
            EXPECT_EQ(seen, packet);
        } else {
            EXPECT_EQ(order, (std::vector<std::string>{success})) << c.reply;
        }
        EXPECT_FALSE(packet->handler) << "callbacks are cleared after the dispatch";
    }
}

TEST_F(RequestLayerTest, UnreadableRepliesAndFailingHandlersReachTheErrorCallback) {
    GameConfig::Inst()->DebugEnable = true;
    const std::string prefix = "http receive data:";
    // Not JSON: the success callback is never called.
    server_->SetFault(URLConfig::HeartBeat, FakeGameServer::Fault::NotJson);
    Outcome notJson;
    Send(Sync(), notJson);
    // A handler that fails part-way is followed by the error callback.
    std::vector<std::string> calls;
    // The exception leaves the success callback after it has recorded its call, so one request
    // reports twice: success first, then the error with boom in its text.
    HttpRequestTool::SendMessage(
        std::make_shared<Body>(URLConfig::ConstUpdate),
        [&](const std::string&) {
            calls.push_back("success");
            throw std::runtime_error("boom");
        },
        [&](const std::string& text) { calls.push_back(text); });
    // No success callback at all.
    Outcome noHandler;
    // A missing success callback is treated as a failing handler: the server's good reply still
    // ends up in the error callback.
    HttpRequestTool::SendMessage(std::make_shared<Body>(URLConfig::DebugSwitch), nullptr,
                                 [&](const std::string& text) { noHandler.errors.push_back(text); });
    ASSERT_TRUE(Pump([&] { return notJson.Done() && calls.size() == 2 && noHandler.Done(); }));

    ASSERT_EQ(notJson.errors.size(), 1u);
    EXPECT_TRUE(notJson.successes.empty());
    // Only the beginning is compared, since the parser's own message follows. The odd spelling
    // belongs to the produced text and must be kept here.
    EXPECT_EQ(
        notJson.errors[0].rfind(prefix + "<html>gateway busy</html>,but error occour in sucess handler:", 0),
        0u)
        << notJson.errors[0];
    const std::string reply = R"({"code":0,"data":""})";
    EXPECT_EQ(calls, (std::vector<std::string>{"success",
                                               prefix + reply + ",but error occour in sucess handler:boom"}));
    ASSERT_EQ(noHandler.errors.size(), 1u);
    EXPECT_EQ(noHandler.errors[0].rfind(prefix + R"({"code":0},but error occour in sucess handler:)", 0), 0u);
    EXPECT_TRUE(log_->ContainsSubstring("[E]> httpRequestTool www response error:"));
}

TEST_F(RequestLayerTest, HttpErrorGoesToTheErrorCallbackWithTheTransportText) {
    GameConfig::Inst()->DebugEnable = true;
    // The last argument limits the fault to one request, so the second Sync is answered normally
    // and shows that the queue moves on.
    server_->SetFault(URLConfig::HeartBeat, FakeGameServer::Fault::Http500, 1);
    Outcome failed, next;
    Send(Sync(), failed);
    Send(Sync(), next);
    ASSERT_TRUE(Pump([&] { return failed.Done() && next.Done(); }));
    ASSERT_EQ(failed.errors.size(), 1u);
    EXPECT_TRUE(failed.successes.empty());
    EXPECT_EQ(failed.errors[0].find("internal server error"), std::string::npos)
        << "the body is not delivered";
    EXPECT_TRUE(log_->Contains("[E]> HttpRequestTool,url:" + server_->Gateway() + "Sync,error:" +
                               failed.errors[0] + ",responseCode:500,isNetworkError:False,isHttpError:True"));
    EXPECT_EQ(next.successes.size(), 1u) << "a failure does not block the queue";
}

TEST_F(RequestLayerTest, TimeOutEndsInTheErrorCallbackAndTheQueueGoesOn) {
    // The client gives up after 0.3 s, while the server would hold the reply for 10 s and the pump
    // stops at 5 s. Finishing in time therefore shows that the client's own limit ended the
    // request.
    HttpRequestTool::TimeoutSeconds = 0.3;
    server_->SetStallSeconds(10);
    server_->SetFault(URLConfig::HeartBeat, FakeGameServer::Fault::Stall, 1);
    Outcome stalled, next;
    Send(Sync(), stalled);
    Send(std::make_shared<Body>(URLConfig::ConstUpdate), next);
    ASSERT_TRUE(Pump([&] { return stalled.Done() && next.Done(); }, 5));
    EXPECT_TRUE(stalled.successes.empty());
    ASSERT_EQ(stalled.errors.size(), 1u);
    EXPECT_FALSE(stalled.errors[0].empty());
    EXPECT_EQ(next.successes.size(), 1u);
}

TEST_F(RequestLayerTest, NoGatewayFailsThroughTheErrorCallback) {
    // Type 3 without an explicit URL leaves the body with no URL. The first body stays that way
    // after the type is set back to 1, because only bodies built later read the new value.
    engine::Prefs::SetInt(GameConfig::ServerTypeKey, 3);
    Outcome out, next;
    Send(Sync(), out);
    EXPECT_FALSE(out.Done()) << "not inside SendMessage";
    engine::Prefs::SetInt(GameConfig::ServerTypeKey, 1);
    Send(Sync(), next);
    ASSERT_TRUE(Pump([&] { return out.Done() && next.Done(); }));
    EXPECT_EQ(out.errors.size(), 1u);
    EXPECT_EQ(next.successes.size(), 1u);
}

class HeartBeatTest : public RequestLayerTest {};

TEST_F(RequestLayerTest, SecretsNeverReachTheLog) {
    GameConfig::Inst()->DebugEnable = true;
    LoginManager::Inst()->Session = "debug_session";
    const std::string token = "third-party-token-8c1f";
    auto bind = std::make_shared<BindBody>(URLConfig::BindUser);
    bind->thirdtoken = token;
    Outcome a, b, c;
    Send(bind, a);
    server_->SetFault(URLConfig::ConstUpdate, FakeGameServer::Fault::Http500);
    Send(std::make_shared<Body>(URLConfig::ConstUpdate), b);
    server_->SetFault(URLConfig::DebugSwitch, FakeGameServer::Fault::NotJson);
    Send(std::make_shared<Body>(URLConfig::DebugSwitch), c);
    ServerDataManager::Inst()->heartBeatInfo()->HeartBeat();
    // The heartbeat has no Outcome, so the server's count is watched instead. The server can count
    // the request before the client has handled the reply, hence the extra frames below.
    ASSERT_TRUE(
        Pump([&] { return a.Done() && b.Done() && c.Done() && server_->Count(URLConfig::HeartBeat) == 1; }));
    StepFrames(3);

    ASSERT_EQ(server_->Requests(URLConfig::BindUser).at(0).body["thirdtoken"], token)
        << "sent, only not logged";
    const std::string key = Header::ClientKey();
    // An empty key would be found in every entry, so the search below needs a real one.
    ASSERT_FALSE(key.empty());
    // Makes sure that headers were logged at all; otherwise the search for secrets would pass on
    // missing lines.
    EXPECT_TRUE(log_->ContainsSubstring("HttpRequestTool, Header:  {\"appid\":"));
    EXPECT_TRUE(log_->ContainsSubstring("\"sign\":"));
    for (auto& entry : log_->Entries()) {
        EXPECT_EQ(entry.text.find(key), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find(token), std::string::npos) << entry.text;
    }
}

TEST_F(HeartBeatTest, SetsTheServerTimeOnCodeZeroOnly) {
    auto* info = ServerDataManager::Inst()->heartBeatInfo();
    int events = 0;
    engine::Action onBeat([&] { ++events; });
    EventUtil::EventDispatcher::AddEventListener(EventKey::HeartBeat, onBeat);

    info->HeartBeat();
    StepFrames(3);
    EXPECT_EQ(server_->Count(URLConfig::HeartBeat), 0u) << "nothing before the first login";

    LoginManager::Inst()->Session = "debug_session";
    // Milliseconds come in and whole seconds are kept: 1700000000999 / 1000 gives 1700000000,
    // where rounding would give 1700000001.
    server_->SetServerTimeMs(1700000000999);
    info->HeartBeat();
    ASSERT_TRUE(Pump([&] { return events == 1; }));
    EXPECT_EQ(info->serverTime, 1700000000) << "truncated, not rounded";
    EXPECT_TRUE(log_->Contains(R"(HeartBeat Sucess :{"code":0,"serverTime":1700000000999})"));
    auto sent = server_->Requests(URLConfig::HeartBeat).at(0);
    EXPECT_TRUE(sent.signatureOk);
    EXPECT_EQ(sent.body, HeartBeatBody("Sync").ToJson());

    // A serverTime of 5000 would become 5, so a handler that ignored the code would be noticed.
    server_->SetReply(URLConfig::HeartBeat, [](const FakeGameServer::Request&) {
        return nlohmann::ordered_json{{"code", -1}, {"serverTime", 5000}};
    });
    info->HeartBeat();
    // No event will come for a refused beat, so the wait ends when the server has counted it and
    // the tool is idle again.
    ASSERT_TRUE(Pump([&] {
        return server_->Count(URLConfig::HeartBeat) == 2 && !HttpRequestTool::Inst()->IsRequesting();
    }));
    StepFrames(2);
    EXPECT_EQ(info->serverTime, 1700000000);
    EXPECT_EQ(events, 1);

    server_->SetFault(URLConfig::HeartBeat, FakeGameServer::Fault::Http500);
    log_->Clear();
    info->HeartBeat();
    ASSERT_TRUE(Pump([&] { return log_->ContainsSubstring("HeartBeat Fail :"); }));
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 1u) << "written with the debug switch off";
    EventUtil::EventDispatcher::RemoveEventListener(EventKey::HeartBeat, onBeat);
}

TEST_F(HeartBeatTest, ReplyTable) {
    // Division by 1000 cuts toward zero, so -1999 gives -1 and not -2. A missing code counts as
    // zero, numeric strings are accepted (86400000.7 gives 86400), and 1e20 stops at 2147483647,
    // the largest 32-bit int. A non-zero code leaves the time at its initial 0 and raises no
    // event.
    struct Case {
        std::string reply;
        int serverTime;
        int events;
    } cases[] = {
        {R"({"code":0,"serverTime":1999})", 1, 1},
        {R"({"serverTime":-1999})", -1, 1},
        {R"({"code":0,"serverTime":"86400000.7"})", 86400, 1},
        {R"({"code":0,"serverTime":1e20})", 2147483647, 1},
        {R"({"code":3,"serverTime":1999})", 0, 0},
    };
    for (auto& c : cases) {
        HeartBeatInfo info;
        int events = 0;
        engine::Action onBeat([&] { ++events; });
        EventUtil::EventDispatcher::AddEventListener(EventKey::HeartBeat, onBeat);
        info.OnHeartBeatReply(c.reply);
        EventUtil::EventDispatcher::RemoveEventListener(EventKey::HeartBeat, onBeat);
        EXPECT_EQ(info.serverTime, c.serverTime) << c.reply;
        EXPECT_EQ(events, c.events) << c.reply;
    }
    HeartBeatInfo info;
    EXPECT_EQ(info.signStatus, 0);
    EXPECT_EQ(info.signDays, -1);
    // The parse error is passed on to the caller. In a real request the tool catches what a
    // success handler throws and turns it into the error callback.
    EXPECT_THROW(info.OnHeartBeatReply("not json"), std::exception);
}

}  // namespace
