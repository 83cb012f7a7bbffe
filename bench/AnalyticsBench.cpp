/*
 * Times how AnalyticsTool::CacheCount copes with a broken event cache of 10 KiB and 100 KiB. Each
 * iteration builds a new engine and stores the damaged text with the clock paused, then times one
 * CacheCount call alone. Engine start-up and the store therefore stay outside the figure.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

#include "data/AnalyticsTool.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace {

std::string BuildDir() { return std::filesystem::canonical("/proc/self/exe").parent_path().string(); }

engine::EngineOptions Options() {
    engine::EngineOptions o;
    o.persistentPath = (std::filesystem::temp_directory_path() / "chipfall-analytics-bench").string();
    o.streamingPath = BuildDir() + "/StreamingAssets";
    o.resourcesPath = BuildDir() + "/Resources";
    o.memoryPrefs = true;
    return o;
}

// A damaged cache of two events around range(0) bytes of "[}" pairs, read on first use.
void BM_DamagedAnalyticsCacheRead(benchmark::State& state) {
    const std::string a = R"({"event_name":"A","event_data":"{}"})";
    std::string junk;
    // Two bytes a pass: an argument of 10240 adds 5120 pairs.
    for (int64_t i = 0; i < state.range(0) / 2; ++i) junk += "[}";
    // The last record has no closing brace and the array no closing bracket, so the text breaks
    // off after the second whole event.
    const std::string stored = "[" + a + "," + junk + "," + a + R"(,{"event_name":"C")";
    std::optional<engine::Engine> engine;
    for (auto _ : state) {
        state.PauseTiming();
        engine.reset();
        engine.emplace(Options());
        engine::Log::SetConsoleEnabled(false);
        engine::Prefs::SetString(AnalyticsTool::BatchLogCacheKey, stored);
        state.ResumeTiming();
        benchmark::DoNotOptimize(AnalyticsTool::CacheCount());
    }
    engine.reset();
    std::filesystem::remove_all(Options().persistentPath);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(stored.size()));
}
BENCHMARK(BM_DamagedAnalyticsCacheRead)->Arg(10 << 10)->Arg(100 << 10)->Unit(benchmark::kMillisecond);

}  // namespace
