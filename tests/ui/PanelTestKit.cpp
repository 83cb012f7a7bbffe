/*
 * Prepares the content and the UI root that panel tests run against. SetUp writes probe templates
 * as JSON and hooks the top bar; a test then calls one Boot method, which builds the node tree and
 * lets UIManager wake on it. The shipped variants replace the probe content before the same boot,
 * and the game variant adds a fixed clock, tables and profile state on top.
 */
#include "ui/PanelTestKit.h"

#include <filesystem>
#include <string>

#include "data/StorageManager.h"
#include "engine/WallClock.h"
#include "tables/Table.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "ui/UiComponents.h"

namespace paneltest {

namespace {

const std::string kBundles = testsupport::BaseBundleList({"Prefab/UI", "Match3Submodule/Export/publicPanel"});

// The fields text is spliced in as raw JSON members, so it must be empty or a comma-separated list
// without its own braces.
std::string Probe(const std::string& name, const std::string& fields) {
    return R"({"name": ")" + name + R"(", "root": {"components": [{"type": "Rect"}, {"type": "ProbePanel", "fields": {)" +
           fields + R"(}}], "children": [{"name": "root"}]}})";
}

engine::Node* Child(engine::Node* parent, const char* name, bool rect = true) {
    auto* node = engine::Node::Create(name, parent);
    if (rect) node->AddComponent<engine::ui::Rect>()->Stretch();
    return node;
}

}  // namespace

void PanelTest::SetUp() {
    BundleTest::SetUp();
    RegisterPanelComponents();
    RegisterPanel<ProbePanel>("ProbePanel");
    journal.clear();
    WriteBundleList(kBundles);
    for (const char* name : {"A", "B", "C"}) WriteContent(std::string("Export/Prefab/UI/") + name + ".tpl", Probe(name, ""));
    WriteContent("Export/Prefab/UI/NoMask.tpl", Probe("NoMask", R"("HasBgMask": false, "m_TopBarType": 3)"));
    WriteContent("Export/Prefab/UI/Stay.tpl", Probe("Stay", R"("CanCloseByBgMask": false)"));
    WriteContent("Export/Prefab/UI/Multi.tpl", Probe("Multi", R"("Multiple": true)"));
    WriteContent("Export/Prefab/UI/Tip.tpl", Probe("Tip", R"("Layer": 1, "m_TopBarType": 32)"));
    // A template whose root has no components, so it holds no ProbePanel.
    WriteContent("Export/Prefab/UI/Bare.tpl", R"({"name": "Bare", "root": {}})");
    WriteContent("Export/Match3Submodule/Export/publicPanel/ExitGame.tpl", Probe("ExitGame", ""));
    // The callback captures this fixture, so TearDown must drop it before the fixture dies.
    BaseUI::SetTopBarControl([this](TopBarType mask) { topBar_.push_back(mask); });
}

void PanelTest::TearDown() {
    BaseUI::SetTopBarControl(nullptr);
    BaseUI::SetAnimator(nullptr);
    BundleTest::TearDown();
    // Cleared after the base teardown, so hooks noted while it runs cannot leak into the next
    // test.
    journal.clear();
}

void PanelTest::BootUI() {
    Boot();
    root_ = engine::Node::Create("UIRoot");
    // Kept inactive while the layers are built, so the manager wakes with its references already
    // set.
    root_->SetActive(false);
    auto* canvas = Child(root_, "Canvas");
    Child(canvas, "Waiting", false)->SetActive(false);
    common_ = Child(canvas, "CommonLayer");
    tips_ = Child(canvas, "TipLayer");
    auto* transition = Child(canvas, "TransitionLayer");
    mask_ = Child(canvas, "BgMask");
    mask_->AddComponent<engine::ui::Button>();
    auto* manager = root_->AddComponent<UIManager>();
    manager->CommonLayer = engine::Ref<engine::Node>(common_);
    manager->TipLayer = engine::Ref<engine::Node>(tips_);
    manager->TransitionLayer = engine::Ref<engine::Node>(transition);
    manager->BgMask = engine::Ref<engine::Node>(mask_);
    root_->SetActive(true);
    ASSERT_EQ(UIManager::Inst(), manager);
}

void PanelTest::BootShippedUI() {
    namespace fs = std::filesystem;
    // Removes the probe templates first, leaving nothing but shipped content to pack.
    fs::remove_all(ContentDir());
    fs::copy(std::string(CHIPFALL_SOURCE_DIR) + "/content", ContentDir(), fs::copy_options::recursive);
    BootUI();
}

void PanelTest::BootShippedGame(std::int64_t now) {
    // Set before booting, so code run during the boot already reads the fixed time.
    engine::WallClock::SetFixed(now);
    BootShippedUI();
    Table::Init();
    Framework::Storage::StorageManager::Inst()->SetInitedForTest(true);
    engine::Node::Create("Tips", root_->FindChild("Canvas"));
}

}  // namespace paneltest
