/*
 * Measures opening and closing UI panels through UIManager: an immediate open and close, an
 * animated one, and an open that loads its template from a bundle. Fixture writes two panel
 * templates and a bundle list to a temporary folder, packs them, starts an engine on the result,
 * runs the bundle manager's start-up routine and then builds the UI layers by hand. Each benchmark
 * makes its own Fixture before its timed loop, so none of that set-up is timed.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "app/GameComponents.h"
#include "assets/AssetBundleManager.h"
#include "assets/Res.h"
#include "engine/ContentPacker.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "ui/UIAnimationControl.h"
#include "ui/UIManager.h"

namespace fs = std::filesystem;

namespace {

// The bundle path covers the folder where Fixture writes both templates, and ShowUI names panels
// by the same prefix.
const char* kBundles = R"({"Version": "1.0.0", "Groups": [{"GroupName": "base", "BaseGroup": true,
  "Bundles": [{"Path": "Prefab/UI", "releaseMode": 1, "BaseBundle": true}]}]})";

// A panel of 20 labelled buttons under its "root"; Slide moves in and out, Still has no animation.
std::string PanelTemplate(const std::string& name, const std::string& settings) {
    std::string buttons;
    for (int i = 0; i < 20; ++i)
        buttons += std::string(i ? "," : "") + R"({"name": "Button)" + std::to_string(i) +
                   R"(", "components": [{"type": "Rect"}, {"type": "Image"}, {"type": "Button"}],
                      "children": [{"name": "Text", "components": [{"type": "Rect"}, {"type": "Label", "fields": {"text": "ok"}}]}]})";
    // The settings go unchanged inside the braces of "fields", so they must be JSON members
    // separated by commas, without braces of their own.
    return R"({"name": ")" + name + R"(", "root": {"components": [{"type": "Rect"}, {"type": "BaseUI", "fields": {)" +
           settings + R"(}}], "children": [{"name": "root", "components": [{"type": "Rect"}], "children": [)" + buttons +
           "]}]}}";
}

// Adds nothing to Component: it is here to give the start-up routine something to run on.
class BootHost final : public engine::Component {};

// An engine with the two panels packed into bundles and the panel framework's UI root.
struct Fixture {
    Fixture() {
        engine::Log::SetConsoleEnabled(false);
        GameComponents();
        dir = (fs::temp_directory_path() / "chipfall-panel-bench").string();
        // Files left by an interrupted run could otherwise be packed along with the new ones.
        fs::remove_all(dir);
        engine::Files::WriteBytesAtomic(dir + "/content/bundles.json", kBundles);
        engine::Files::WriteBytesAtomic(dir + "/content/Export/Prefab/UI/Slide.tpl",
                                        PanelTemplate("Slide", R"("m_AnimationType": 2, "m_ShowAnimationStyle": 2,
                                            "m_HideAnimationStyle": 3, "m_EnterTime": 0.1, "m_ExitTime": 0.1)"));
        engine::Files::WriteBytesAtomic(dir + "/content/Export/Prefab/UI/Still.tpl",
                                        PanelTemplate("Still", R"("m_AnimationType": 0)"));
        engine::ContentPacker::Pack(dir + "/content", dir + "/streaming/android");
        engine::EngineOptions o;
        o.memoryPrefs = true;
        o.persistentPath = dir + "/persistent";
        o.streamingPath = dir + "/streaming";
        // Created after the packing, since its streaming path has to hold the bundles by the time
        // they are loaded.
        engine = std::make_unique<engine::Engine>(o);
        auto* host = engine::Node::Create("boot")->AddComponent<BootHost>();
        auto handle = host->StartRoutine(Framework::Asset::AssetBundleManager::Inst()->Init());
        // Each pass gives the routine one frame and at least 1 ms of real time, and the loop gives
        // up after 2000 passes, about 33 game seconds.
        for (int i = 0; i < 2000 && !handle.Done(); ++i) {
            engine->Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Framework::Asset::Res::Init();

        auto* root = engine::Node::Create("UIRoot");
        // Inactive until every layer is assigned, so UIManager is not live with empty references.
        root->SetActive(false);
        auto* canvas = engine::Node::Create("Canvas", root);
        auto child = [canvas](const char* name) {
            auto* n = engine::Node::Create(name, canvas);
            n->AddComponent<engine::ui::Rect>()->Stretch();
            return n;
        };
        auto* common = child("CommonLayer");
        auto* mask = child("BgMask");
        mask->AddComponent<engine::ui::Button>();
        manager = root->AddComponent<UIManager>();
        manager->CommonLayer = engine::Ref<engine::Node>(common);
        manager->TipLayer = engine::Ref<engine::Node>(child("TipLayer"));
        manager->TransitionLayer = engine::Ref<engine::Node>(child("TransitionLayer"));
        manager->BgMask = engine::Ref<engine::Node>(mask);
        root->AddComponent<UIAnimationControl>();
        root->SetActive(true);
    }
    ~Fixture() {
        // The engine goes before the folder that holds its bundles and persistent files.
        engine.reset();
        fs::remove_all(dir);
    }
    std::string dir;
    std::unique_ptr<engine::Engine> engine;
    UIManager* manager = nullptr;
};

// Open a pooled panel and close it at once: the framework's own cost per open and close.
void BM_OpenCloseImmediately(benchmark::State& state) {
    Fixture f;
    // One untimed open and close loads the template and fills the pool, so that the loop measures
    // reuse.
    f.manager->CloseUI(f.manager->ShowUI("Prefab/UI/Still"), nullptr, true);
    for (auto _ : state) {
        BaseUI* panel = f.manager->ShowUI("Prefab/UI/Still");
        f.manager->CloseUI(panel, nullptr, true);
        benchmark::DoNotOptimize(panel);
    }
}

// Open over a current panel, then close with the exit animation, frames included (0.1 s each way).
void BM_OpenCloseAnimated(benchmark::State& state) {
    Fixture f;
    f.manager->ShowUI("Prefab/UI/Still");
    for (auto _ : state) {
        BaseUI* panel = f.manager->ShowUI("Prefab/UI/Slide");
        // With frames of 1/60 s, seven last 0.117 s, just past the 0.1 s animation.
        f.engine->RunFrames(7);
        f.manager->CloseUI(panel, nullptr, false);
        f.engine->RunFrames(7);
        benchmark::DoNotOptimize(panel);
    }
}

// The first open of a template: load from the bundle and build the 41-node tree.
void BM_FirstOpenFromBundle(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        BaseUI* panel = f.manager->ShowUI("Prefab/UI/Still");
        state.PauseTiming();
        f.manager->CloseUI(panel, nullptr, true);
        // Without the release the next ShowUI could reuse what is already loaded; the panel is
        // closed first, while the clock is paused.
        Framework::Asset::Res::Release();
        f.engine->Step(1.0 / 60.0);
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_OpenCloseImmediately);
BENCHMARK(BM_OpenCloseAnimated);
BENCHMARK(BM_FirstOpenFromBundle);
