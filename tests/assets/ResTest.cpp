/*
 * Takes the resource cache through its whole cycle: a path is loaded through Res, given back with
 * Recycle, and its bundle is then freed by Release or UnloadAll. Content and the bundle list are
 * written before Boot, which makes the bundle source ready; the editor test instead starts the
 * engine itself and reads the content tree. Node destruction is checked only after a frame has
 * been stepped. Results are judged by returned pointers, by which bundles are still loaded, and by
 * the captured log.
 */
#include <gtest/gtest.h>

#include "app/GameController.h"
#include "assets/AssetLoaderUtils.h"
#include "assets/Res.h"
#include "core/GameConfig.h"
#include "engine/Sprite.h"
#include "engine/TextAsset.h"
#include "support/BundleFixture.h"

using Framework::Asset::Res;
using engine::Node;

namespace {
// Each bundle serves a different lifetime case. Table and Prefab/UI can be freed once idle,
// Texture/Icons stays until UnloadAll, and Prefab/FX destroys its pool on give-back. Prefab/UI
// depends on Texture/Icons, and names it in the lower case that the bundle checks below also use.
const char* kBundles = R"({
  "Version": "1.0.0",
  "Groups": [
    { "GroupName": "base", "BaseGroup": true, "Bundles": [
      { "Path": "Table", "releaseMode": 1, "BaseBundle": true },
      { "Path": "Texture/Icons", "releaseMode": 3, "BaseBundle": true },
      { "Path": "Prefab/UI", "releaseMode": 1, "BaseBundle": true, "Dependencies": ["texture/icons"] },
      { "Path": "Prefab/FX", "releaseMode": 2, "BaseBundle": true }
    ] }
  ],
  "preloadConditions": []
})";

const char* kPanel = R"({"name": "Panel", "root": {"name": "Panel", "children": [{"name": "Title"}]}})";
const char* kSpark = R"({"name": "Spark", "root": {"name": "Spark"}})";
}  // namespace

class ResTest : public testsupport::BundleTest {
protected:
    void SetUp() override {
        BundleTest::SetUp();
        WriteBundleList(kBundles);
        WriteContent("Export/Table/Goods.json", R"([{"Id": 1}])");
        WriteContent("Export/Texture/Icons/coin.png", TinyPng());
        WriteContent("Export/Prefab/UI/Panel.tpl", kPanel);
        WriteContent("Export/Prefab/FX/Spark.tpl", kSpark);
    }
    void TearDown() override {
        // The flag is static and one test sets it. Left on, it would make loads in the following
        // tests return null.
        GameController::ApplicationQuit = false;
        BundleTest::TearDown();
    }
    // Dereferences the bundle source, so call it only after Boot.
    Framework::Asset::CachedAssetBundleContainer& Bundles() { return *Res::Inst()->bundleSource(); }
};

TEST_F(ResTest, LoadsTextSpriteAndTemplateThroughTheManifest) {
    Boot();
    // The path has no extension: the folder part selects the bundle and the last part the asset
    // inside it.
    auto* text = Res::LoadResource<engine::TextAsset>("Table/Goods", true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), R"([{"Id": 1}])");
    auto* sprite = Res::LoadResource<engine::Sprite>("Texture/Icons/coin", true);
    ASSERT_NE(sprite, nullptr);

    Node* panel = Res::LoadResource<Node>("Prefab/UI/Panel", true);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Name(), "Panel");
    EXPECT_NE(panel->FindChild("Title"), nullptr);
    // An instance arrives without a parent, so the caller decides where it goes in the scene.
    EXPECT_EQ(panel->Parent(), nullptr);
    EXPECT_TRUE(Bundles().CheckAssetBundleExists("texture/icons")) << "loaded as a dependency";
}

TEST_F(ResTest, PooledInstanceComesBackAsItWasGivenBack) {
    Boot();
    Node* first = Res::LoadResource<Node>("Prefab/UI/Panel", true);
    // Position and child state are changed before the give-back, so that the next load can show
    // that the pool does not reset an instance.
    first->SetLocalPosition({3, 4});
    first->FindChild("Title")->SetActive(false);
    EXPECT_TRUE(Res::Recycle(first));
    EXPECT_TRUE(Res::IsInPool(first));
    EXPECT_FALSE(first->ActiveInHierarchy());

    Node* again = Res::LoadResource<Node>("Prefab/UI/Panel", true);
    // The same pointer proves that the pool handed out the old instance instead of building
    // another.
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->Parent(), nullptr);
    EXPECT_EQ(again->LocalPosition(), (engine::Vec3{3, 4, 0}));
    EXPECT_FALSE(again->FindChild("Title")->ActiveSelf()) << "left as it was given back";

    // Given back twice: pooled once, then destroyed where it lies; the next load makes a new one.
    EXPECT_TRUE(Res::Recycle(again));
    EXPECT_FALSE(Res::Recycle(again));
    // Gives the pending destruction a frame to finish before the next load.
    StepFrames(1);
    Node* fresh = Res::LoadResource<Node>("Prefab/UI/Panel", true);
    ASSERT_NE(fresh, nullptr);
    // The active Title is what proves a new instance, since the old one was pooled with its Title
    // switched off. Comparing pointers would not do, because a freed address can be used again.
    EXPECT_TRUE(fresh->FindChild("Title")->ActiveSelf());
}

