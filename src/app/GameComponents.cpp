#include "app/GameComponents.h"

#include "assets/ResNotifyDestroy.h"
#include "engine/ComponentRegistry.h"
#include "ui/UITextLanguage.h"

void GameComponents() {
    engine::EngineComponents();
    Framework::Asset::RegisterAssetComponents();
    RegisterUiTextAndAudioComponents();
}
