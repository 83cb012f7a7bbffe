#include "app/GameScene.h"

#include "app/UIRoot.h"

#include <cstdint>

#include "board/ControlAssistant.h"
#include "board/DisplayCell.h"
#include "board/EffectManager.h"
#include "board/FieldArea.h"
#include "board/FieldAssistant.h"
#include "board/GameCamera.h"
#include "board/Project.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/SpriteRenderer.h"
#include "level/MoveAnimator.h"
#include "level/SessionAssistant.h"
#include "pieces/BoosterAssistant.h"
#include "screens/LevelStart.h"
#include "ui/UIManager.h"

namespace {

// The level's backdrop, seen by the background camera alone.
constexpr int kBackgroundLayer = 11;

engine::Node* Child(engine::Node* parent, const char* name) { return engine::Node::Create(name, parent); }

engine::Camera* CameraNode(engine::Node* parent, const char* name, std::uint32_t layers) {
    auto* camera = Child(parent, name)->AddComponent<engine::Camera>();
    camera->cullingMask = layers;
    return camera;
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
    // Each camera draws its own layers, in the order of their depths: the cell backgrounds (and what
    // is on no layer of its own), the board's contents, the effects, then the effects flying over the
    // board.
    using engine::Camera;
    board->fightBgCamera = CameraNode(cameras, "FightBgCamera", Camera::LayerBit(kBackgroundLayer));
    board->fightBgCamera->GetNode()->SetPosition({0, 0, -10});
    // The backdrop fills the background camera's view: its picture is 1.6 units high at 100 pixels
    // per unit and has the screen's aspect.
    auto* backdrop = Child(cameras, "Backdrop");
    backdrop->SetLayer(kBackgroundLayer);
    const float cover = 2 * board->fightBgCamera->orthographicSize / 1.6f * 1.02f;
    backdrop->SetLocalScale({cover, cover, 1});
    backdrop->AddComponent<engine::SpriteRenderer>()->sprite = "Texture/UI/level_bg";
    board->fieldCamera = CameraNode(cameras, "FieldCamera",
                                    Camera::LayerBit(0) | Camera::LayerBit(Match3::Display::DisplayCell::kSlotLayer));
    board->fieldCamera2 = CameraNode(cameras, "FieldCamera2", Camera::LayerBit(FieldAssistant::kField2Layer));
    board->fightEffectCamera = CameraNode(cameras, "FightEffectCamera", Camera::LayerBit(EffectManager::kFightEffectLayer));
    board->fightEffectCamera2 =
        CameraNode(cameras, "FightEffectCamera2", Camera::LayerBit(EffectManager::kFlightEffectLayer));
    auto* control = level->AddComponent<ControlAssistant>();
    control->controlCamera = board->fieldCamera;

    // The board's area node stays in the scene; the start component opens the level screen.
    auto* start = engine::Node::Create("LevelStart");
    Child(start, "FieldArea")->AddComponent<FieldArea>();
    start->AddComponent<LevelStart>();
}
