/*
 * Times Window::Draw on a settled first level, with SDL's software renderer painting into a
 * surface in memory.
 */
#include <benchmark/benchmark.h>

#if CHIPFALL_HAVE_WINDOW
#include <SDL.h>

#include <memory>

#include "BenchLevel.h"
#include "app/Application.h"
#include "engine/Engine.h"
#include "engine/Window.h"

namespace {

// One frame of level 1, settled, drawn by the window's software path into a 720 x 1280 surface.
void BM_DrawLevelFrameSoftware(benchmark::State& state) {
    auto engine = StartLevelOne(1);
    for (int frame = 0; frame < 240; ++frame) engine->Step(1.0 / 60.0);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    // Null also when the surface could not be made, so one check covers both failures.
    if (!renderer) {
        state.SkipWithError("no software renderer");
    } else {
        auto window = engine::Window::ForRenderer(renderer);
        window->SetSpriteLoader(LoadWindowSprite);
        window->Draw();  // pictures and glyphs load once
        for (auto _ : state) window->Draw();
        // The window draws through the renderer, and the renderer into the surface, so they are
        // released in that order.
        window.reset();
        SDL_DestroyRenderer(renderer);
    }
    if (surface) SDL_FreeSurface(surface);
    engine.reset();
}
BENCHMARK(BM_DrawLevelFrameSoftware)->Unit(benchmark::kMicrosecond);

}  // namespace
#endif
