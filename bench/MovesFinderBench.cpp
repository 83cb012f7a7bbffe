#include <benchmark/benchmark.h>

#include <memory>

#include "BenchLevel.h"
#include "board/FieldAssistant.h"
#include "board/Slot.h"
#include "engine/Engine.h"
#include "level/LevelRule.h"
#include "level/MovesFinder.h"
#include "level/SessionInfo.h"
#include "tables/Table.h"

namespace {

using namespace Vexmor::GameCore;

// Level 10 (9 x 9, six colours) waiting for its first move, with special chips put on the board: a
// rocket next to a bomb, a colour bomb alone, a rocket pair and a bomb under a row of cells.
std::unique_ptr<engine::Engine> StartFullBoard() {
    auto engine = StartBenchLevel(10, 7);
    for (int i = 0; i < 3000; ++i) {
        SessionInfo* s = SessionInfo::current();
        if (s && s->rule && s->isPlaying() && s->rule->GetMode() == PlayingMode::Wait && i > 60) break;
        engine->Step(1.0 / 60.0);
    }
    auto& ids = Table::MatchElementId;
    const struct {
        int x, y, id;
        ItemColor colour;
    } specials[] = {{1, 1, ids.HorVGrayBomb(), ItemColor::Red},  {2, 1, ids.GrayBomb(), ItemColor::Blue},
                    {6, 6, ids.DiscoBomb(), ItemColor::Green},   {4, 4, ids.HorVGrayBomb(), ItemColor::Yellow},
                    {4, 5, ids.HorVGrayBomb(), ItemColor::Purple}, {7, 2, ids.GrayBomb(), ItemColor::Orange}};
    for (const auto& s : specials)
        if (Slot* at = Slot::HasSlot(s.x, s.y)) FieldAssistant::main()->Add(s.id, at, s.colour, HitReason::Unknown);
    return engine;
}

// One autopilot decision: every move of the board listed, valued, and the best one picked.
void BM_BestMoveFullBoard(benchmark::State& state) {
    auto engine = StartFullBoard();
    int64_t moves = 0;
    for (auto _ : state) {
        auto best = MovesFinder::GetBestMove();
        benchmark::DoNotOptimize(best);
        moves += best ? 1 : 0;
    }
    state.counters["cells"] = static_cast<double>(Slot::allActive.Size());
    state.counters["groups"] = static_cast<double>(MovesFinder::FindMoves().size());
    state.counters["found"] = static_cast<double>(moves);
}
BENCHMARK(BM_BestMoveFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
