#pragma once

#include <memory>
#include <string>

#include "core/Singletons.h"
#include "engine/Engine.h"
#include "engine/Routine.h"

// Changes scenes behind the cover panel, passing through the intermediate scene. A component of the
// first scene, kept for the whole run.
class SceneLoadManager final : public S_Singleton<SceneLoadManager> {
public:
    std::string m_CurrentSceneName = "InitScene";
    std::shared_ptr<engine::SceneLoad> m_SceneAsyncOperation;

    // Closes every panel at once, then changes the scene over the following frames.
    void LoadScene(const std::string& targetSceneName);
    // Replaces the scene at once, without the cover.
    void LoadSceneSync(const std::string& sceneName);

private:
    engine::Routine SceneChange(std::string target);
    engine::Routine WaitLoad(std::string sceneName);
};
