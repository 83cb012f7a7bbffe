/*
 * Runs the packed game content through the real UI manager and checks it against the source files
 * under content/Export. The fixture boots the UI, and a folder walk turns template files into the
 * resource paths that the tests load, open, play or search. Some tests compare two views of the
 * same data: JSON read straight from the source tree says what should exist, and resource lookups
 * show whether it can be found. Two others drive the shared tip panel, one directly and one
 * through a failing bundle download. The manager and the captured log are shared state within a
 * test, so a panel left open or an error logged on the way shows up in later checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/FilePathTools.h"
#include "assets/Res.h"
#include "engine/Crypto.h"
#include "core/CommonUtil.h"
#include "engine/Files.h"
#include "engine/Sprite.h"
#include "tables/Table.h"
#include "core/TableCells.h"
#include "ui/CommonTipWithTitle.h"
#include "ui/LoadingIndicators.h"
#include "ui/MatchUI_Utils.h"
#include "engine/anim/ClipAnimator.h"
#include "engine/anim/KeyTracks.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/PanelTestKit.h"
#include "ui/TipMessage.h"
#include "ui/UIModuleEnum.h"
#include "support/TestHttpServer.h"

using Framework::Asset::Res;
namespace fs = std::filesystem;

namespace {

// The game's own content, packed, with the panel framework's UI root.
class ShippedPanelsTest : public paneltest::PanelTest {
protected:
    // The base fixture has to be up before the shipped UI boots on top of it, because the tests
    // use the manager, the log and the tip layer straight away.
    void SetUp() override {
        PanelTest::SetUp();
        BootShippedUI();
    }
    // "Prefab/UI/Shop/UIShop" for every template below the folder of Export.
    static std::vector<std::string> Templates(const std::string& folder) {
        // The walk covers the source tree, not the bundles, so a template that was never packed
        // still gets listed and its load can fail visibly. An empty folder name lists the whole
        // export tree.
        const fs::path exportDir = fs::path(CHIPFALL_SOURCE_DIR) / "content/Export";
        std::vector<std::string> out;
        // The recursive iterator throws on a folder that does not exist, so a missing one yields
        // an empty list instead. A caller's loop then runs zero times, which is why several tests
        // also check a minimum count or a list of names.
        if (!fs::exists(exportDir / folder)) return out;
        for (auto& f : fs::recursive_directory_iterator(exportDir / folder))
            if (f.path().extension() == ".tpl")
                out.push_back(fs::relative(f.path(), exportDir).replace_extension().generic_string());
        return out;
    }
};

}  // namespace

TEST_F(ShippedPanelsTest, EveryShippedPanelOpensAndClosesThroughTheManager) {
    std::set<std::string> opened;
    for (const char* folder : {"Prefab/UI", "Match3Submodule/Export/publicPanel"}) {
        for (const auto& path : Templates(folder)) {
            SCOPED_TRACE(path);
            // The template is first loaded as a bare node, only to learn whether its root carries
            // a BaseUI. Parts such as rows or widgets have none and cannot be opened as panels, so
            // they are skipped after loading. The probe goes back through Recycle before the
            // manager makes its own instance.
            auto* node = Res::LoadResource<engine::Node>(path, true);
            ASSERT_NE(node, nullptr) << "every shipped template loads";
            const bool isPanel = node->GetComponent<BaseUI>() != nullptr;
            Res::Recycle(node);
            if (!isPanel) continue;
            BaseUI* panel = Manager()->ShowUI(path, false, {});
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(Manager()->curUI.Get(), panel);
            EXPECT_EQ(panel->m_TemplateName, path);
            EXPECT_TRUE(panel->IsActive());
            // One frame runs while the panel is open, so that errors from its first update reach
            // the log and are caught by the count at the end.
            StepFrames(1);
            Manager()->CloseUI(panel, nullptr, true);
            // No frame passes between closing and this lookup, so the manager has to forget the
            // panel within the CloseUI call itself.
            EXPECT_EQ(Manager()->GetUI(path), nullptr);
            opened.insert(path);
        }
    }
    // These names must be among the panels opened above. Without this, a renamed folder or a root
    // that lost its BaseUI would shrink the walk and the test would still pass.
    for (const char* named : {UIModuleEnum::UISceneLoading, UIModuleEnum::UIEmptyPanel, UIModuleEnum::UIShop,
                              UIModuleEnum::UISetting, UIModuleEnum::GameLifeSimplePanel, UITest::Path})
        EXPECT_TRUE(opened.count(named)) << named;
    // The count spans the whole walk, so an error from any panel fails here even when its own
    // checks passed.
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0u);
}

// Every image a shipped template shows names a picture, and the build has drawn it.
TEST_F(ShippedPanelsTest, EveryImageOfAShippedTemplateShowsADrawnPicture) {
    const fs::path exportDir = fs::path(CHIPFALL_SOURCE_DIR) / "content/Export";
    int images = 0;
    for (const auto& path : Templates("")) {
        SCOPED_TRACE(path);
        const auto tpl = nlohmann::json::parse(*engine::Files::ReadText((exportDir / (path + ".tpl")).string()));
        // A stack of pointers into the parsed document replaces recursion. The pointers stay valid
        // because tpl outlives the loop and is not modified while they are in use.
        std::vector<const nlohmann::json*> nodes{&tpl.at("root")};
        while (!nodes.empty()) {
            // The reference binds to the JSON value, not to the slot in the vector, so the pop on
            // the next line does not invalidate it.
            const nlohmann::json& node = *nodes.back();
            nodes.pop_back();
            if (node.contains("children"))
                for (const auto& child : node.at("children")) nodes.push_back(&child);
            if (!node.contains("components")) continue;
            for (const auto& component : node.at("components")) {
                if (component.at("type") != "Image") continue;
                ++images;
                // A component without fields and fields without a sprite both end up as an empty
                // string, so either case reaches the assertion below rather than throwing on a
                // missing key.
                const std::string sprite = component.value("fields", nlohmann::json::object()).value("sprite", "");
                SCOPED_TRACE(node.value("name", "(root)"));
                // An empty name ends the test at once, while a named picture that fails to load is
                // only recorded and the walk goes on to report the others.
                ASSERT_FALSE(sprite.empty()) << "an image without a picture shows a flat box";
                EXPECT_NE(Res::LoadResource<engine::Sprite>(sprite, true), nullptr) << sprite;
            }
        }
    }
    // Proves that the walk found something: at least 31 images must have been seen, so an empty
    // export folder cannot pass.
    EXPECT_GT(images, 30);
}

// Code looks these parts up by component type or by node path, so a template can load without
// trouble and still lack what its caller needs. Both tip templates must have a TipMessage with its
// text assigned.
TEST_F(ShippedPanelsTest, ToastsTransitionsAndIconsCarryWhatTheCodeReads) {
    for (const char* path : {"Prefab/Framework/DefaultTipMessage", "Match3Submodule/Export/publicPanel/CustomMessage"}) {
        auto* node = Res::LoadResource<engine::Node>(path, true);
        ASSERT_NE(node, nullptr) << path;
        auto* tip = node->GetComponent<TipMessage>();
        ASSERT_NE(tip, nullptr) << path;
        EXPECT_TRUE(tip->textMessage) << path;
        Res::Recycle(node);
    }
    auto* cover = Res::LoadResource<engine::Node>(UIModuleEnum::UISceneLoading, true);
    ASSERT_NE(cover, nullptr);
    // The loading cover is addressed by child paths, so renaming or moving these nodes in the
    // template breaks the lookup although the template itself still loads.
    EXPECT_NE(cover->Find("root/dynamic")->GetComponent<engine::ui::CanvasGroup>(), nullptr);
    EXPECT_NE(cover->Find("root/static"), nullptr);
    Res::Recycle(cover);

    for (const auto& path : Templates("Prefab/Transition")) {
        auto* node = Res::LoadResource<engine::Node>(path, true);
        ASSERT_NE(node, nullptr) << path;
        EXPECT_NE(node->GetComponentInChildren<engine::Skeleton>(true), nullptr) << path;
        Res::Recycle(node);
    }
    EXPECT_NE(Res::LoadResource<engine::Node>("Prefab/Framework/Animation/FlyCoin", true), nullptr);
}

TEST_F(ShippedPanelsTest, EveryGoodsRowAndFixedGoodsNumberHasItsIcon) {
    // The tables are loaded before the first icon lookup. The ids to test come from the source
    // JSON instead, so a row that is in the source but does not resolve through the game's lookup
    // is noticed.
    Table::Init();
    auto goods = nlohmann::json::parse(
        *engine::Files::ReadText(std::string(CHIPFALL_SOURCE_DIR) + "/content/Export/Table/Goods.json"));
    for (const auto& row : goods) {
        const int id = row.at("Id").get<int>();
        // Only the first component, the goods id, changes from row to row; the other two stay at 1
        // and 0.
        EXPECT_NE(CommonUtil::GetItemSprite(Int3(id, 1, 0)), nullptr) << "goods " << id;
    }
    // An unknown id must give null and a log line naming it, which also shows that the lookups
    // above do not succeed through some catch-all icon.
    EXPECT_EQ(CommonUtil::GetItemSprite(Int3(99999, 1, 0)), nullptr);
    EXPECT_TRUE(log_->ContainsSubstring("No goods icon for the goods id 99999"));
    // These ids are fixed in the test rather than read from the table, and they go through the
    // match UI's own lookup by id.
    for (int id : {1, 2, 3, 4, 100, 101, 102, 200, 201, 202, 203})
        EXPECT_NE(MatchUI_Utils::Inst()->GetGoodsIconSpriteByID(id), nullptr) << id;
}

TEST_F(ShippedPanelsTest, TheFolderlessTipShowsItsTextsAndConfirmsEveryWaiterOnce) {
    // Each waiter has its own counter, so a dropped callback shows as 0 and a repeated one as 2.
    int first = 0, second = 0;
    auto* tip = dynamic_cast<CommonTipWithTitle*>(Manager()->ShowUI(
        UIModuleEnum::UICommonTipWithTitle, false,
        {std::string("Net_Problem_Tips.."), std::string("Button_ok"), engine::Action([&] { ++first; })}));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetNode()->Parent(), tips_) << "a tip draws on the tip layer";
    EXPECT_TRUE(tip->txt_context);
    // The tip asked for again while it shows keeps the first waiter and shows the new text.
    EXPECT_EQ(Manager()->ShowUI(UIModuleEnum::UICommonTipWithTitle, false,
                                {std::string("Available space is not enough,please retry after release"),
                                 std::string("ok"), engine::Action([&] { ++second; })}),
              tip);
    EXPECT_EQ(tip->txt_context->Text(), "Available space is not enough,please retry after release");
    ASSERT_TRUE(tip->btn_confirm);
    // A single click has to serve both waiters, since the second request returned the same panel
    // instead of opening another.
    tip->btn_confirm->Clicked().Invoke();
    // The frames give the tip time to finish closing before the counters and the manager's lookup
    // are checked.
    StepFrames(30);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Manager()->GetUI(UIModuleEnum::UICommonTipWithTitle), nullptr);
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0u);
}

TEST_F(ShippedPanelsTest, AFailedDownloadWaitsForTheTipAndIsTriedAgainOnceConfirmed) {
    using namespace Framework::Asset;
    const std::string persistent = FilePathTools::persistentDataPath_Platform();
    // The served manifest starts as a copy of the installed one, so the version and one extra
    // bundle are what the test changes. The ordered JSON type keeps the keys in their original
    // order when it is written out again.
    auto manifest = nlohmann::ordered_json::parse(*engine::Files::ReadText(persistent + "/Version.txt"));
    manifest["Version"] = "1.0.1";
    // Hash and size describe the body served later: "new bytes" is 9 characters long. If that text
    // changes, the hash input, the size and the expected file content must change with it.
    manifest["assetBundleGroups"]["base"]["AssetBundles"]["extra/new"] = {
        {"releaseMode", 1},          {"AssetBundleName", "extra/new"},
        {"DependenciesBundleNames", nlohmann::ordered_json::array()},
        {"HashString", engine::Crypto::Md5Hex("new bytes")},
        {"Size", 9},                 {"BaseBundle", true}};
    testsupport::TestHttpServer server;
    server.AddFile("/assets/Version.txt", manifest.dump(2), "text/plain");
    // The manifest downloads normally and only the bundle answers with 500, so the update gets as
    // far as the file before it fails.
    server.RespondStatus("/assets/extra/new", 500);

    auto progress = std::make_shared<ProgressInfo>();
    auto handle = StartOnHost(AssetBundleManager::Inst()->UpdateBaseAssetBundle(server.Url("/assets"), progress, true));
    ASSERT_TRUE(RunUntil([&] { return Manager()->GetUI(UIModuleEnum::UICommonTipWithTitle) != nullptr; }));
    auto* tip = dynamic_cast<CommonTipWithTitle*>(Manager()->GetUI(UIModuleEnum::UICommonTipWithTitle));
    ASSERT_NE(tip, nullptr);
    // A long run of frames shows that nothing is retried on a timer: the update is still pending
    // and the server has seen exactly one request for the bundle.
    StepFrames(600);
    EXPECT_FALSE(handle.Done()) << "the update waits for the player";
    EXPECT_EQ(server.RequestsTo("/assets/extra/new").size(), 1u);

    // The server is repaired before the click, because confirming starts the next attempt and that
    // attempt must find the file.
    server.ClearFault("/assets/extra/new");
    server.AddFile("/assets/extra/new", "new bytes");
    tip->btn_confirm->Clicked().Invoke();
    ASSERT_TRUE(RunUntil([&] { return handle.Done(); }));
    EXPECT_TRUE(progress->sucess);
    EXPECT_EQ(engine::Files::ReadBytes(persistent + "/extra/new"), "new bytes");
    // One failed request plus one after the confirmation makes two; a higher number would mean
    // retries the player did not ask for.
    EXPECT_EQ(server.RequestsTo("/assets/extra/new").size(), 2u);
}

TEST_F(ShippedPanelsTest, EveryShippedClipAndSkeletonAnimationHasTracksThatFindTheirNodes) {
    int clips = 0;
    for (const auto& path : Templates("")) {
        SCOPED_TRACE(path);
        auto* root = Res::LoadResource<engine::Node>(path, true);
        if (!root) continue;  // not in a bundle the shipped UI boots
        // Each clip that plays for a while against the track lines of its component.
        auto check = [&](const std::vector<std::string>& names, const std::vector<std::string>& lines,
                         engine::Node& owner) {
            // The lines are parsed on their own here, and a count lower than the number of lines
            // means that some were rejected.
            engine::KeyTracks tracks;
            tracks.Load(lines, path);
            EXPECT_EQ(tracks.Count(), lines.size()) << "every track line parses";
            for (const std::string& line : lines) {
                // The node path is the second field between bars: "jump|body/arm|x" leaves
                // "body/arm|x" and then "body/arm". With no bar at all, npos + 1 wraps to 0 and
                // the whole line is taken as the path. An empty path passes without a lookup.
                const std::string rest = line.substr(line.find('|') + 1);
                const std::string target = rest.substr(0, rest.find('|'));
                EXPECT_TRUE(target.empty() || owner.Find(target)) << line;
            }
            for (const std::string& name : names) {
                ++clips;
                EXPECT_TRUE(tracks.HasClip(name)) << name << " moves nothing";
            }
        };
        for (auto* a : root->GetComponentsInChildren<engine::ClipAnimator>(true)) {
            std::vector<std::string> names;
            // States, lengths and clips are parallel lists that may differ in size, hence the
            // bounds checks. States without a positive length are left out, and a missing or empty
            // clip name falls back to the state name: states {idle, jump} with lengths {0, 0.5}
            // and no clips give just "jump".
            for (size_t i = 0; i < a->states.size(); ++i)
                if (i < a->lengths.size() && a->lengths[i] > 0)
                    names.push_back(i < a->clips.size() && !a->clips[i].empty() ? a->clips[i] : a->states[i]);
            // Track paths are resolved from the node that holds the component, not from the
            // template root.
            check(names, a->clipTracks, *a->GetNode());
        }
        // Skeletons have no length filter here, so each animation they list must have tracks.
        for (auto* s : root->GetComponentsInChildren<engine::Skeleton>(true))
            check(s->animations, s->clipTracks, *s->GetNode());
    }
    EXPECT_GE(clips, 21) << "the chips' clips, the home and calendar widgets, the transition and the mascot";
}
