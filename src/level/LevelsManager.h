#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/Singletons.h"

class LevelDesign;

// Turns a level number into its design and starts levels.
class LevelsManager final : public D_Singleton<LevelsManager> {
public:
    static inline const std::string kReleaseFolder = "Match3Submodule/Export/levels/Release";
    static inline const std::string kDesignFolder = "Match3Submodule/Export/levels/Design";
    static inline const std::string kGameScene = "Game";

    // The game's scene change (it closes every panel and covers the screen), filled by the start-up;
    // unset, the engine loads the scene itself.
    static inline std::function<void(const std::string&)> loadScene;

    std::int32_t level = 1;
    // Parsed designs by level number; they are never played directly.
    std::map<std::int32_t, std::shared_ptr<LevelDesign>> designs;

    // The design being started or played; when there is none, the player's level is loaded first.
    std::shared_ptr<LevelDesign> currLevelDesign();
    void currLevelDesign(std::shared_ptr<LevelDesign> value) { _currLevelDesign = std::move(value); }

    // Makes the level's design current, from the kept designs or from its file.
    void loadLevel(std::int32_t levelNumber);
    // Reads the text as that level's design, keeps it and makes it current. Empty text: nothing.
    void loadLevel(std::int32_t levelNumber, const std::string& text);
    // The file name of a level ("LevelItem_" + its file id); empty without a level-table row.
    static std::string FileName(std::int32_t levelNumber);

    // Below 1: the player's level. "No Design" when the level has no readable file.
    void StartLevel(std::int32_t levelNumber);
    // Plays a fresh copy of the design.
    void StartLevel(const std::shared_ptr<LevelDesign>& design);
    void NextLevel();

    // The level the player is on.
    static std::int32_t PlayerLevel();

private:
    void loadLevel(std::int32_t levelNumber, const std::string& text, const std::string& fileName);

    std::shared_ptr<LevelDesign> _currLevelDesign;
};
