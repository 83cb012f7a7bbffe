/*
 * Measures two costs of a fifty-node template: opening a bundle and parsing the template out of
 * it, and building and destroying one instance. Each benchmark first constructs a Fixture, which
 * starts an engine, registers the component type the template names and writes a bundle to the
 * temporary folder. That setup stays outside the timed loops, and the fixture's destructor removes
 * the bundle.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/Bundle.h"
#include "engine/BundleWriter.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Template.h"

namespace {

class Gauge final : public engine::Component {
public:
    float level = 0;
    std::string label;
    engine::Ref<engine::Node> target;
};

// A root with 7 rows of 6 cells: 50 nodes, each with a Gauge pointing at its row.
std::string FiftyNodeTemplate() {
    auto gauge = [](const std::string& target) {
        return R"({"type": "Gauge", "fields": {"level": 0.5, "label": "cell", "target": ")" + target +
               R"("}})";
    };
    std::string rows;
    for (int r = 0; r < 7; ++r) {
        std::string row = "Row" + std::to_string(r), cells;
        // The separator goes before each element but the first, so the joined array is valid JSON.
        // The node count is 1 root + 7 rows + 7 * 6 cells = 50.
        for (int c = 0; c < 6; ++c)
            cells += std::string(c ? "," : "") + R"({"name": "Cell)" + std::to_string(c) +
                     R"(", "position": [1, 2, 0], "components": [)" + gauge(row) + "]}";
        rows += std::string(r ? "," : "") + R"({"name": ")" + row + R"(", "components": [)" + gauge("") +
                R"(], "children": [)" + cells + "]}";
    }
    return R"({"root": {"components": [)" + gauge("") + R"(], "children": [)" + rows + "]}}";
}

struct Fixture {
    Fixture() : engine(Options()) {
        engine::Log::SetConsoleEnabled(false);
        // The field names must match the keys that FiftyNodeTemplate writes into its JSON.
        CHIPFALL_REGISTER_COMPONENT(Gauge, field("level", &Gauge::level), field("label", &Gauge::label),
                                    field("target", &Gauge::target));
        path = (std::filesystem::temp_directory_path() / "chipfall-template-bench").string();
        engine::BundleWriter writer("bench");
        writer.Add("Board", engine::AssetKind::Template, FiftyNodeTemplate());
        writer.Write(path);
    }
    ~Fixture() { std::filesystem::remove(path); }
    static engine::EngineOptions Options() {
        engine::EngineOptions o;
        o.memoryPrefs = true;
        return o;
    }
    engine::Engine engine;
    std::string path;
};

// Open the bundle, read and parse the template: what a first load costs.
void BM_LoadTemplateFromBundle(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        // Drops the parsed template, so that each pass pays for parsing and not just the first.
        engine::Template::ForgetParsed();
        auto bundle = engine::Bundle::Open(f.path);
        auto tpl = bundle->Load<engine::Template>("Board");
        benchmark::DoNotOptimize(tpl);
    }
}

// Build an instance of the loaded template and destroy it again.
void BM_InstantiateTemplate(benchmark::State& state) {
    Fixture f;
    auto bundle = engine::Bundle::Open(f.path);
    auto tpl = bundle->Load<engine::Template>("Board");
    state.counters["nodes"] = static_cast<double>(tpl->NodeCount());
    for (auto _ : state) {
        engine::Node::Destroy(tpl->Instantiate());
        // The step is inside the timed loop, so the figure includes one engine frame along with
        // the build and the destroy.
        f.engine.Step(1.0 / 60.0);
    }
}

}  // namespace

BENCHMARK(BM_LoadTemplateFromBundle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);
