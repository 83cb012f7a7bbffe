#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/GameComponents.h"
#include "app/Scenes.h"
#include "core/GameConfig.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"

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
//
// Why wall time exceeds CPU time: the copy writes each shipped bundle, then "Version.txt", with the
// atomic file write, which flushes the file to the storage device before its rename (the manifest is
// written only once the bundles are on disk); the prefs file is saved the same way. Those flushes wait
// for the device, not the CPU, and their length depends on what else the machine is writing: about
// 1 ms each when it is quiet, up to seconds when it is busy. Nothing else waits in real time: the
// requests to the missing server are refused at once, so no time-out runs, and the waits of the
// start-up are game-time waits that cost nothing here. A first round slower than the minimum time
// ends the measurement after that one round, so a single busy flush can make the whole figure.
// Counters per round: "frames" stepped, "syncs" flushes made, "sync_ms" spent in them, and
// "other_ms", the wall time of the round outside the flushes.
void BM_ProcessStartToStartScene(benchmark::State& state) {
    using clock = std::chrono::steady_clock;
    engine::Log::SetConsoleEnabled(false);
    const auto persistent = std::filesystem::temp_directory_path() / "chipfall-startup-bench";
    GameComponents();
    int frames = 0;
    double wallSeconds = 0;
    const auto syncsBefore = engine::Files::DiskSyncStats();
    for (auto _ : state) {
        const auto start = clock::now();
        {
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
        wallSeconds += std::chrono::duration<double>(clock::now() - start).count();
    }
    const auto syncsAfter = engine::Files::DiskSyncStats();
    const double syncSeconds = syncsAfter.seconds - syncsBefore.seconds;
    const auto perRound = benchmark::Counter::kAvgIterations;
    state.counters["frames"] = frames;
    state.counters["syncs"] = benchmark::Counter(static_cast<double>(syncsAfter.count - syncsBefore.count), perRound);
    state.counters["sync_ms"] = benchmark::Counter(syncSeconds * 1000, perRound);
    state.counters["other_ms"] = benchmark::Counter((wallSeconds - syncSeconds) * 1000, perRound);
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
