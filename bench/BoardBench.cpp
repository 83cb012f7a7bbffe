/*
 * Measures the frame cost of a 9 x 9 board filling with chips, first frame by frame and then as
 * whole fills. Board sets up the engine, tables and components once; Refill then tears down the
 * field and builds an empty one from a new design, and must run before the first measured frame.
 * Both benchmarks step the engine at 1/60 s and ask Settled whether every slot holds a resting
 * chip. The session always reports itself as playing and is reached through BoardSession::current.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameComponents.h"
#include "assets/Res.h"
#include "board/BoardSession.h"
#include "board/BoardSessionAssistant.h"
#include "board/FieldAssistant.h"
#include "board/GeneratorGroup.h"
#include "board/IChip.h"
#include "board/ISlotContent.h"
#include "board/LevelDesign.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "tables/Table.h"

namespace {

using namespace Vexmor::GameCore;

class Session final : public BoardSession {
public:
    // Null until Refill sets it; designArea and activeArea dereference it unchecked, so they may
    // be called only after that.
    std::shared_ptr<LevelDesign> design;
    bool isPlaying() const override { return true; }
    bool beginGravity() const override { return true; }
    area designArea() const override { return design->area(); }
    area activeArea() const override { return design->activeArea(); }
    void AddScorePoint(int) override {}
    std::vector<ItemColor> maskColors() const override { return {ItemColor::Red, ItemColor::Green, ItemColor::Blue}; }
    std::shared_ptr<LevelDesign> fieldDesign() const override { return design; }
};

// An empty 9 x 9 board with a generator over every column.
std::shared_ptr<LevelDesign> EmptyBoard() {
    auto design = std::make_shared<LevelDesign>();
    design->ID = 900;
    design->width(9);
    design->height(9);
    design->colorCount = 4;
    design->generatorGroups.push_back(std::make_shared<GeneratorGroup>(design));
    for (int y = 8; y >= 0; --y)
        for (int x = 0; x < 9; ++x) {
            auto cell = std::make_shared<SlotSettings>(x, y);
            // Only the top row gets generators, nine in all, each pointing at group index 0, the
            // one group added above.
            if (y == 8) {
                auto generator = std::make_shared<SlotContent>("Generator", 40, SlotContent::Type::Modifier);
                (*generator)["generatorGroupsIndex"].Int(0);
                cell->content.push_back(generator);
            }
            design->slots.push_back(cell);
        }
    return design;
}

// The board's real templates and tables read from the content tree, a level scene and a session.
struct Board {
    Board() : engine(Options()) {
        engine::Log::SetConsoleEnabled(false);
        GameComponents();
        Framework::Asset::Res::Init();
        Table::Init();
        engine::Node::Create("Project")->AddComponent<Project>();
        engine::Node::Create("Fight");
        field = engine::Node::Create("Field")->AddComponent<FieldAssistant>();
        host = engine::Node::Create("Session")->AddComponent<BoardSessionAssistant>();
        BoardSession::current = &session;
    }
    static engine::EngineOptions Options() {
        engine::EngineOptions o;
        o.memoryPrefs = true;
        o.seed = 7;
        // The path comes from where this source was compiled: /src/bench/BoardBench.cpp gives
        // /src/content, so the source tree must be there at run time.
        o.projectDataPath = (std::filesystem::path(__FILE__).parent_path().parent_path() / "content").string();
        return o;
    }
    // A fresh empty board whose generators have started.
    void Refill() {
        // The host's routines stop first, so none of them is still running when the field and
        // slots go.
        host->StopAllRoutines();
        field->RemoveField();
        host->ClearGenerators();
        ISlotContent::Clear();
        Slot::ReleaseAll();
        engine.Step(1.0 / 60.0);
        LevelDesign::selected = EmptyBoard();
        // The session and the field share this clone; LevelDesign::selected keeps the design it
        // was copied from.
        session.design = LevelDesign::selected->Clone();
        field->BuildNow(session.design);
        host->StartGenerator();
    }
    bool Settled() const {
        if (Slot::all.Size() != 81) return false;
        for (auto& [at, slot] : Slot::all) {
            IChip* chip = slot->chip();
            if (!chip || chip->falling || chip->velocity != 0 || chip->GetNode()->LocalPosition() != engine::Vec3::Zero())
                return false;
        }
        return true;
    }
    // Declared first, so it exists before the constructor body creates nodes and is destroyed
    // after the session.
    engine::Engine engine;
    Session session;
    FieldAssistant* field = nullptr;
    BoardSessionAssistant* host = nullptr;
};

// One frame of a board that fills from its generators: each iteration is a frame; a settled board
// is emptied again outside the timing.
void BM_SettlingBoardFrame(benchmark::State& state) {
    Board board;
    board.Refill();
    int64_t fills = 0, frames = 0;
    for (auto _ : state) {
        board.engine.Step(1.0 / 60.0);
        ++frames;
        if (board.Settled()) {
            state.PauseTiming();
            ++fills;
            board.Refill();
            state.ResumeTiming();
        }
    }
    // Frames of an unfinished last fill count too: 1000 frames over 8 fills give 125. With no fill
    // completed the counter is 0.
    state.counters["frames_per_fill"] = fills ? static_cast<double>(frames) / static_cast<double>(fills) : 0;
}
BENCHMARK(BM_SettlingBoardFrame)->Unit(benchmark::kMicrosecond);

// Filling an empty board until it settles, as a whole; the counter gives the cost of one frame.
void BM_FillEmptyBoardUntilSettled(benchmark::State& state) {
    Board board;
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        board.Refill();
        state.ResumeTiming();
        int n = 0;
        // Settled runs inside the timing here. The cap of 2000 frames, about 33 game seconds, ends
        // a fill that never comes to rest.
        while (!board.Settled() && n < 2000) {
            board.engine.Step(1.0 / 60.0);
            ++n;
        }
        frames += n;
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    // A rate turned upside down, in seconds per frame: 100 frames in 0.05 s are 2000 a second, so
    // 0.0005.
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FillEmptyBoardUntilSettled)->Unit(benchmark::kMillisecond);

}  // namespace
