#include "app/Scenes.h"

#include "engine/Engine.h"
#include "engine/Node.h"

void RegisterScenes(engine::Engine& engine) {
    engine.RegisterScene("InitScene", [] {});
}
