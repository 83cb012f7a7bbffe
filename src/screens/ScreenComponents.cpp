#include "screens/ScreenComponents.h"

#include "engine/ComponentRegistry.h"
#include "screens/LevelStart.h"
#include "screens/PlayComponents.h"

void RegisterScreenComponents() {
    RegisterPlayComponents();
    engine::ComponentRegistry::Register<LevelStart>("LevelStart", engine::field("levelUI", &LevelStart::levelUI));
    engine::ComponentRegistry::Register<UILevelMenu>("UILevelMenu");
}
