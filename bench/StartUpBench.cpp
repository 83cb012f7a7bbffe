#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/GameComponents.h"
#include "app/Scenes.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "net/GameConfig.h"

namespace {

std::string BuildDir() { return std::filesystem::canonical("/proc/self/exe").parent_path().string(); }

engine::EngineOptions Options(const std::filesystem::path& persistent) {
    std::filesystem::remove_all(persistent);
    engine::EngineOptions o;
    o.persistentPath = persistent.string();
    o.streamingPath = BuildDir() + "/StreamingAssets";
    o.resourcesPath = BuildDir() + "/Resources";
    return o;
}

// What the process does from its start to the first frame of "StartScene", on the shipped content,
// with no server (the gateway is a port nobody listens on) and a fresh persistent folder each round,
// so the shipped bundles are copied every time. Frames are stepped at 1/60 s as in a headless run.
void BM_ProcessStartToStartScene(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const auto persistent = std::filesystem::temp_directory_path() / "chipfall-startup-bench";
    GameComponents();
    int frames = 0;
    for (auto _ : state) {
        engine::Engine engine(Options(persistent));
        GameConfig::Inst()->Tervane_Gateway = "http://127.0.0.1:1/qzr/";
        GameConfig::Inst()->Local_Gateway = "http://127.0.0.1:1/qzr/";
        RegisterScenes(engine);
        engine.LoadScene("InitScene");
        frames = 0;
        while (engine.ActiveSceneName() != "StartScene" && frames < 100000) {
            engine.Step(1.0 / 60.0);
            ++frames;
        }
        if (engine.ActiveSceneName() != "StartScene") state.SkipWithError("StartScene was not reached");
    }
    state.counters["frames"] = frames;
    std::filesystem::remove_all(persistent);
}
BENCHMARK(BM_ProcessStartToStartScene)->Unit(benchmark::kMillisecond)->UseRealTime();

// The engine alone, booted and stepped for one frame with an empty scene: the floor of the figure above.
void BM_EngineBootOneFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const auto persistent = std::filesystem::temp_directory_path() / "chipfall-startup-bench-floor";
    for (auto _ : state) {
        engine::Engine engine(Options(persistent));
        engine.RegisterScene("Empty", [] {});
        engine.LoadScene("Empty");
        engine.Step(1.0 / 60.0);
    }
    std::filesystem::remove_all(persistent);
}
BENCHMARK(BM_EngineBootOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
