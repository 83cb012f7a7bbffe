/*
 * Binds the component classes of a level in play to string names, so that templates can refer to
 * them by name. A class goes in either through ComponentRegistry::Register, with the members to
 * expose listed as fields, or through RegisterPanel for the panels. The function only fills the
 * registry, and RegisterScreenComponents calls it as its first step.
 */
#include "screens/PlayComponents.h"

#include "board/ControlAssistant.h"
#include "board/FieldArea.h"
#include "board/GameCamera.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "level/MoveAnimator.h"
#include "pieces/BoosterAssistant.h"
#include "pieces/NodeBomb.h"
#include "screens/BoosterTip.h"
#include "screens/GameBuyItemPanel.h"
#include "screens/GameFailPanel.h"
#include "screens/GameQuitPanel.h"
#include "screens/GameRewardCardPanel.h"
#include "screens/GameSettingView.h"
#include "screens/GameStartPanel.h"
#include "screens/GameTargetPanel.h"
#include "screens/GameWinPanel.h"
#include "screens/ResultPanels.h"
#include "ui/BaseUI.h"

// The strings are keys of their own, apart from the C++ names: renaming a class or member here
// does not rename it in the templates, so a key has to stay as the templates spell it.
void RegisterPlayComponents() {
    using engine::ComponentRegistry;
    using engine::field;
    using namespace Vexmor::GameCore;
    ComponentRegistry::Register<engine::Camera>("Camera", field("orthographicSize", &engine::Camera::orthographicSize),
                                                field("depth", &engine::Camera::depth));
    // A field pairs a key with a member pointer. Classes listed without fields expose no members
    // through this call.
    ComponentRegistry::Register<ControlAssistant>("ControlAssistant",
                                                  field("controlCamera", &ControlAssistant::controlCamera));
    ComponentRegistry::Register<GameCamera>(
        "GameCamera", field("fightBgCamera", &GameCamera::fightBgCamera), field("fieldCamera", &GameCamera::fieldCamera),
        field("fieldCamera2", &GameCamera::fieldCamera2), field("fightEffectCamera", &GameCamera::fightEffectCamera),
        field("fightEffectCamera2", &GameCamera::fightEffectCamera2));
    ComponentRegistry::Register<FieldArea>("FieldArea");
    ComponentRegistry::Register<MoveAnimator>("MoveAnimator");
    ComponentRegistry::Register<BoosterAssistant>("BoosterAssistant");
    ComponentRegistry::Register<NodeGrayBomb>("NodeGrayBomb", field("mixingPriority", &NodeGrayBomb::mixingPriority),
                                              field("rocketEffect", &NodeGrayBomb::rocketEffect));

    RegisterPanel<GameTargetPanel>("GameTargetPanel");
    // GoalItem and FriendItem, like GoodsCardItem below, are registered as plain components and
    // not through RegisterPanel.
    ComponentRegistry::Register<GoalItem>("GoalItem");
    ComponentRegistry::Register<FriendItem>("FriendItem");
    RegisterPanel<GameFailPanel>("GameFailPanel");
    RegisterPanel<GameWinPanel>("GameWinPanel");
    RegisterPanel<GameBuyItemPanel>("GameBuyItemPanel");
    RegisterPanel<GameRewardCardPanel>("GameRewardCardPanel");
    ComponentRegistry::Register<GoodsCardItem>("GoodsCardItem");
    RegisterPanel<GameRetryPanel>("GameRetryPanel");
    RegisterPanel<GameSettingView>("GameSettingView");
    RegisterPanel<GameQuitPanel>("GameQuitPanel");
    RegisterPanel<GameStartPanel>("GameStartPanel");
    RegisterPanel<GameTasPanel>("GameTasPanel");
    RegisterPanel<AllGoalCompletePanel>("AllGoalCompletePanel");
    // The selected member is also what the boosterTipSelected hook reads to tell the game camera
    // whether the tip is selected.
    ComponentRegistry::Register<BoosterTip>("BoosterTip", field("selected", &BoosterTip::selected));
}
