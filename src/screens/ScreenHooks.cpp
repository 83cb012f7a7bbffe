/*
 * Connects the board and level code to the level screen by filling static function hooks, so that
 * those layers need not include the screens. The hooks look the screen up when they are called,
 * not when they are installed, so InstallScreenHooks may run before a level screen exists and the
 * hooks follow whichever one is current. When the screen or one of its parts is absent, they do
 * nothing or return false, null or no value.
 */
#include "screens/ScreenHooks.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>

#include "board/FieldAssistant.h"
#include "board/GameCamera.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "level/CollectionFlight.h"
#include "level/LevelScene.h"
#include "pieces/InLevelBoosters.h"
#include "screens/BoosterTip.h"
#include "screens/GameStartPanel.h"
#include "screens/GameTargetPanel.h"
#include "screens/GuideManager.h"
#include "screens/LevelAnimStateMachine.h"
#include "screens/LevelStart.h"
#include "screens/LevelTutorials.h"
#include "screens/LevelTop.h"
#include "screens/UILevelMenu.h"

namespace {

UILevelMenu* Menu() {
    // LevelStart::main logs when the scene has none; a headless scene may have no level screen.
    if (!LevelStart::HasMain()) return nullptr;
    LevelStart* start = LevelStart::main();
    return start ? start->levelUI.Get() : nullptr;
}

// An empty Ref is skipped. A Node is switched directly, while a component is switched through the
// node it sits on; if constexpr keeps the branch that does not fit the type from being compiled.
template <class T>
void SetActive(const engine::Ref<T>& part, bool active) {
    if (!part) return;
    if constexpr (std::is_same_v<T, engine::Node>)
        part->SetActive(active);
    else
        part->GetNode()->SetActive(active);
}

// The centre of the first booster button's icon, seen by the board effects' camera.
std::optional<engine::Vec3> FirstBoosterPoint() {
    UILevelMenu* menu = Menu();
    if (!menu || !menu->levelBottom || menu->levelBottom->boosterItems.empty()) return std::nullopt;
    // Each link from button to camera may be missing, and any gap ends in nullopt, so callers must
    // be ready for no start point.
    BoosterItem* first = menu->levelBottom->boosterItems.front().Get();
    engine::Node* icon = first ? first->GetNode()->Find("BoosterIcon") : nullptr;
    auto* rect = icon ? icon->GetComponent<engine::ui::Rect>() : nullptr;
    Vexmor::GameCore::GameCamera* camera = Vexmor::GameCore::GameCamera::main();
    if (!rect || !camera || !camera->fightEffectCamera) return std::nullopt;
    // The UI and the board do not share a space: the icon's local origin goes to screen
    // coordinates first, then through the effects' camera into the world, with z set to 0.
    const engine::Vec2 world = camera->fightEffectCamera->ScreenToWorldPoint(rect->LocalToScreen({0, 0}));
    return engine::Vec3{world.x, world.y, 0};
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
    // Setter and getter share the static GameTargetPanel::End, so the flag belongs to no single
    // panel instance.
    level.setGoalBannerEnd = [](bool end) { GameTargetPanel::End = end; };
    level.goalBannerEnd = [] { return GameTargetPanel::End; };
    level.startLevelGuide = [](std::int32_t number) { GuideManager::StartLevelGuide(number); };
    // The caller gets a new state machine each time and owns it.
    level.newLevelAnimStateMachine = []() -> std::unique_ptr<ILevelAnimStateMachine> {
        return std::make_unique<LevelAnimStateMachine>();
    };
    // The any holds exactly a GameStartType, the same argument GameRetryPanel passes to the start
    // panel; a cast to another type would not match.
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
    // Returns the node of the moves label, from which the end-of-level bonus sends its trails, or
    // null without a top bar.
    level.movesCounter = []() -> engine::Node* {
        UILevelMenu* menu = Menu();
        LevelTop* top = menu ? menu->levelTop.Get() : nullptr;
        return top && top->moveCount ? top->moveCount->GetNode() : nullptr;
    };
    GameStartPanel::showTutorialDialog = [](const std::shared_ptr<Framework::Tables::TableUITutorial>& row) {
        ShowUITutorialDialog(row);
    };
    CollectionFlight::levelScreenRoot = LevelScreenRoot;
    Vexmor::GameCore::GloveBooster::startPoint = FirstBoosterPoint;
}
