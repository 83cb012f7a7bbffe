#include "app/Scenes.h"

#include "app/GameScene.h"
#include "app/InitScene.h"
#include "app/SceneName.h"
#include "app/StartScene.h"
#include "engine/Engine.h"
#include "engine/Node.h"

void RegisterScenes(engine::Engine& engine) {
    engine.RegisterScene("InitScene", BuildInitScene);
    engine.RegisterScene(SceneName::StartScene, [] { engine::Node::Create("StartScene")->AddComponent<StartScene>(); });
    // The home screen comes with its own work; until then the scene only hides the splash.
    engine.RegisterScene(SceneName::HomeScene,
                         [] { engine::Node::Create("HomeScene")->AddComponent<HomeScene>(); });
    // Passed through on every scene change; it holds nothing.
    engine.RegisterScene(SceneName::IntermediaScene, [] {});
    // The level scene: board, input, cameras and the level screen.
    engine.RegisterScene(SceneName::MatchScene, [] {
        BuildGameScene();
        engine::Node::Create("GameScene")->AddComponent<GameScene>();
    });
}