TEST_F(ResTest, UncachedInstanceIsDestroyedOnGiveBackAndImmediateBundlesDropTheirPool) {
    Boot();
    // A Ref turns false once its node is destroyed, which a raw pointer could not show. Loading
    // with false keeps the instance out of the pool, so Recycle returns false although it does
    // destroy the node.
    engine::Ref<Node> loose(Res::LoadResource<Node>("Prefab/UI/Panel", false));
    EXPECT_FALSE(Res::Recycle(loose.Get()));
    StepFrames(1);
    EXPECT_FALSE(loose);

    engine::Ref<Node> spark(Res::LoadResource<Node>("Prefab/FX/Spark", true));
    // Unlike the uncached case, the give-back is accepted and returns true, yet the instance is
    // still gone a frame later.
    EXPECT_TRUE(Res::Recycle(spark.Get()));
    StepFrames(1);
    EXPECT_FALSE(spark) << "an immediate bundle's pool is destroyed on give-back";
}

TEST_F(ResTest, ReleaseFreesIdleBundlesButKeepsPersistentAndHeldOnes) {
    Boot();
    auto* text = Res::LoadResource<engine::TextAsset>("Table/Goods", true);
    Node* panel = Res::LoadResource<Node>("Prefab/UI/Panel", true);
    // Only the text goes back, so a single Release meets an idle bundle, one with an instance
    // still out, and a persistent one.
    EXPECT_TRUE(Res::Recycle(text));
    Res::Release();
    EXPECT_FALSE(Bundles().CheckAssetBundleExists("table")) << "idle";
    EXPECT_TRUE(Bundles().CheckAssetBundleExists("prefab/ui")) << "an instance is still out";
    EXPECT_TRUE(Bundles().CheckAssetBundleExists("texture/icons")) << "persistent and a dependency";

    // An instance resting in the pool no longer holds its bundle, so this Release can free
    // prefab/ui.
    EXPECT_TRUE(Res::Recycle(panel));
    Res::Release();
    EXPECT_FALSE(Bundles().CheckAssetBundleExists("prefab/ui"));
    EXPECT_TRUE(Bundles().CheckAssetBundleExists("texture/icons"));
    // UnloadAll is the one call here that also removes the persistent bundle.
    Res::UnloadAll();
    EXPECT_FALSE(Bundles().CheckAssetBundleExists("texture/icons"));
}

TEST_F(ResTest, SharedAssetsAreCountedAndTheFirstTypeFixesTheKind) {
    Boot();
    auto* a = Res::LoadResource<engine::TextAsset>("Table/Goods", true);
    auto* b = Res::LoadResource<engine::TextAsset>("Table/Goods", true);
    EXPECT_EQ(a, b);
    // Asking for the asset as another type gives null and adds nothing to its count. Two loads
    // succeeded, so two give-backs are accepted and the third is refused.
    EXPECT_EQ(Res::LoadResource<engine::Sprite>("Table/Goods", true), nullptr);
    EXPECT_EQ(Res::LoadResource<Node>("Table/Goods", true), nullptr);
    EXPECT_TRUE(Res::Recycle(a));
    EXPECT_TRUE(Res::Recycle(b));
    EXPECT_FALSE(Res::Recycle(a)) << "given back more often than loaded";
}

TEST_F(ResTest, RefusalsAndTheirMessages) {
    // This has to come before Boot, since the exception is thrown only while Res is not
    // initialised. FAIL leaves the test at once if nothing is thrown.
    try {
        Res::LoadResource<engine::TextAsset>("Table/Goods", true);
        FAIL() << "expected the not-initialised exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Res has not initialised,It can be used after initialised in GameController !");
    }
    Boot();
    GameConfig::Inst()->DebugEnable = true;
    EXPECT_EQ(Res::LoadResource<engine::TextAsset>("Goods", true), nullptr) << "no folder part";
    EXPECT_EQ(Res::LoadResource<engine::TextAsset>("Nowhere/Goods", true), nullptr);
    EXPECT_TRUE(log_->Contains(
        "[E]> Res.LoadResource(),AssetBundleManager.GueessBundleByAssetName can't find the AssetBundle "
        "container the asset :__ Nowhere/Goods __"));
    EXPECT_FALSE(Res::Recycle(nullptr));
    EXPECT_TRUE(log_->Contains("[E]> Res Recycle a null Object !!"));

    // Loaded before the quit flag is set, so that Recycle and IsInPool are refused for a real
    // instance and not for null.
    Node* panel = Res::LoadResource<Node>("Prefab/UI/Panel", true);
    GameController::ApplicationQuit = true;
    EXPECT_EQ(Res::LoadResource<Node>("Prefab/UI/Panel", true), nullptr);
    EXPECT_FALSE(Res::Recycle(panel));
    EXPECT_FALSE(Res::IsInPool(panel));
}

