/*
 * Gives each test its own engine, temporary folder and log capture, and takes them down again.
 * SetUp builds them in the order in which they depend on each other, and TearDown releases the
 * engine first. RunUntil and StartOnHost then let a test drive routines by stepping that engine's
 * frames.
 */
#include "support/EngineFixture.h"

#include "app/GameComponents.h"
#include "engine/Component.h"
#include "engine/Node.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <random>
#include <unistd.h>

namespace testsupport {

// Process id and counter keep names apart between parallel processes and within one: the second
// folder of process 41 ends in "41-1". A leftover folder of the same name is emptied first.
TempDir::TempDir() {
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path() /
                ("chipfall-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    path_ = base.string();
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(path_, ec);
}

// Reads temp_, so it can be called only after SetUp has made the folder.
engine::EngineOptions EngineTest::Options() const {
    engine::EngineOptions o;
    o.persistentPath = temp_->Path() + "/persistent";
    o.streamingPath = temp_->Path() + "/streaming";
    o.resourcesPath = std::string(CHIPFALL_BINARY_DIR) + "/Resources";
    o.memoryPrefs = true;
    o.seed = 12345;
    return o;
}

void EngineTest::SetUp() {
    GameComponents();
    engine::Log::SetConsoleEnabled(false);
    temp_ = std::make_unique<TempDir>();
    // The capture exists before the engine, so messages from engine start-up can be checked too.
    log_ = std::make_unique<engine::LogCapture>();
    StartEngine(Options());
}

void EngineTest::StartEngine(engine::EngineOptions options) {
    // Destroys the old engine before the new one is built; assigning alone would have both alive
    // for a moment.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(std::move(options));
}

void EngineTest::TearDown() {
    engine_.reset();
    // Undoes a clock set by the test, so that it does not carry over to the next one.
    engine::WallClock::UseRealClock();
    log_.reset();
    temp_.reset();
    engine::Log::SetConsoleEnabled(true);
}

namespace {
class RoutineHost final : public engine::Component {};
}  // namespace

engine::RoutineHandle EngineTest::StartOnHost(engine::Routine routine) {
    auto* host = engine::Node::Create("host")->AddComponent<RoutineHost>();
    return host->StartRoutine(std::move(routine));
}

// done is asked before each frame and once more at the end, so success on the last frame counts.
// It must bear being called again after it has returned true.
bool EngineTest::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
        StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace testsupport
