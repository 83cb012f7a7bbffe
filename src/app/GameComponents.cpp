#include "app/GameComponents.h"

#include "app/StartUpComponents.h"
#include "assets/ResNotifyDestroy.h"
#include "board/BoardComponents.h"
#include "engine/ComponentRegistry.h"
#include "level/LevelComponents.h"
#include "pieces/PieceComponents.h"
#include "screens/ScreenComponents.h"
#include "ui/UIManager.h"
#include "ui/UITextLanguage.h"

void GameComponents() {
    engine::EngineComponents();
    Framework::Asset::RegisterAssetComponents();
    RegisterUiTextAndAudioComponents();
    RegisterPanelComponents();
    Vexmor::GameCore::RegisterBoardComponents();
    RegisterLevelComponents();
    RegisterPieceComponents();
    RegisterScreenComponents();
    RegisterStartUpComponents();
}
