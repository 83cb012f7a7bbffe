#include "BenchLevel.h"

#include <filesystem>

#include "app/GameComponents.h"
#include "app/Scenes.h"
#include "assets/Res.h"
#include "core/GameConfig.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "level/LevelsManager.h"
#include "tables/Table.h"

std::unique_ptr<engine::Engine> StartBenchLevel(std::int32_t level, std::uint32_t seed) {
    engine::Log::SetConsoleEnabled(false);
    GameComponents();
    engine::EngineOptions o;
    o.memoryPrefs = true;
    o.seed = seed;
    o.projectDataPath = (std::filesystem::path(__FILE__).parent_path().parent_path() / "content").string();
    auto engine = std::make_unique<engine::Engine>(o);
    Framework::Asset::Res::Init();
    Table::Init();
    Framework::Storage::StorageManager::Inst()->Init();
    DataManager::Inst()->SetDefaultValue();
    // the scripted player taps the largest group, which a tutorial step would not let through
    if (GameConfig* config = GameConfig::Inst()) config->HideGuide = true;
    RegisterScenes(*engine);  // as the game does: the level scene also hides the splash
    LevelsManager::Inst()->StartLevel(level);
    return engine;
}
