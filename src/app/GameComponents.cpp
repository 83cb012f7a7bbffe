/*
 * Gathers the game's start-up wiring in one call: the engine's component types, then those of each
 * subsystem, then the hooks. All registrations come before the first hook is installed, and
 * RunApplication makes this call before it constructs the engine.
 */
#include "app/GameComponents.h"

#include "app/AppHooks.h"
#include "app/StartUpComponents.h"
#include "assets/ResNotifyDestroy.h"
#include "board/BoardComponents.h"
#include "data/DataHooks.h"
#include "engine/ComponentRegistry.h"
#include "home/DebugView.h"
#include "home/ExitGame.h"
#include "home/GameLifeSimplePanel.h"
#include "home/GoodsPanels.h"
#include "home/HomeHooks.h"
#include "home/UIHome.h"
#include "level/LevelComponents.h"
#include "pieces/PieceComponents.h"
#include "pieces/PieceHooks.h"
#include "screens/DemoPanels.h"
#include "screens/ScreenComponents.h"
#include "screens/ScreenHooks.h"
#include "tables/TableHooks.h"
#include "ui/UITextLanguage.h"
#include "ui/UiComponents.h"
#include "ui/UiHooks.h"

void GameComponents() {
    engine::EngineComponents();
    Framework::Asset::RegisterAssetComponents();
    RegisterUiTextAndAudioComponents();
    RegisterPanelComponents();
    Vexmor::GameCore::RegisterBoardComponents();
    RegisterLevelComponents();
    RegisterPieceComponents();
    RegisterScreenComponents();
    RegisterLifePanels();
    RegisterGoodsPanels();
    RegisterHomeScreen();
    RegisterSettingPanels();
    RegisterDebugComponents();
    RegisterDemoPanels();
    RegisterStartUpComponents();
    // Hooks by which lower folders reach higher ones, lowest first.
    InstallUiHooks();
    // A subsystem with new hooks adds its install call at the place its folder has in this order.
    InstallTablesHooks();
    InstallDataHooks();
    InstallPieceHooks();
    InstallScreenHooks();
    InstallHomeHooks();
    // Last, because its hooks are answered by GameController and SceneLoadManager at the
    // application level.
    InstallAppHooks();
}
