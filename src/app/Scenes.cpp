#include "app/Scenes.h"

#include "app/SceneName.h"
#include "engine/Engine.h"
#include "engine/Node.h"

void RegisterScenes(engine::Engine& engine) {
    engine.RegisterScene("InitScene", [] {});
    // Passed through on every scene change; it holds nothing.
    engine.RegisterScene(SceneName::IntermediaScene, [] {});
}
