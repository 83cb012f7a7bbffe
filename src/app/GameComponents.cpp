#include "app/GameComponents.h"

#include "engine/ComponentRegistry.h"

void GameComponents() {
    engine::EngineComponents();
    // CHIPFALL_REGISTER_COMPONENT(SomePanel, field("Multiple", &SomePanel::Multiple), ...);
}
