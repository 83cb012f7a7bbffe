#include "app/GameScene.h"

#include "app/UIRoot.h"

#include "board/ControlAssistant.h"
#include "board/FieldArea.h"
#include "board/FieldAssistant.h"
#include "board/GameCamera.h"
#include "board/Project.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "level/MoveAnimator.h"
#include "level/SessionAssistant.h"
#include "pieces/BoosterAssistant.h"
#include "screens/BoosterTip.h"
#include "screens/LevelStart.h"
#include "screens/UILevelMenu.h"
#include "ui/UIManager.h"

namespace {

engine::Node* Child(engine::Node* parent, const char* name) { return engine::Node::Create(name, parent); }

engine::Camera* CameraNode(engine::Node* parent, const char* name) {
    return Child(parent, name)->AddComponent<engine::Camera>();
}

}  // namespace

void BuildGameScene() {
    using namespace Vexmor::GameCore;
    // The start-up's panel root lives for the whole run; a level played on its own builds one.
    if (!UIManager::Inst()) BuildUIRoot();
    Child(nullptr, "Fight");

    auto* level = engine::Node::Create("LevelScene");
    level->AddComponent<Project>();
    level->AddComponent<FieldAssistant>();
    level->AddComponent<SessionAssistant>();
    level->AddComponent<BoosterAssistant>();
    level->AddComponent<MoveAnimator>();

    auto* cameras = engine::Node::Create("Cameras");
    auto* board = cameras->AddComponent<GameCamera>();
    board->fightBgCamera = CameraNode(cameras, "FightBgCamera");
    board->fieldCamera = CameraNode(cameras, "FieldCamera");
    board->fieldCamera2 = CameraNode(cameras, "FieldCamera2");
    board->fightEffectCamera = CameraNode(cameras, "FightEffectCamera");
    board->fightEffectCamera2 = CameraNode(cameras, "FightEffectCamera2");
    auto* control = level->AddComponent<ControlAssistant>();
    control->controlCamera = board->fieldCamera;

    auto* start = engine::Node::Create("LevelStart");
    auto* levelStart = start->AddComponent<LevelStart>();
    auto* menuNode = Child(start, "UILevelMenu");
    auto* menu = menuNode->AddComponent<UILevelMenu>();
    menu->boosterTip = Child(menuNode, "BoosterTip")->AddComponent<BoosterTip>();
    menu->SkipTip = Child(menuNode, "SkipTip");
    menu->SkipTip->SetActive(false);
    menu->levelTop = Child(menuNode, "levelTop");
    menu->levelBottom = Child(menuNode, "levelBottom");
    Child(menuNode, "FieldArea")->AddComponent<FieldArea>();
    levelStart->levelUI = menu;
}
