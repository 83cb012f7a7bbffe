/*
 * Times turning a filled player profile into JSON text and saving it. Fixture starts an engine on
 * an emptied folder, fetches the account and user records from StorageManager and fills them. The
 * build benchmark serialises them directly with preferences in memory, while the save benchmark
 * drives the engine's pause with preferences in a file.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "data/StorageAccountInfo.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace {

using Framework::Storage::StorageAccountInfo;
using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;

constexpr int kLevels = 200;

std::string BuildDir() { return std::filesystem::canonical("/proc/self/exe").parent_path().string(); }

// An engine with file-backed preferences and a profile of 200 level scores, goods and guides.
struct Fixture {
    explicit Fixture(bool filePrefs)
        : persistent(std::filesystem::temp_directory_path() / "chipfall-profile-bench"), engine(Options(filePrefs)) {
        engine::Log::SetConsoleEnabled(false);
        StorageManager::Inst()->Init();
        account = StorageManager::Inst()->GetStorage<StorageAccountInfo>();
        user = StorageManager::Inst()->GetStorage<StorageUserInfo>();
        account->Uid(std::string("U1234567"));
        account->DevId(std::string("0f3a9c2e-device"));
        user->NickName(std::string("Player"));
        user->Level(kLevels + 1);
        // Scores run from 1037 at level 1 to 8400 at level 200.
        for (int level = 1; level <= kLevels; ++level) user->LevelScore().Item(level, 1000 + level * 37);
        for (int goods : {1, 2, 101, 102, 103, 201, 202, 203, 205}) user->GoodsCount().Item(goods, goods * 3);
        for (int guide = 1; guide <= 30; ++guide) user->AlreadyGuide().Add(guide);
    }
    ~Fixture() { std::filesystem::remove_all(persistent); }
    engine::EngineOptions Options(bool filePrefs) const {
        // Runs while the engine member is being initialised, so no profile from an earlier run is
        // there to be read.
        std::filesystem::remove_all(persistent);
        engine::EngineOptions o;
        o.persistentPath = persistent.string();
        o.streamingPath = BuildDir() + "/StreamingAssets";
        o.resourcesPath = BuildDir() + "/Resources";
        o.memoryPrefs = !filePrefs;
        return o;
    }
    // Must stay declared before the engine: members are initialised in this order, and Options
    // reads this path to build the engine.
    std::filesystem::path persistent;
    engine::Engine engine;
    StorageAccountInfo* account = nullptr;
    StorageUserInfo* user = nullptr;
};

// The records to the compact document text.
void BM_ProfileDocumentBuild(benchmark::State& state) {
    Fixture f(false);
    size_t bytes = 0;
    for (auto _ : state) {
        // The ordered type keeps keys in insertion order, so the account comes before the user in
        // the text.
        nlohmann::ordered_json doc = nlohmann::ordered_json::object();
        doc["StorageAccountInfo"] = f.account->ToJson();
        doc["StorageUserInfo"] = f.user->ToJson();
        std::string text = doc.dump();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ProfileDocumentBuild);

// One score changed, then the pause save: the document is built and written to the preference file
// through a temporary file and a rename.
void BM_ProfileSaveToFile(benchmark::State& state) {
    Fixture f(true);
    int score = 0;
    for (auto _ : state) {
        f.user->LevelScore().Item(1, ++score);
        f.engine.SetApplicationPaused(true);
        // Resuming lets the next iteration pause again from a running state.
        f.engine.SetApplicationPaused(false);
    }
    // After 500 iterations this looks for "1":500 in the stored text, so a save that was skipped
    // makes the benchmark report an error.
    if (engine::Prefs::GetString(StorageManager::storageKey).find("\"1\":" + std::to_string(score)) ==
        std::string::npos)
        state.SkipWithError("the last change was not saved");
}
BENCHMARK(BM_ProfileSaveToFile);

}  // namespace
