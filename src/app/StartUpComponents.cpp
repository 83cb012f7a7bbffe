/*
 * Ties start-up component types to the names the registry knows them by; UITest goes through the
 * panel helper instead.
 */
#include "app/StartUpComponents.h"

#include "app/GameController.h"
#include "app/StartScene.h"
#include "engine/ComponentRegistry.h"

void RegisterStartUpComponents() {
    engine::ComponentRegistry::Register<GameController>("GameController");
    engine::ComponentRegistry::Register<StartScene>("StartScene");
    engine::ComponentRegistry::Register<GameScene>("GameScene");
    RegisterPanel<UITest>("UITest");
}
