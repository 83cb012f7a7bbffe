#include "level/LevelScene.h"

#include "board/FieldAssistant.h"
#include "board/GameCamera.h"
#include "engine/Node.h"
#include "screens/LevelStart.h"
#include "screens/UILevelMenu.h"

using Vexmor::GameCore::FieldAssistant;
using Vexmor::GameCore::GameCamera;

namespace LevelScene {

namespace {
UILevelMenu* Menu() {
    // LevelStart::main logs when the scene has none; a headless scene may have no level screen.
    if (!LevelStart::HasMain()) return nullptr;
    LevelStart* start = LevelStart::main();
    return start ? start->levelUI.Get() : nullptr;
}

void SetActive(const engine::Ref<engine::Node>& node, bool active) {
    if (node) node->SetActive(active);
}
}  // namespace

engine::Routine CreateField() {
    FieldAssistant* field = FieldAssistant::main();
    if (!field) co_return;
    co_yield field->CreateField();
}

void RemoveField() {
    if (FieldAssistant* field = FieldAssistant::main()) field->RemoveField();
}

void ShowField() {
    if (GameCamera* camera = GameCamera::main()) {
        camera->ResetRank();
        camera->ShowField();
    }
}

void ShowSkipTip(bool show) {
    if (UILevelMenu* menu = Menu()) SetActive(menu->SkipTip, show);
}

void HideBars() {
    if (UILevelMenu* menu = Menu()) {
        SetActive(menu->levelTop, false);
        SetActive(menu->levelBottom, false);
    }
}

}  // namespace LevelScene
