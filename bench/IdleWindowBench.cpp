#include <benchmark/benchmark.h>

#if CHIPFALL_HAVE_WINDOW
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "BenchLevel.h"
#include "app/Application.h"
#include "engine/Engine.h"
#include "engine/Window.h"

namespace {

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The share of one core the process uses while a window shows level 1, settled, with no input: process
// CPU time over wall time across a few seconds of the window's own loop. SDL_VIDEODRIVER picks the
// video (offscreen when unset, so it runs without a display). The figure is the cpu_share counter.
void BM_IdleWindowCpuShare(benchmark::State& state) {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto engine = StartLevelOne(1);
    for (int frame = 0; frame < 240; ++frame) engine->Step(1.0 / 60.0);
    std::string error;
    auto window = engine::Window::Open({}, error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    window->SetSpriteLoader(LoadWindowSprite);
    window->Run(*engine, 1.0);  // pictures load, the scene settles on the real clock
    const double seconds = static_cast<double>(state.range(0));
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const double cpuStart = ProcessCpuSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        window->Run(*engine, seconds);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        cpu += ProcessCpuSeconds() - cpuStart;
    }
    state.counters["cpu_share"] = wall > 0 ? cpu / wall : 0;
    window.reset();
    engine.reset();
}
BENCHMARK(BM_IdleWindowCpuShare)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
