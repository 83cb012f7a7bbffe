#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "assets/AssetBundleManager.h"
#include "assets/Res.h"
#include "core/GameConfig.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "tables/Table.h"
#include "tables/TableReader.h"

namespace {

class BootHost final : public engine::Component {};

std::string BuildDir() { return std::filesystem::canonical("/proc/self/exe").parent_path().string(); }

// An engine on the build's packed content ("StreamingAssets" beside the executable), with the
// bundles started and the resource cache ready.
struct Fixture {
    Fixture() : persistent(std::filesystem::temp_directory_path() / "chipfall-table-bench"), engine(Options()) {
        engine::Log::SetConsoleEnabled(false);
        auto* host = engine::Node::Create("boot")->AddComponent<BootHost>();
        auto handle = host->StartRoutine(Framework::Asset::AssetBundleManager::Inst()->Init());
        for (int i = 0; i < 2000 && !handle.Done(); ++i) {
            engine.Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ready = handle.Done() && engine::Files::FileExists(BuildDir() + "/StreamingAssets/android/table");
        engine::Node::Destroy(host->GetNode());
        Framework::Asset::Res::Init();
        // Debug on in development mode: Table::Init reads every registered table at once.
        GameConfig::Inst()->DebugEnable = true;
    }
    ~Fixture() { std::filesystem::remove_all(persistent); }
    engine::EngineOptions Options() const {
        std::filesystem::remove_all(persistent);
        engine::EngineOptions o;
        o.persistentPath = persistent.string();
        o.streamingPath = BuildDir() + "/StreamingAssets";
        o.resourcesPath = BuildDir() + "/Resources";
        o.memoryPrefs = true;
        o.developmentMode = true;
        return o;
    }
    std::filesystem::path persistent;
    engine::Engine engine;
    bool ready = false;
};

// Start-up reading of all tables from the open table bundle: Clear, then load all 26.
void BM_LoadAllTables(benchmark::State& state) {
    Fixture f;
    if (!f.ready) {
        state.SkipWithError("no packed content beside the executable; build the chipfall_content target");
        return;
    }
    for (auto _ : state) {
        Table::Clear();
        Framework::Tables::ForgetParsedDocuments();
        Table::Init();
    }
    state.counters["languageRows"] = Table::Language.Count();
}

}  // namespace

BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);
