#include "app/AppHooks.h"

#include "app/GameController.h"
#include "app/SceneLoadManager.h"
#include "data/LoginManager.h"
#include "engine/Engine.h"
#include "level/LevelsManager.h"

void InstallAppHooks() {
    LoginManager::restartGame = [] { return GameController::Restart(); };
    // A level start changes scenes as every other scene change does; without the first scene's loader
    // (a level played on its own) the engine loads it.
    LevelsManager::loadScene = [](const std::string& scene) {
        if (SceneLoadManager* scenes = SceneLoadManager::Inst())
            scenes->LoadScene(scene);
        else
            engine::Engine::Current().LoadSceneAsync(scene);
    };
}
