/*
 * Checks where the game constants come from at startup: from the part that a start request has
 * kept or, when there was no such request, from a request of their own. Each test gives the
 * constants known values, drives the update routine to its end and then looks at Table::GameConst
 * and at the number of requests. When the debug switch is on or the server fails, the values must
 * stay as they were.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/BundleStartHelper.h"
#include "core/GameConfig.h"
#include "data/ConstUpdate.h"
#include "data/LoginManager.h"
#include "net/URLConfig.h"
#include "support/EngineFixture.h"
#include "support/FakeGameServer.h"
#include "support/Pump.h"
#include "tables/Table.h"

using testsupport::FakeGameServer;
using Json = nlohmann::ordered_json;

namespace {

class ConstUpdateTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        server_ = std::make_unique<FakeGameServer>(FakeGameServer::GameSettings());
        server_->UseAsGateway();
        // Marker values: 50 still there means that nothing was applied, while the tests use 120 or
        // 77 for new values. _default_life is not named by the test data and has to stay 5.
        Table::GameConst._levelMax = 50;
        Table::GameConst._default_life = 5;
    }
    void TearDown() override {
        EngineTest::TearDown();
        server_.reset();
    }

    // Runs the update to its end; false when it did not end in time.
    bool RunUpdate() {
        auto routine = ConstUpdate::Update();
        // The routine is advanced once before the first frame and then once per frame; the flag
        // keeps it from being advanced again after it has ended.
        bool running = routine.MoveNext();
        return testsupport::PumpUntil(
            [&] {
                StepFrames(1);
                if (running) running = routine.MoveNext();
            },
            [&] { return !running; });
    }

    std::unique_ptr<FakeGameServer> server_;
};

// The constants are taken only from a JSON text under "data"; an object there, an empty or broken
// text, or no part at all leaves 50 in place.
TEST_F(ConstUpdateTest, KeptPartOfTheStartRequestIsApplied) {
    struct Case {
        const char* name;
        Json kept;
        int levelMax;
    };
    const std::vector<Case> cases = {
        {"constants as a JSON string", {{"code", 0}, {"data", R"({"levelMax":120})"}}, 120},
        {"constants as an object are not read", {{"code", 0}, {"data", {{"levelMax", 120}}}}, 50},
        {"empty data", {{"code", 0}, {"data", ""}}, 50},
        {"no part at all", nullptr, 50},
        {"broken constants text", {{"code", 0}, {"data", "{levelMax"}}, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table::GameConst._levelMax = 50;
        // Once a start request has begun, its part is the only source: even a null part does not
        // lead to a separate request, as the count of 0 at the end shows.
        BundleStartHelper::Inst()->BeginRequest();
        BundleStartHelper::Inst()->constUpdate = c.kept;
        ASSERT_TRUE(RunUpdate());
        EXPECT_EQ(Table::GameConst._levelMax, c.levelMax);
        EXPECT_EQ(Table::GameConst._default_life, 5) << "constants the text does not name stay";
    }
    EXPECT_EQ(server_->Count(URLConfig::ConstUpdate), 0u);
}

// BeginRequest is not called here, so the update sends its own request. The name "unknown" matches
// no constant and does no harm to the others.
TEST_F(ConstUpdateTest, WithoutAStartRequestItAsksTheServer) {
    server_->SetConstants({{"levelMax", 77}, {"unknown", 3}});
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(Table::GameConst._levelMax, 77);
    EXPECT_EQ(server_->Count(URLConfig::ConstUpdate), 1u);
    const auto& steps = LoginManager::Inst()->InitStepCostTime();
    EXPECT_TRUE(steps.count("ConstUpdate server response before") > 0);
    EXPECT_TRUE(steps.count("ConstUpdate server response end") > 0);
    EXPECT_TRUE(steps.count("Table.GameConst.Init") > 0);
}

TEST_F(ConstUpdateTest, FailureOrDebugSwitchKeepsTheShippedConstants) {
    GameConfig::Inst()->DebugEnable = true;
    server_->SetConstants({{"levelMax", 77}});
    ASSERT_TRUE(RunUpdate());
    // With the debug switch on, the update ends without asking the server, although 77 was on
    // offer.
    EXPECT_EQ(server_->Count(URLConfig::ConstUpdate), 0u);

    GameConfig::Inst()->DebugEnable = false;
    server_->SetFault(URLConfig::ConstUpdate, FakeGameServer::Fault::Http500);
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(Table::GameConst._levelMax, 50);
    // This step is recorded only when an answer came through, so its absence tells a failed
    // request from a successful one.
    EXPECT_FALSE(LoginManager::Inst()->InitStepCostTime().count("ConstUpdate server response end") > 0);
}

}  // namespace
