/*
 * Sets up the panel root first, then the service components, so both are in place when the
 * controller is added.
 */
#include "app/InitScene.h"

#include "app/GameController.h"
#include "app/SceneLoadManager.h"
#include "app/UIRoot.h"
#include "engine/Node.h"
#include "ui/UIAnimationControl.h"

void BuildInitScene() {
    BuildUIRoot();
    auto* services = engine::Node::Create("Services");
    services->AddComponent<SceneLoadManager>();
    services->AddComponent<UIAnimationControl>();
    engine::Node::Create("GameController")->AddComponent<GameController>();
}
