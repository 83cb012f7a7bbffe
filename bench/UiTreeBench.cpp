#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace {

struct UiTree {
    UiTree() : engine(Options()) {
        engine::Log::SetConsoleEnabled(false);
        auto* root = engine::Node::Create("Canvas");
        root->AddComponent<engine::ui::Canvas>();
        // Four panels of eight rows of six cells, each cell with an image: 245 rects, five deep.
        for (int p = 0; p < 4; ++p) {
            auto* panel = engine::Node::Create("Panel" + std::to_string(p), root);
            engine::ui::Rect::Of(*panel).Stretch();
            for (int r = 0; r < 8; ++r) {
                auto* row = engine::Node::Create("Row" + std::to_string(r), panel);
                engine::ui::Rect::Of(*row).StretchHorizontally(10, 10);
                for (int c = 0; c < 6; ++c) {
                    auto* cell = engine::Node::Create("Cell" + std::to_string(c), row);
                    engine::ui::Rect::Of(*cell).SetAnchoredPosition({c * 40.0f, 0});
                    cell->AddComponent<engine::ui::Image>();
                    leaves.push_back(cell);
                }
            }
        }
    }
    static engine::EngineOptions Options() {
        engine::EngineOptions o;
        o.memoryPrefs = true;
        return o;
    }
    engine::Engine engine;
    std::vector<engine::Node*> leaves;
};

// The per-frame line-up of a canvas's rects with their nodes.
void BM_SyncUiTree(benchmark::State& state) {
    UiTree tree;
    for (auto _ : state) engine::ui::Canvas::SyncAll();
    state.SetItemsProcessed(state.iterations() * 245);
}

// Lookups of a component by a base type on nodes that mostly have none: the miss is the common case.
void BM_FindComponentByBase(benchmark::State& state) {
    UiTree tree;
    int64_t found = 0;
    for (auto _ : state)
        for (engine::Node* leaf : tree.leaves) {
            found += leaf->GetComponent<engine::ui::Graphic>() != nullptr;
            found += leaf->Parent()->GetComponent<engine::ui::Graphic>() != nullptr;
        }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(tree.leaves.size()) * 2);
}

}  // namespace

BENCHMARK(BM_SyncUiTree)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindComponentByBase)->Unit(benchmark::kMicrosecond);
