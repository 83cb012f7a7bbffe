#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/GameComponents.h"
#include "app/GameScene.h"
#include "app/ScriptedPlayer.h"
#include "assets/Res.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "level/LevelsManager.h"
#include "tables/Table.h"

namespace {

using namespace Vexmor::GameCore;

engine::EngineOptions Options(uint32_t seed) {
    engine::EngineOptions o;
    o.memoryPrefs = true;
    o.seed = seed;
    o.projectDataPath = (std::filesystem::path(__FILE__).parent_path().parent_path() / "content").string();
    return o;
}

// Level 1 played from its start to its end by largest-group taps, at 60 steps per game second. The
// counter is game seconds simulated per wall second.
void BM_PlayLevelOne(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    GameComponents();
    double gameSeconds = 0;
    int64_t won = 0, plays = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>(Options(seed++));
        Framework::Asset::Res::Init();
        Table::Init();
        Framework::Storage::StorageManager::Inst()->Init();
        DataManager::Inst()->SetDefaultValue();
        engine->RegisterScene("Game", BuildGameScene);
        LevelsManager::Inst()->StartLevel(1);
        ScriptedPlayer player;
        state.ResumeTiming();

        const double start = engine->Time();
        for (int frame = 0; frame < 60 * 900 && player.outcome() == ScriptedPlayer::Outcome::Playing; ++frame) {
            player.Step();
            engine->Step(1.0 / 60.0);
        }
        gameSeconds += engine->Time() - start;

        state.PauseTiming();
        ++plays;
        if (player.outcome() == ScriptedPlayer::Outcome::Won) ++won;
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["won_share"] = plays ? static_cast<double>(won) / static_cast<double>(plays) : 0;
}
BENCHMARK(BM_PlayLevelOne)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
