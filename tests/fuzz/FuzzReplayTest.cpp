/*
 * Replays stored inputs through the fuzz entries as ordinary tests, one instance for each target.
 * Inputs lists a target's files, Bytes reads one, and Replay hands it to the entry and checks the
 * result and that no engine is left running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "fuzz/FuzzEntries.h"

namespace fuzz {
// Lives in Target's namespace because GoogleTest finds it by argument-dependent lookup; a failure
// then shows the name.
void PrintTo(const Target& target, std::ostream* os) { *os << target.name; }
}  // namespace fuzz

namespace {

namespace fs = std::filesystem;

// Every file of tests/fuzz/<kind>/<target>, in name order.
std::vector<fs::path> Inputs(const std::string& kind, const std::string& target) {
    std::vector<fs::path> files;
    const fs::path dir = fs::path(CHIPFALL_SOURCE_DIR) / "tests" / "fuzz" / kind / target;
    // A missing folder gives an empty list, not an exception, so a target without regressions
    // passes.
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The console log is off only during a test, and TearDown turns it back on for other suites.
class FuzzReplayTest : public ::testing::TestWithParam<fuzz::Target> {
protected:
    void SetUp() override { engine::Log::SetConsoleEnabled(false); }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    void Replay(const std::string& kind) {
        for (auto& file : Inputs(kind, GetParam().name)) {
            SCOPED_TRACE(file.string());
            // Made anew for each file, so captured messages do not pile up.
            engine::LogCapture log;
            const std::string bytes = Bytes(file);
            EXPECT_EQ(0, GetParam().entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
            EXPECT_FALSE(engine::Engine::HasCurrent()) << "the entry left its engine running";
        }
    }
};

// Inputs that once made a loader fail.
TEST_P(FuzzReplayTest, RegressionsLoadSafely) { Replay("regressions"); }

// The seeds the fuzzers start from.
TEST_P(FuzzReplayTest, SeedsLoadSafely) {
    EXPECT_FALSE(Inputs("corpus", GetParam().name).empty()) << "no seeds for " << GetParam().name;
    Replay("corpus");
}

INSTANTIATE_TEST_SUITE_P(Loaders, FuzzReplayTest, ::testing::ValuesIn(fuzz::Targets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