TEST_F(ResTest, LoaderShortcutsTurnFailuresIntoEmptyResults) {
    // The same load made directly through Res would throw at this point; the shortcut turns that
    // into an empty text and a log line.
    EXPECT_EQ(AssetLoaderUtils::GetText("Table", "Goods"), "") << "before the cache is initialised";
    EXPECT_TRUE(log_->Contains("Table/Goods load assetbundle failed!"));
    Boot();
    EXPECT_EQ(AssetLoaderUtils::GetText("Table", "Goods"), R"([{"Id": 1}])");
    // Cleared so that the next check sees only the messages of the call that follows.
    log_->Clear();
    EXPECT_EQ(AssetLoaderUtils::GetText("Table", "LevelItem_99"), "");
    EXPECT_TRUE(log_->Contains("Table/LevelItem_99 load assetbundle failed!"));
    log_->Clear();
    EXPECT_EQ(AssetLoaderUtils::GetSprite("Texture/Icons", "missing"), nullptr);
    EXPECT_FALSE(log_->ContainsSubstring("load assetbundle failed!")) << "a name no bundle holds is no failure here";
    Node* panel = AssetLoaderUtils::GetTemplate("Prefab/UI", "Panel", true);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Name(), "Panel");
}

TEST_F(ResTest, InstancesThatMustComeBackReportADirectDestroy) {
    WriteContent("Export/Prefab/UI/Guarded.tpl",
                 R"({"root": {"name": "Guarded", "components": [{"type": "ResNotifyDestroy"}]}})");
    Boot();
    GameConfig::Inst()->DebugEnable = true;
    // Both instances are taken before either goes back, because a load after the give-back could
    // return the pooled one twice.
    Node* kept = Res::LoadResource<Node>("Prefab/UI/Guarded", true);
    Node* lost = Res::LoadResource<Node>("Prefab/UI/Guarded", true);
    ASSERT_NE(kept, lost);
    EXPECT_TRUE(Res::Recycle(kept));
    Node::Destroy(lost);
    StepFrames(1);
    // The whole error list is compared, so it also proves that the recycled instance raised no
    // report.
    EXPECT_EQ(log_->Texts(engine::LogLevel::Error),
              std::vector<std::string>{"[E]> The res object should be detroyed by Res.Recyle:  Guarded"});
    // With the earlier report removed, an error found below could only come from Release or the
    // frame after it.
    log_->Clear();
    Res::Release();
    StepFrames(1);
    EXPECT_TRUE(log_->Texts(engine::LogLevel::Error).empty()) << "the cache's own clean-up is no fault";
}

// Built on BundleTest rather than ResTest, so no bundle list is written and the sample content is
// its own.
class EditorSourceTest : public testsupport::BundleTest {};

TEST_F(EditorSourceTest, DevelopmentModeReadsTheContentTreeDirectly) {
    WriteContent("Export/Table/Goods.json", R"([{"Id": 2}])");
    WriteContent("Export/Prefab/UI/Panel.tpl", kPanel);
    WriteContent("Export/Tip/Tip.tpl", R"({"name": "Tip", "root": {"name": "Tip"}})");
    auto options = Options();
    // Pointing the project data path at the content tree lets the editor source find the files
    // under Export without bundles.
    options.projectDataPath = ContentDir();
    StartEngine(options);
    GameConfig::Inst()->DebugEnable = true;
    // Called directly in place of Boot, which leaves Res on the editor source.
    Res::Init();
    ASSERT_NE(Res::Inst()->editorSource(), nullptr) << "bundles are off unless start-up switches them on";
    auto* text = Res::LoadResource<engine::TextAsset>("Table/Goods", true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), R"([{"Id": 2}])");
    Node* panel = Res::LoadResource<Node>("Prefab/UI/Panel", true);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Res::Recycle(panel));
    // A path with no folder is kept in a folder of its own name.
    Node* tip = Res::LoadResource<Node>("Tip", true);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(Res::Recycle(tip));
    EXPECT_EQ(Res::LoadResource<engine::TextAsset>("Table/Missing", true), nullptr);
    EXPECT_TRUE(log_->Contains("[I]> Res,CachedEditorObjectContainer, the file Table/Missing is not exist "));
}
