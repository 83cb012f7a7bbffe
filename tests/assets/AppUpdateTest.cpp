/*
 * Drives the game's start request and the update step that follows it against a local fake server,
 * with real bundle content on disk. Each test boots the game, sets the version reply the server
 * will give, runs the start request to its end and then starts the update routine, because that
 * routine acts on the reply the request stored in a shared helper. Frames are stepped by hand, so
 * a test can look at panels while a routine is still waiting. The cases cover the request's shape,
 * the store notice, link filtering, a bundle download with table reload, and which asset URL is
 * kept.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "app/GameController.h"
#include "app/UIRoot.h"
#include "assets/AppUpdate.h"
#include "assets/AssetBundleManager.h"
#include "assets/BundleStartHelper.h"
#include "assets/FilePathTools.h"
#include "data/StorageManager.h"
#include "engine/Component.h"
#include "engine/Crypto.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/ui/Label.h"
#include "core/GameConfig.h"
#include "support/BundleFixture.h"
#include "support/FakeGameServer.h"
#include "support/TestHttpServer.h"
#include "tables/Table.h"
#include "ui/UIAnnouncement.h"
#include "ui/UIGameLoading.h"
#include "ui/UIManager.h"

using namespace Framework::Asset;
using testsupport::FakeGameServer;
using Json = nlohmann::ordered_json;

namespace {

// Both bundles are base bundles. The version must stay the first "1.0.0" in this text, since the
// download test finds and replaces that string to make its newer list.
const char* kBundleList = R"({
  "Version": "1.0.0",
  "Groups": [ { "GroupName": "base", "BaseGroup": true, "Bundles": [
      { "Path": "Prefab/UI", "releaseMode": 1, "BaseBundle": true },
      { "Path": "Table", "releaseMode": 3, "BaseBundle": true } ] } ],
  "preloadConditions": []
})";

// The file must exist in the source tree's content folder, because the read result is dereferenced
// directly.
std::string SourceFile(const std::string& relative) {
    return *engine::Files::ReadBytes(std::string(CHIPFALL_SOURCE_DIR) + "/content/" + relative);
}

}  // namespace

// Adds real UI panels, the real tables and a fake game server to the bundle fixture. Content is
// written in SetUp but the game is not booted there, so a test can still change or pack content
// before calling BootGame.
class AppUpdateTest : public testsupport::BundleTest {
protected:
    void SetUp() override {
        BundleTest::SetUp();
        WriteBundleList(kBundleList);
        for (const char* panel : {"UIAnnouncement", "UIGameLoading"})
            WriteContent(std::string("Export/Prefab/UI/") + panel + ".tpl",
                         SourceFile(std::string("Export/Prefab/UI/") + panel + ".tpl"));
        // Only the part after the last slash is kept, so ".../Table/GameConst.json" becomes
        // "Export/Table/GameConst.json" in the test's own content.
        for (auto& file : engine::Files::ListFiles(std::string(CHIPFALL_SOURCE_DIR) + "/content/Export/Table"))
            WriteContent("Export/Table/" + file.substr(file.rfind('/') + 1), *engine::Files::ReadBytes(file));
        server_ = std::make_unique<FakeGameServer>(FakeGameServer::GameSettings());
        server_->UseAsGateway();
        Framework::Storage::StorageManager::Inst()->Init();
    }
    // The base fixture is torn down first, so both servers are still alive while it shuts down.
    void TearDown() override {
        BundleTest::TearDown();
        server_.reset();
        assets_.reset();
    }

    // Tables and the UI root come after Boot, so any content a test wants the game to start with
    // has to be written before this call.
    void BootGame() {
        Boot();
        Table::Init();
        BuildUIRoot();
    }

    engine::RoutineHandle Start(engine::Routine routine) { return StartOnHost(std::move(routine)); }
    // The start request with the given version reply, run to its end.
    void StartRequest(const Json& versionReply) {
        // The reply is set before the routine starts, so the request is answered with it. A failed
        // ASSERT in this helper leaves only the helper, and the calling test goes on.
        server_->SetVersionReply(versionReply);
        auto handle = Start(BundleStartHelper::Inst()->BundleStart());
        ASSERT_TRUE(RunUntil([&] { return handle.Done(); }));
    }
    // Null when no notice is open, which lets tests use it both to wait for the panel and to check
    // its absence.
    UIAnnouncement* Notice() { return dynamic_cast<UIAnnouncement*>(UIManager::Inst()->GetUI(UIAnnouncement::Path)); }
    static std::string ConfirmText(UIAnnouncement* notice) {
        return notice->btn_confirm->GetNode()->FindChild("Text")->GetComponent<engine::ui::Label>()->Text();
    }

    std::unique_ptr<FakeGameServer> server_;
    std::unique_ptr<testsupport::TestHttpServer> assets_;
};

TEST_F(AppUpdateTest, StartRequestNestsThreeFullBodiesAndKeepsTheirReplies) {
    GameConfig::Inst()->DebugEnable = true;
    BootGame();
    StartRequest({{"code", 0}, {"appUpdateType", 0}});
    auto requests = server_->Requests("BundleStart");
    ASSERT_EQ(requests.size(), 1u);
    const Json& body = requests[0].body;
    EXPECT_EQ(body["name"], "BundleStart");
    // Writing std::pair on the first element fixes the list's type; the plain braces after it
    // convert to that type.
    for (auto [member, name] : {std::pair{"constUpdate", "ConstUpdate"}, {"appUpdate", "AppUpdate"}, {"login", "FindOrReg"}}) {
        SCOPED_TRACE(member);
        ASSERT_TRUE(body[member].is_object());
        EXPECT_EQ(body[member]["name"], name);
        for (const char* envelope : {"pf", "lang", "appVersion", "gameUid"}) EXPECT_TRUE(body[member].contains(envelope));
        EXPECT_FALSE(body[member].contains("url"));
    }
    EXPECT_EQ(body["appUpdate"]["assetVersion"], "1.0.0");
    auto* helper = BundleStartHelper::Inst();
    EXPECT_TRUE(helper->Active);
    EXPECT_TRUE(helper->Success);
    EXPECT_TRUE(helper->appUpdate.is_object());
    EXPECT_TRUE(helper->login.is_object());
    EXPECT_TRUE(log_->ContainsSubstring("bundle start :"));

    // A failed request keeps what the last one brought.
    server_->SetFault("BundleStart", FakeGameServer::Fault::Http500);
    auto handle = Start(helper->BundleStart());
    ASSERT_TRUE(RunUntil([&] { return handle.Done(); }));
    // Success describes the latest request, whereas Active stays set from the earlier one.
    EXPECT_FALSE(helper->Success);
    EXPECT_TRUE(helper->Active);
    EXPECT_TRUE(helper->appUpdate.is_object());
    EXPECT_TRUE(log_->ContainsSubstring("bundle start Fail :"));
}

// Type 2 gives a notice that can be closed, and type 1 one without a close button. With empty
// notice text nothing opens and the update routine ends at once.
TEST_F(AppUpdateTest, StoreNoticeByUpdateType) {
    struct Case {
        const char* name;
        int type;
        const char* link;
        const char* text;
        bool shown;
        bool closable;
    };
    for (auto c : {Case{"optional", 2, "https://store.example/app",
                        "Version 1.2 brings twenty new levels and a daily wheel. Update now to keep your progress.",
                        true, true},
                   Case{"forced", 1, "https://store.example/app", "Update now", true, false},
                   Case{"forced without text", 1, "https://store.example/app", "", false, false}}) {
        SCOPED_TRACE(c.name);
        // Each case needs a new engine because the forced case ends with its notice open and its
        // routine still waiting. The gateway and storage steps from SetUp are repeated for that
        // engine.
        StartEngine(Options());
        server_->UseAsGateway();
        Framework::Storage::StorageManager::Inst()->Init();
        BootGame();
        // The reply offers an asset update alongside the store update, so the checks for a missing
        // loading panel prove that the store update takes precedence.
        StartRequest({{"appUpdateType", c.type},
                      {"appUrl", c.link},
                      {"assetUpdateType", 1},
                      {"assetUrl", "http://127.0.0.1:1/none"},
                      {"appNotice", {{"noticeTitle", "Title"}, {"noticeContent", c.text}}}});
        auto handle = Start(AppUpdate::Update());
        StepFrames(3);
        UIAnnouncement* notice = Notice();
        if (!c.shown) {
            EXPECT_EQ(notice, nullptr);
            EXPECT_TRUE(handle.Done());
            EXPECT_EQ(UIManager::Inst()->GetUI(UIGameLoading::Path), nullptr);
            continue;
        }
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->txt_context->Text(), c.text);
        // Only the optional case's long sentence passes this limit; "Update now" has 10 characters
        // and would not wrap.
        if (std::string(c.text).size() > 40) {
            EXPECT_GT(notice->txt_context->Lines().size(), 2u);  // wraps inside the panel
        }
        EXPECT_EQ(ConfirmText(notice), "UPDATE");
        EXPECT_EQ(notice->btn_close->GetNode()->ActiveSelf(), c.closable);
        notice->btn_confirm->Clicked().Invoke();
        StepFrames(3);
        EXPECT_EQ(GetEngine().OpenedUrls(), std::vector<std::string>{c.link});
        EXPECT_FALSE(handle.Done());  // the link opens, the notice stays
        if (c.closable) {
            notice->btn_close->Clicked().Invoke();
            ASSERT_TRUE(RunUntil([&] { return handle.Done(); }));
        }
        EXPECT_EQ(UIManager::Inst()->GetUI(UIGameLoading::Path), nullptr);  // never an asset update as well
    }
}

TEST_F(AppUpdateTest, NoticeOpensOnlyWebLinks) {
    for (auto [link, ok] : {std::pair{"https://store.example/app", true}, {"HTTP://store.example", true},
                            {"javascript:alert(1)", false}, {"file:///etc/passwd", false}, {"market://details", false},
                            {"https://", false}})
        EXPECT_EQ(UIAnnouncement::IsOpenableLink(link), ok) << link;
}

// Builds the newer bundles first, serves a copy of them, then puts the old content back before
// booting. The game therefore starts on 1.0.0 and finds 1.0.1 on the server.
TEST_F(AppUpdateTest, AssetUpdateDownloadsBehindTheProgressPanelAndReloadsTables) {
    // The server's bundles: the same content with other constants.
    auto constants = Json::parse(SourceFile("Export/Table/GameConst.json"));
    const int shippedLevelMax = constants["levelMax"];
    constants["levelMax"] = shippedLevelMax + 7;
    WriteContent("Export/Table/GameConst.json", constants.dump(2));
    WriteBundleList(std::string(kBundleList).replace(std::string(kBundleList).find("1.0.0"), 5, "1.0.1"));
    Pack();
    assets_ = std::make_unique<testsupport::TestHttpServer>();
    const std::string shipped = temp_->Path() + "/streaming/android";
    // Cutting off the folder prefix keeps the leading slash, so ".../streaming/android/table" is
    // served as "/cdn/table".
    for (auto& file : engine::Files::ListFiles(shipped, true))
        assets_->AddFile("/cdn" + file.substr(shipped.size()), *engine::Files::ReadBytes(file));
    // Must happen after the packed files were copied into the server and before BootGame;
    // otherwise the game would start with the raised levelMax and the reload could not be seen.
    constants["levelMax"] = shippedLevelMax;
    WriteContent("Export/Table/GameConst.json", constants.dump(2));
    WriteBundleList(kBundleList);
    BootGame();
    ASSERT_EQ(Table::GameConst.levelMax(), shippedLevelMax);

    const std::string url = assets_->Url("/cdn");
    StartRequest({{"appUpdateType", 0},
                  {"assetUpdateType", 1},
                  {"assetUrl", url},
                  {"assetNotice", {{"noticeTitle", "Assets"}, {"noticeContent", "New levels"}}}});
    // Holding back the table bundle keeps the download unfinished long enough to inspect the
    // progress panel and its exact text.
    assets_->Stall("/cdn/table", 0.3);
    auto handle = Start(AppUpdate::Update());
    ASSERT_TRUE(RunUntil([&] { return !assets_->RequestsTo("/cdn/table").empty(); }));
    StepFrames(2);
    auto* loading = dynamic_cast<UIGameLoading*>(UIManager::Inst()->GetUI(UIGameLoading::Path));
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->progressInfo, nullptr);
    EXPECT_EQ(loading->progressText->Text(), "3%");

    ASSERT_TRUE(RunUntil([&] { return Notice() != nullptr; }));
    EXPECT_EQ(UIManager::Inst()->GetUI(UIGameLoading::Path), nullptr);
    EXPECT_EQ(assets_->RequestsTo("/cdn/prefab/ui").size(), 0u);  // already present and intact
    EXPECT_EQ(assets_->RequestsTo("/cdn/table").size(), 1u);
    EXPECT_EQ(AssetBundleManager::Inst()->GetVersion(), "1.0.1");
    // The new value is visible without another boot, so the update itself reloaded the tables.
    EXPECT_EQ(Table::GameConst.levelMax(), shippedLevelMax + 7);
    EXPECT_EQ(engine::Prefs::GetString(AssetBundleManager::assetUrlKey), url);

    UIAnnouncement* notice = Notice();
    EXPECT_EQ(ConfirmText(notice), "I KNOW");
    EXPECT_FALSE(notice->btn_close->GetNode()->ActiveSelf());
    EXPECT_FALSE(handle.Done());
    // Confirming ends the routine here, unlike the store notice, where confirming opens the link
    // and the routine keeps waiting.
    notice->btn_confirm->Clicked().Invoke();
    ASSERT_TRUE(RunUntil([&] { return handle.Done(); }));
    EXPECT_TRUE(GetEngine().OpenedUrls().empty());
}

TEST_F(AppUpdateTest, AssetUrlIsStoredFromTheFirstReplyOnly) {
    BootGame();
    StartRequest({{"assetUpdateType", 1}, {"assetUrl", ""}});
    auto handle = Start(AppUpdate::Update());
    StepFrames(2);
    EXPECT_TRUE(handle.Done());  // no URL: nothing to update
    EXPECT_FALSE(engine::Prefs::HasKey(AssetBundleManager::assetUrlKey));

    // The order matters: the second URL becomes the latest one in memory and in the upgrade info,
    // while the preference checked after the loop still holds the first.
    for (const char* url : {"http://first.example/a", "http://second.example/b"}) {
        StartRequest({{"assetUpdateType", 0}, {"assetUrl", url}});
        auto info = std::make_shared<GameController::UpgradeInfo>();
        auto check = Start(AssetBundleManager::Inst()->Upgrade(info));
        ASSERT_TRUE(RunUntil([&] { return check.Done(); }));
        EXPECT_EQ(info->assetUrl, url);
        EXPECT_EQ(AssetBundleManager::Inst()->latestAssetUrl, url);
    }
    EXPECT_EQ(engine::Prefs::GetString(AssetBundleManager::assetUrlKey), "http://first.example/a");
}
