#include "screens/ScreenHooks.h"

#include <any>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "board/FieldAssistant.h"
#include "board/GameCamera.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "level/CollectionFlight.h"
#include "level/LevelScene.h"
#include "screens/BoosterTip.h"
#include "screens/GameStartPanel.h"
#include "screens/GameTargetPanel.h"
#include "screens/GuideManager.h"
#include "screens/LevelAnimStateMachine.h"
#include "screens/LevelStart.h"
#include "screens/LevelTop.h"
#include "screens/UILevelMenu.h"

namespace {

UILevelMenu* Menu() {
    // LevelStart::main logs when the scene has none; a headless scene may have no level screen.
    if (!LevelStart::HasMain()) return nullptr;
    LevelStart* start = LevelStart::main();
    return start ? start->levelUI.Get() : nullptr;
}

template <class T>
void SetActive(const engine::Ref<T>& part, bool active) {
    if (!part) return;
    if constexpr (std::is_same_v<T, engine::Node>)
        part->SetActive(active);
    else
        part->GetNode()->SetActive(active);
}

engine::Node* LevelScreenRoot() {
    LevelStart* start = LevelStart::main();
    return start && start->levelUI ? start->levelUI->GetNode() : nullptr;
}

}  // namespace

void InstallScreenHooks() {
    Vexmor::GameCore::GameCamera::boosterTipSelected = [] {
        UILevelMenu* menu = Menu();
        return menu && menu->boosterTip && menu->boosterTip->selected;
    };

    Vexmor::GameCore::FieldAssistant::isBeenOccupied = [](const Vexmor::GameCore::int2& cell) {
        return GuideManager::isBeenOccupied(cell);
    };

    LevelScene::ScreenHooks& level = LevelScene::Screens();
    level.setGoalBannerEnd = [](bool end) { GameTargetPanel::End = end; };
    level.goalBannerEnd = [] { return GameTargetPanel::End; };
    level.startLevelGuide = [](std::int32_t number) { GuideManager::StartLevelGuide(number); };
    level.newLevelAnimStateMachine = []() -> std::unique_ptr<ILevelAnimStateMachine> {
        return std::make_unique<LevelAnimStateMachine>();
    };
    level.retryStartArgument = [] { return std::any(GameStartPanel::GameStartType::Retry); };
    level.showSkipTip = [](bool show) {
        if (UILevelMenu* menu = Menu()) SetActive(menu->SkipTip, show);
    };
    level.hideBars = [] {
        if (UILevelMenu* menu = Menu()) {
            SetActive(menu->levelTop, false);
            SetActive(menu->levelBottom, false);
        }
    };
    level.movesCounter = []() -> engine::Node* {
        UILevelMenu* menu = Menu();
        LevelTop* top = menu ? menu->levelTop.Get() : nullptr;
        return top && top->moveCount ? top->moveCount->GetNode() : nullptr;
    };
    CollectionFlight::levelScreenRoot = LevelScreenRoot;
}
