#include <benchmark/benchmark.h>

#include <memory>

#include "BenchLevel.h"
#include "app/ScriptedPlayer.h"
#include "engine/Engine.h"

namespace {

// Level 1 played from its start to its end by largest-group taps, at 60 steps per game second. The
// counter is game seconds simulated per wall second; frames_per_play turns a profiler's instruction
// count of the stepped frames into a count per frame.
void BM_PlayLevelOne(benchmark::State& state) {
    double gameSeconds = 0;
    int64_t won = 0, plays = 0, frames = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = StartLevelOne(seed++);
        ScriptedPlayer player;
        state.ResumeTiming();

        const double start = engine->Time();
        for (int frame = 0; frame < 60 * 900 && player.outcome() == ScriptedPlayer::Outcome::Playing; ++frame) {
            player.Step();
            engine->Step(1.0 / 60.0);
            ++frames;
        }
        gameSeconds += engine->Time() - start;

        state.PauseTiming();
        ++plays;
        if (player.outcome() == ScriptedPlayer::Outcome::Won) ++won;
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["frames_per_play"] = plays ? static_cast<double>(frames) / static_cast<double>(plays) : 0;
    state.counters["won_share"] = plays ? static_cast<double>(won) / static_cast<double>(plays) : 0;
}
BENCHMARK(BM_PlayLevelOne)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
