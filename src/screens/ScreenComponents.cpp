/*
 * Registers the level screens' component types by name, taking in the play and tutorial sets
 * through their own functions, so one call covers them all.
 */
#include "screens/ScreenComponents.h"

#include "engine/ComponentRegistry.h"
#include "screens/BoosterItem.h"
#include "screens/FrontBoosterItem.h"
#include "screens/LevelStart.h"
#include "screens/PlayComponents.h"
#include "screens/UILevelMenu.h"
#include "screens/UITutorialPanel.h"
#include "ui/BaseUI.h"

void RegisterScreenComponents() {
    RegisterPlayComponents();
    RegisterTutorialComponents();
    engine::ComponentRegistry::Register<LevelStart>("LevelStart", engine::field("levelUI", &LevelStart::levelUI));
    // UILevelMenu alone goes through RegisterPanel here; its bars and booster items are plain
    // components.
    RegisterPanel<UILevelMenu>("UILevelMenu");
    engine::ComponentRegistry::Register<LevelTop>("LevelTop");
    engine::ComponentRegistry::Register<LevelBottom>("LevelBottom");
    engine::ComponentRegistry::Register<BoosterItem>("BoosterItem");
    engine::ComponentRegistry::Register<FrontBoosterItem>("FrontBoosterItem");
}
