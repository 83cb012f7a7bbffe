/*
 * Turns a level number into a parsed design, caches it under that number and starts play with a
 * clone. Loading goes from table row to file name, text and parser, and a failure on the way
 * leaves the cache and the current design as they were. That is why the start methods look the
 * number up in the cache after loading instead of using the current design.
 */
#include "level/LevelsManager.h"

#include "assets/AssetLoaderUtils.h"
#include "board/LevelDesign.h"
#include "board/LevelDesignParser.h"
#include "core/DebugUtil.h"
#include "core/GameConfig.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/TableBI.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "level/ILevelGoal.h"
#include "level/ISessionAssistant.h"
#include "tables/Table.h"

std::shared_ptr<LevelDesign> LevelsManager::currLevelDesign() {
    // The result can still be null, when nothing is current and the player's level does not load.
    if (!_currLevelDesign) loadLevel(PlayerLevel());
    return _currLevelDesign;
}

std::string LevelsManager::FileName(std::int32_t levelNumber) {
    auto row = Framework::Tables::TableLevelInfo::Get(levelNumber);
    if (!row) return {};
    // The name comes from the row's fileId, not the level number: level 12 with fileId 7 gives the
    // prefix followed by 7.
    return LevelDesign::Level_prefix + std::to_string(row->fileId);
}

void LevelsManager::loadLevel(std::int32_t levelNumber) {
    // A cached design wins over the file, including one put there from text by the other
    // overloads.
    if (auto it = designs.find(levelNumber); it != designs.end()) {
        _currLevelDesign = it->second;
        return;
    }
    // A level without a row has no file: it ends like a missing one.
    const std::string fileName = FileName(levelNumber);
    const std::string& folder = GameConfig::Inst()->UseDebugLevel ? kDesignFolder : kReleaseFolder;
    const std::string text = fileName.empty() ? std::string{} : AssetLoaderUtils::GetText(folder, fileName);
    if (text.empty()) {
        DebugUtil::LogError("未找到关卡文件，{0}:{1}", levelNumber, fileName);
        return;
    }
    loadLevel(levelNumber, text, fileName);
}

void LevelsManager::loadLevel(std::int32_t levelNumber, const std::string& text) {
    loadLevel(levelNumber, text, LevelDesign::Level_prefix + std::to_string(levelNumber));
}

void LevelsManager::loadLevel(std::int32_t levelNumber, const std::string& text, const std::string& fileName) {
    if (text.empty()) return;
    // A file that does not read or can't be played is refused with its reason; nothing is kept.
    auto design = LevelDesignParser::Read(text, fileName, &ILevelGoal::HasTemplate);
    if (!design) {
        engine::Log::Error("Level " + std::to_string(levelNumber) + " (" + fileName + ") is not playable");
        return;
    }
    design->number = levelNumber;
    designs[levelNumber] = design;
    _currLevelDesign = design;
}

void LevelsManager::StartLevel(std::int32_t levelNumber) {
    // Numbers below 1, such as 0, stand for the player's own level.
    if (levelNumber < 1) levelNumber = PlayerLevel();
    TableBI::Enter_Level(levelNumber);
    loadLevel(levelNumber);
    auto it = designs.find(levelNumber);
    if (it == designs.end()) {
        engine::Log::Error("No Design");
        return;
    }
    StartLevel(it->second);
}

void LevelsManager::StartLevel(const std::shared_ptr<LevelDesign>& design) {
    if (!design) return;
    auto copy = design->Clone();
    // Set before the scene check, because the branch that loads the scene passes on only the
    // scene's name and not the design.
    LevelDesign::selected = copy;
    _currLevelDesign = copy;
    auto& engine = engine::Engine::Current();
    if (engine.ActiveSceneName() != kGameScene) {
        if (!engine.HasScene(kGameScene)) {
            engine::Log::Error("StartLevel: no scene " + kGameScene);
            return;
        }
        if (loadScene)
            loadScene(kGameScene);
        else
            engine.LoadSceneAsync(kGameScene);
        return;
    }
    if (auto* assistant = ISessionAssistant::main())
        assistant->StartSession(_currLevelDesign);
    else
        engine::Log::Error("StartLevel: the level scene has no session assistant");
}

void LevelsManager::NextLevel() {
    // This is the level in the player's profile, not the current one plus one: after replaying
    // level 5 with the profile at 20, level 20 starts.
    const std::int32_t next = PlayerLevel();
    loadLevel(next);
    // Without a design for that level the current one would be played again.
    auto it = designs.find(next);
    if (it == designs.end()) {
        engine::Log::Error("No Design");
        return;
    }
    StartLevel(it->second);
}

std::int32_t LevelsManager::PlayerLevel() {
    // Before the profile is loaded the player is a new one.
    if (!Framework::Storage::StorageManager::Inst()->Inited()) return 1;
    return DataManager::Inst()->userInfo()->Level();
}
