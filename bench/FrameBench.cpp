/*
 * Times Engine::Step alone over a scene of nodes that each have an update and a timed routine;
 * building the scene comes before the timing.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Routine.h"

namespace {

class Spinner final : public engine::Component {
public:
    float angle = 0;

protected:
    void OnUpdate() override { angle += 1.0f; }
};

engine::Routine Pulse(Spinner* s) {
    while (true) {
        s->angle -= 0.5f;
        // At 1/60 s a step the wait spans about six frames, so on most frames the routine stays
        // suspended while OnUpdate still adds 1.
        co_yield engine::WaitSeconds{0.1};
    }
}

// One frame of the loop with 1,000 nodes, each running a component and a routine.
void BM_FrameWith1000Nodes(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineOptions options;
    options.memoryPrefs = true;
    engine::Engine engine(options);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* node = engine::Node::Create("n" + std::to_string(i));
        auto* s = node->AddComponent<Spinner>();
        s->StartRoutine(Pulse(s));
    }
    for (auto _ : state) engine.Step(1.0 / 60.0);
    // One item is one node stepped for one frame.
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(BM_FrameWith1000Nodes)->Arg(1000)->Unit(benchmark::kMicrosecond);
