/*
 * Runs the complete start-up on the shipped content and checks where the player lands, which steps
 * were recorded and what the services were asked. A test boots the engine, chooses between local
 * fake servers and a dead address, and calls RunTo, which loads the first scene and steps frames
 * until the landing scene is active and its last step is recorded. Calling Boot again in the same
 * test acts as the next launch, because the profile is kept on disk. The server choice and any
 * switches are set after each Boot and before RunTo.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/GameController.h"
#include "app/Scenes.h"
#include "assets/FilePathTools.h"
#include "data/AnalyticsTool.h"
#include "data/DataManager.h"
#include "data/LoginManager.h"
#include "data/UserInfo.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Prefs.h"
#include "core/GameConfig.h"
#include "net/HttpRequestTool.h"
#include "sdk/AppServices.h"
#include "sdk/DebugConsole.h"
#include "sdk/LocalNotifications.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "support/EngineFixture.h"
#include "support/FakeGameServer.h"
#include "support/TestHttpServer.h"
#include "ui/BackEventManager.h"
#include "ui/BaseUI.h"
#include "ui/TopBarManager.h"
#include "ui/TransitionManager.h"
#include "ui/UIManager.h"
#include "ui/UIModuleEnum.h"

using testsupport::FakeGameServer;
using Json = nlohmann::ordered_json;

namespace {

// Compared as a sequence, so a step that moves to another place fails the tests just as a missing
// one does.
const std::vector<std::string> kInitSteps = {
    "Start", "Purchaser init", "AdManager init", "InitDebugCanvas", "URLConfig", "SystemClock", "SoundPlay",
    "AssetBundleManager", "Res", "Table", "AppUpdate"};
// The last step is left out because it depends on the landing scene; ExpectSteps adds it.
const std::vector<std::string> kLaterSteps = {"ConstUpdate finish", "FBTool", "FinishGameInit", "StartScene load",
                                              "CK_UIManager.Back", "Exit Panel", "UIManager clear", "Res release",
                                              "wait 0.1s", "StorageManager", "login", "login wait end",
                                              "DataManager SetDefaultValue after", "GamePatcher.Patcher",
                                              "ServerDataManager"};

// Keeps the table's own order and drops the times, which differ from run to run.
std::vector<std::string> Labels() {
    std::vector<std::string> out;
    for (const auto& [label, time] : LoginManager::Inst()->InitStepCostTime()) out.push_back(label);
    return out;
}

}  // namespace

// The whole start-up on the shipped content, from the first scene to the scene the player lands in.
class StartUpTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Boot();
    }
    void TearDown() override {
        // The engine is shut down first, while the servers its requests may still be using are
        // alive.
        EngineTest::TearDown();
        server_.reset();
        assets_.reset();
    }

    engine::EngineOptions ShippedOptions() const {
        engine::EngineOptions o = Options();
        o.streamingPath = std::string(CHIPFALL_BINARY_DIR) + "/StreamingAssets";
        o.memoryPrefs = false;  // the profile stays in the temporary persistent folder between runs
        return o;
    }
    void Boot() {
        StartEngine(ShippedOptions());
        RegisterScenes(GetEngine());
    }
    void UseServers() {
        server_ = std::make_unique<FakeGameServer>(FakeGameServer::GameSettings());
        server_->UseAsGateway();
    }
    void UseNoServer() {
        // A port nobody listens on: every request fails at once, as without a server.
        GameConfig::Inst()->Tervane_Gateway = "http://127.0.0.1:1/qzr/";
        GameConfig::Inst()->Local_Gateway = "http://127.0.0.1:1/qzr/";
    }
    // Loads the first scene and steps until the scene is reached and the step table is complete.
    bool RunTo(const std::string& scene, const std::string& lastStep) {
        // Both conditions are needed, as the scene can be active before its last step has been
        // written to the table.
        GetEngine().LoadScene("InitScene");
        for (int frame = 0; frame < 4000; ++frame) {
            StepFrames(1);
            if (GetEngine().ActiveSceneName() == scene && LoginManager::Inst()->InitStepCostTime().count(lastStep) != 0)
                return true;
            // Replies come over real sockets, so each frame also gives them a little real time;
            // 4000 frames allow at least four seconds.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // The splash and the scene-loading cover are gone once the landing scene has begun.
    bool CoversGone() {
        // A missing UI manager or splash node counts as not gone, so the result is true only when
        // the splash was found and is hidden.
        for (int frame = 0; frame < 600; ++frame) {
            UIManager* ui = UIManager::Inst();
            engine::Node* splash = ui ? ui->StartGameImage.Get() : nullptr;
            if (ui && splash && !splash->ActiveInHierarchy() && !ui->GetUI(UIModuleEnum::UISceneLoading)) return true;
            StepFrames(1);
        }
        return false;
    }
    void ExpectSteps(const std::string& last) {
        std::vector<std::string> expected = kInitSteps;
        expected.insert(expected.end(), kLaterSteps.begin(), kLaterSteps.end());
        expected.push_back(last);
        std::vector<std::string> got = Labels();
        // These steps are left out of the comparison, so one list serves runs with and without a
        // server. The rfind call with position 0 is a prefix test: "ConstUpdate finish" does not
        // match it and stays in the list.
        got.erase(std::remove_if(got.begin(), got.end(),
                                 [](const std::string& l) { return l.rfind("ConstUpdate server", 0) == 0 || l == "Table.GameConst.Init"; }),
                  got.end());
        EXPECT_EQ(got, expected);
    }

    std::unique_ptr<FakeGameServer> server_;
    std::unique_ptr<testsupport::TestHttpServer> assets_;
};

TEST_F(StartUpTest, NewPlayerAgainstTheServersStartsLevelOne) {
    UseServers();
    // An asset server holding the shipped bundles: the update finds everything present.
    assets_ = std::make_unique<testsupport::TestHttpServer>();
    const std::string shipped = std::string(CHIPFALL_BINARY_DIR) + "/StreamingAssets/android";
    // Cutting off the folder keeps the slash before the rest of the path, so
    // ".../android/Version.txt" is served as "/cdn/Version.txt".
    for (auto& file : engine::Files::ListFiles(shipped, true))
        assets_->AddFile("/cdn" + file.substr(shipped.size()), *engine::Files::ReadBytes(file));
    // Points the update at the local asset server, so the check for new assets really runs and its
    // requests can be counted.
    server_->SetVersionReply({{"appUpdateType", 0}, {"assetUpdateType", 1}, {"assetUrl", assets_->Url("/cdn")}});

    ASSERT_TRUE(RunTo("Game", "StartLevel 1")) << GetEngine().ActiveSceneName() << " " << ::testing::PrintToString(log_->Texts(engine::LogLevel::Error));
    ExpectSteps("StartLevel 1");
    EXPECT_TRUE(CoversGone());
    EXPECT_EQ(server_->Count("BundleStart"), 1u);
    EXPECT_EQ(server_->Count("AppUpdate"), 0u);  // the start request carried it
    // A single request for the version list shows that the update looked once at the asset server.
    EXPECT_EQ(assets_->RequestsTo("/cdn/Version.txt").size(), 1u);
    EXPECT_EQ(LoginManager::Inst()->loginStatus, LoginManager::LoginStatus::LOGINSUCESS);
    EXPECT_EQ(DataManager::Inst()->userInfo()->Level(), 1);
    EXPECT_TRUE(BackEventManager::HasActionItem(BackEventManager::kUIManagerBack));
    EXPECT_TRUE(BackEventManager::HasActionItem(BackEventManager::kExitPanel));

    // The step table goes out as one "InitTime" event, kept for the batch until it is sent.
    bool sent = AnalyticsTool::CacheStore().GetString(AnalyticsTool::BatchLogCacheKey).find("InitTime") != std::string::npos;
    // If the event was not in the stored batch, it may have been sent already or may still be on
    // its way, so the events received by the server are searched while frames go on.
    for (int frame = 0; frame < 3000 && !sent; ++frame) {
        StepFrames(1);
        for (auto& event : server_->LoggedEvents())
            if (event.value("event_name", "") == "InitTime") sent = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(sent);
}

TEST_F(StartUpTest, PlayerAboveLevelOneGoesHomeAndWithoutServerFromTheLocalProfile) {
    UseServers();
    ASSERT_TRUE(RunTo("Game", "StartLevel 1"));
    DataManager::Inst()->userInfo()->Level(3);
    // Five seconds of frames. The level must reach the disk here, because the next launch has only
    // the saved profile to read.
    StepFrames(300);  // the profile saves itself

    server_.reset();
    // The second launch uses the same persistent folder, so level 3 can come from the local
    // profile although no server answers.
    Boot();
    UseNoServer();
    ASSERT_TRUE(RunTo("HomeScene", "HomeScene load")) << GetEngine().ActiveSceneName();
    ExpectSteps("HomeScene load");
    EXPECT_TRUE(CoversGone()) << "a returning player sees the home scene, not the splash";
    EXPECT_EQ(LoginManager::Inst()->loginStatus, LoginManager::LoginStatus::LOGINFAIL);
    // The level set before the restart is still there, so the failed login did not reset the
    // profile.
    EXPECT_EQ(DataManager::Inst()->userInfo()->Level(), 3);
    EXPECT_TRUE(log_->ContainsSubstring("bundle start Fail :"));
}

TEST_F(StartUpTest, NewPlayerWithoutServerStillStartsLevelOne) {
    // There is neither a server nor an earlier profile here, so the default values alone must be
    // enough to reach level 1.
    UseNoServer();
    ASSERT_TRUE(RunTo("Game", "StartLevel 1")) << GetEngine().ActiveSceneName();
    ExpectSteps("StartLevel 1");
    EXPECT_FALSE(GameController::ApplicationQuit);
}

TEST_F(StartUpTest, TheDebugConsoleAndItsOptionsComeOnlyWithTheDebugSwitch) {
    using sdk::debugconsole::DebugConsole;
    EXPECT_FALSE(GameConfig::Inst()->DebugEnable) << "the shipped settings leave the switch off";
    UseNoServer();
    ASSERT_TRUE(RunTo("Game", "StartLevel 1")) << GetEngine().ActiveSceneName();
    EXPECT_FALSE(DebugConsole::Initialized());
    EXPECT_TRUE(DebugConsole::Options().empty());
    // With the switch off there is no option to set, so the call reports false.
    EXPECT_FALSE(DebugConsole::Set("Debug", "Level", "40"));

    Boot();
    UseNoServer();
    // Switched on after Boot but before the first scene loads, so that it is already set when the
    // start-up reaches its debug step.
    GameConfig::Inst()->DebugEnable = true;
    ASSERT_TRUE(RunTo("Game", "StartLevel 1")) << GetEngine().ActiveSceneName();
    EXPECT_TRUE(DebugConsole::Initialized());
    EXPECT_TRUE(DebugConsole::Set("Debug", "Level", "40"));
    // Read from the profile itself, which proves that the option changes the real level and not
    // just a value of the console.
    EXPECT_EQ(DataManager::Inst()->userInfo()->Level(), 40);
}

TEST_F(StartUpTest, TopBarAndTransitionsComeWithTheFirstSceneAndTheBarFollowsTheActivePanel) {
    UseNoServer();
    ASSERT_TRUE(RunTo("Game", "StartLevel 1")) << GetEngine().ActiveSceneName();
    auto* ui = UIManager::Inst();
    auto* bar = TopBarManager::Inst();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(ui, nullptr);
    // The bar and the UI manager are components of one node, so they live and go together.
    EXPECT_EQ(bar->GetNode(), ui->GetNode());
    ASSERT_NE(TransitionManager::Inst(), nullptr);
    EXPECT_EQ(TransitionManager::Inst()->m_Parent.Get(), ui->TransitionLayer.Get());

    // Collects the types of the items that can really be seen: an item under a hidden parent does
    // not count, even if it is itself active.
    auto shown = [&] {
        std::vector<int> out;
        for (auto& [type, item] : bar->topbarItems)
            if (item && item->GetNode()->ActiveInHierarchy()) out.push_back(static_cast<int>(type));
        return out;
    };
    auto* shop = ui->ShowUI(UIModuleEnum::UIShop);
    ASSERT_NE(shop, nullptr);
    // The bar is checked only after the first panel is shown. No frame is stepped between the
    // panel calls below and their checks, so the bar must follow within each call.
    ASSERT_TRUE(bar->Inited);
    EXPECT_EQ(bar->topbarItems.size(), 4u);
    EXPECT_NE(bar->GetNode()->Find("Canvas/Tips/TopBarMain"), nullptr)
        << "the bar sits under Canvas/Tips";
    EXPECT_EQ(shown(), std::vector<int>{1}) << "the shop asks for the coins";
    auto* lives = ui->ShowUI(UIModuleEnum::GameLifeSimplePanel);
    ASSERT_NE(lives, nullptr);
    // The lives panel lies over the shop, and the bar now shows the items 1 and 2.
    EXPECT_EQ(shown(), (std::vector<int>{1, 2}));
    ui->CloseUI(lives, nullptr, true);
    EXPECT_EQ(shown(), std::vector<int>{1}) << "back to the shop's items";
    ASSERT_NE(ui->ShowUI(UIModuleEnum::UISetting), nullptr);
    // The settings panel asks for no items, so the bar is empty although the shop is still open
    // beneath it.
    EXPECT_TRUE(shown().empty());

    int done = 0;
    // The callback counts its calls, so the check at the end catches a transition that ends twice
    // as well as one that does not end.
    auto entry = TransitionManager::Inst()->PlayTransition("CloudTransition", "enter", [&] { ++done; }, true);
    ASSERT_NE(entry, nullptr);
    auto* cloud = TransitionManager::Inst()->SkeletonAniDic.begin()->second.Get();
    EXPECT_TRUE(cloud->GetNode()->IsChildOf(ui->TransitionLayer.Get()));
    // One second of frames has to be enough for the transition to finish.
    StepFrames(60);
    EXPECT_EQ(done, 1);
}

namespace {
// Has no behaviour of its own; it is there because a routine needs a component to run on.
class RestartHost final : public engine::Component {};
}  // namespace

TEST_F(StartUpTest, RestartPassesTheStartSceneAgainWithoutTheStartUpRoutine) {
    UseServers();
    ASSERT_TRUE(RunTo("Game", "StartLevel 1"));
    ASSERT_EQ(server_->Count("BundleStart"), 1u);
    // Both numbers are taken before the restart, so that the checks at the end can show that it
    // added nothing.
    const int checks = sdk::appservices::AppServices::CheckCount();
    const auto scheduled = sdk::notifications::LocalNotifications::ScheduledNotifications().size();

    auto* host = engine::Node::Create("host")->AddComponent<RestartHost>();
    // The restart changes scenes while its routine is running. Without this mark the host would be
    // destroyed with its scene and the routine would stop halfway.
    host->GetNode()->MarkPersistent();
    host->StartRoutine(GameController::Restart());
    bool passedStart = false;
    for (int frame = 0; frame < 4000; ++frame) {
        StepFrames(1);
        // Remembers that the start scene was seen, since it is active only for part of the way and
        // the loop ends in another scene.
        passedStart = passedStart || GetEngine().ActiveSceneName() == "StartScene";
        // "Game" is already the active scene when the restart begins, so the scene name alone
        // would end the loop too early. The second start request is waited for as well, because
        // the server's count goes on from the first run.
        if (passedStart && GetEngine().ActiveSceneName() == "Game" && server_->Count("BundleStart") == 2) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(passedStart);
    EXPECT_EQ(GetEngine().ActiveSceneName(), "Game");
    EXPECT_EQ(server_->Count("BundleStart"), 2u) << "a fresh start reply, which logs in again";
    // Services, reminders and back-key handlers are left as they are.
    EXPECT_EQ(sdk::appservices::AppServices::CheckCount(), checks);
    EXPECT_EQ(sdk::notifications::LocalNotifications::ScheduledNotifications().size(), scheduled);
    EXPECT_TRUE(BackEventManager::HasActionItem(BackEventManager::kExitPanel));
    EXPECT_EQ(LoginManager::Inst()->loginStatus, LoginManager::LoginStatus::LOGINSUCESS);
}

TEST_F(StartUpTest, EachStartReplacesTheRemindersAndChecksTheAppServices) {
    using sdk::notifications::LocalNotifications;
    UseNoServer();
    ASSERT_TRUE(RunTo("Game", "StartLevel 1"));
    EXPECT_EQ(LocalNotifications::ScheduledNotifications().size(), 6u);
    EXPECT_TRUE(sdk::appservices::AppServices::HasDefaultApp());
    std::vector<int> first;
    // Copied before the second Boot, because that start replaces the scheduled list.
    for (auto& [id, n] : LocalNotifications::ScheduledNotifications()) first.push_back(id);

    // The next start of the application cancels the six it kept and schedules six new ones; a failed
    // dependency check leaves no default app and says why.
    Boot();
    UseNoServer();
    // Set after Boot and before the scene loads, so that the second start's check meets the
    // failure while the first one succeeded.
    sdk::appservices::AppServices::Scripted().status = sdk::appservices::DependencyStatus::UnavailableMissing;
    ASSERT_TRUE(RunTo("Game", "StartLevel 1"));
    std::vector<int> cancelled = LocalNotifications::CancelledIds();
    // The order in which reminders were cancelled does not matter, only that they are the ones
    // scheduled first.
    std::sort(cancelled.begin(), cancelled.end());
    EXPECT_EQ(cancelled, first);
    EXPECT_EQ(LocalNotifications::ScheduledNotifications().size(), 6u);
    EXPECT_FALSE(sdk::appservices::AppServices::HasDefaultApp());
    EXPECT_TRUE(log_->ContainsSubstring("Could not resolve all app-services dependencies"));
}
