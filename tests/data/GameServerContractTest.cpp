/*
 * Pins down what the game and its server agree on: the exact JSON text of the play data and batch
 * log bodies, and what a push does when the reply says that the session has expired. The body
 * tests need no server and compare whole texts, so a change of member order or escaping fails
 * them. The session test runs a real push against the fake server, started by pausing the engine,
 * and counts the event through a listener that TearDown removes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "data/BatchLogBody.h"
#include "data/LoginManager.h"
#include "data/StorageAccountInfo.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/SyncPlayDataBody.h"
#include "engine/Crypto.h"
#include "engine/DeviceLanguage.h"
#include "engine/WallClock.h"
#include "net/HttpPacket.h"
#include "net/URLConfig.h"
#include "support/EngineFixture.h"
#include "support/FakeGameServer.h"
#include "support/Pump.h"

using Framework::Storage::StorageAccountInfo;
using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;
using testsupport::FakeGameServer;

namespace {

class GameServerContractTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Fixed so that the "lang" member of the bodies reads "EN" on any machine.
        engine::DeviceLanguage::Set("English");
    }
    void TearDown() override {
        // The test's listener refers to a counter on that test's stack, so it must be gone before
        // another test can fire the event.
        EventUtil::EventDispatcher::TheRouter().erase(EventKey::SessionExpiredOrEmpty);
        EngineTest::TearDown();
        // Only one test creates a server; for the others this does nothing.
        server_.reset();
    }
    bool PumpUntil(const std::function<bool()>& done) {
        return testsupport::PumpUntil([&] { StepFrames(1); }, done);
    }

    std::unique_ptr<FakeGameServer> server_;
};

// The player id is taken from the document being sent, not from a logged-in player, as none is set
// here. A null id in the document gives a null gameUid, and an empty document makes playdata, sign
// and gameUid all null.
TEST_F(GameServerContractTest, PushBodyCarriesTheSignedDocumentAndItsPlayerBeforeTheEnvelope) {
    const std::string envelope = R"("name":"PushUserData","pf":"GooglePlay","lang":"EN","appVersion":"1.0.0")";
    const std::string doc = R"({"StorageAccountInfo":{"_Uid":"U7"},"StorageUserInfo":{"_Level":3}})";
    // The sign is the MD5 of the prefix followed by the exact document text, so writing the
    // document out again with other spacing or order would no longer match it.
    const std::string sign = engine::Crypto::Md5Hex(SyncPlayDataBody::SignPrefix() + doc);
    const std::string noUid = R"({"StorageAccountInfo":{"_Uid":null}})";
    struct Case {
        std::string playdata;
        std::string json;
    } cases[] = {
        {doc, R"({"playdata":"{\"StorageAccountInfo\":{\"_Uid\":\"U7\"},\"StorageUserInfo\":{\"_Level\":3}}",)"
              R"("sign":")" + sign + R"(","gameUid":"U7",)" + envelope + "}"},
        {noUid, R"({"playdata":"{\"StorageAccountInfo\":{\"_Uid\":null}}","sign":")" +
                    engine::Crypto::Md5Hex(SyncPlayDataBody::SignPrefix() + noUid) + R"(","gameUid":null,)" +
                    envelope + "}"},
        {"", R"({"playdata":null,"sign":null,"gameUid":null,)" + envelope + "}"},
    };
    // The signs above are built with the same prefix and would agree whatever it is, so its length
    // is checked separately.
    ASSERT_EQ(SyncPlayDataBody::SignPrefix().size(), 2u);
    for (auto& c : cases) EXPECT_EQ(SyncPlayDataBody(URLConfig::SyncPlayData, c.playdata).ToJsonText(), c.json);
}

TEST_F(GameServerContractTest, BatchBodyCarriesTheItemsAsCompactTextAndTheDeviceSeconds) {
    // The fraction is cut off, not rounded: 1700000000.75 is sent as "1700000000".
    engine::WallClock::SetFixed(1700000000.75);
    auto items = nlohmann::ordered_json::array(
        {{{"event_name", "A"}, {"event_data", R"({"k":"v"})"}}, {{"event_name", "B"}, {"event_data", "{}"}}});
    // event_data is a text inside an item, and the items are a text inside the body, so its quotes
    // are escaped twice and appear here as three backslashes and a quote.
    EXPECT_EQ(BatchLogBody(URLConfig::PushBatchLog, items).ToJsonText(),
              R"({"logStr":"[{\"event_name\":\"A\",\"event_data\":\"{\\\"k\\\":\\\"v\\\"}\"},)"
              R"({\"event_name\":\"B\",\"event_data\":\"{}\"}]","localTime":"1700000000",)"
              R"("name":"CCBatchLog","pf":"GooglePlay","lang":"EN","appVersion":"1.0.0","gameUid":null})");
}

// An expired session fires the event once, yet the push is closed as if it had been saved and the
// lock is released. The change reaches the server with the next push, which carries the whole
// document.
TEST_F(GameServerContractTest, PushAnsweredWithAnExpiredSessionFiresTheEventAndStillCountsAsSaved) {
    StorageManager::Inst()->Init();
    auto settings = FakeGameServer::GameSettings();
    // The server needs the same prefix as the client to check the sign of the document.
    settings.playDataSignPrefix = SyncPlayDataBody::SignPrefix();
    server_ = std::make_unique<FakeGameServer>(settings);
    server_->UseAsGateway();
    // Only the first push is answered this way, so the second one can go through.
    server_->SetFault(URLConfig::SyncPlayData, FakeGameServer::Fault::SessionExpired, 1);
    auto* manager = StorageManager::Inst();
    manager->GetStorage<StorageAccountInfo>()->Uid(std::string("U1"));
    LoginManager::Inst()->Session = "s1";
    LoginManager::Inst()->loginStatus = LoginManager::LoginStatus::LOGINSUCESS;
    int expired = 0;
    EventUtil::EventDispatcher::AddEventListener(
        EventKey::SessionExpiredOrEmpty,
        engine::Delegate<void(std::shared_ptr<HttpPacket>)>([&](std::shared_ptr<HttpPacket>) { ++expired; }));

    manager->GetStorage<StorageUserInfo>()->Level(4);
    GetEngine().SetApplicationPaused(true);
    // The remote version catches up with the local one although the server has stored nothing, as
    // the check on PlayData shows.
    ASSERT_TRUE(PumpUntil([&] { return manager->LastSavedRemoteVersion() == manager->LocalVersion(); }));
    EXPECT_EQ(expired, 1);
    EXPECT_FALSE(manager->SyncLocked());
    EXPECT_EQ(server_->PlayData("U1"), std::nullopt) << "the expired push stored nothing";

    // The next push goes through and the server keeps the document.
    manager->GetStorage<StorageUserInfo>()->Level(5);
    GetEngine().SetApplicationPaused(false);
    ASSERT_TRUE(PumpUntil([&] { return server_->PlayData("U1").has_value(); }));
    EXPECT_NE(server_->PlayData("U1")->find(R"("_Level":5)"), std::string::npos);
}

}  // namespace
