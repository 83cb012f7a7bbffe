/*
 * Fits the two field and two effect cameras to the field area with one shared size and position,
 * and sets the drawing depths of these and the background camera. SetCameraSizeAndPosition
 * refreshes FieldArea's static layout first, then GetTargetSize derives the size from it and from
 * the selected level.
 */
#include "board/GameCamera.h"

#include <algorithm>

#include "board/FieldArea.h"
#include "board/LevelDesign.h"
#include "board/Project.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Screen.h"

namespace Vexmor::GameCore {

namespace {
void Depth(const engine::Ref<engine::Camera>& camera, float depth) {
    if (camera) camera->depth = depth;
}
}  // namespace

void GameCamera::OnBegin() {
    _main = this;
    if (FieldArea::main()) SetCameraSizeAndPosition();
}

void GameCamera::OnDestroy() {
    // A later camera may already have registered itself, and its entry must survive the end of
    // this one.
    if (_main.Get() == this) _main.Reset();
}

float GameCamera::GetTargetSize() const {
    Project* project = Project::main();
    const float s = project ? project->slot_offset : 0.77f;
    const auto design = LevelDesign::selected;
    const float columns = design ? static_cast<float>(design->activeArea().width()) : 9.0f;
    const float rows = design ? static_cast<float>(design->activeArea().height()) : 9.0f;
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    const engine::Vec2 size = FieldArea::size;
    const engine::Vec2 screen = FieldArea::screen_size;
    if (size.x <= 0 || size.y <= 0 || w <= 0) return 0;
    // The size is half the visible height, so a width is halved and multiplied by h / w. With s
    // 0.77, nine columns, an area as wide as the screen and h / w = 2, this gives 6.93.
    const float byWidth = s * columns * (screen.x / size.x) * 0.5f * h / w;
    const float byHeight = s * rows * (screen.y / size.y) * 0.5f;
    const float byNine = s * 9 * (screen.x / size.x) * 0.5f * h / w;
    return std::max({byWidth, byHeight, byNine});
}

void GameCamera::SetCameraSizeAndPosition() {
    FieldArea::UpdateParameters();
    if (!FieldArea::Valid) return;
    const float size = GetTargetSize();
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    const engine::Vec2 p = FieldArea::position;
    const engine::Vec2 screen = FieldArea::screen_size;
    if (screen.x <= 0 || screen.y <= 0 || h <= 0) return;
    // Moving the camera one way shifts the board the other way, hence the minus signs. With p.y
    // 100, screen.y 1000 and size 5 the camera goes to y -1, which shows the board higher.
    const engine::Vec3 position{-2 * p.x / screen.x * size * w / h, -2 * p.y / screen.y * size, -10};
    for (const auto* camera : {&fightEffectCamera, &fieldCamera, &fieldCamera2, &fightEffectCamera2})
        if (*camera) (*camera)->orthographicSize = size;
    for (const auto* camera : {&fightEffectCamera, &fieldCamera, &fieldCamera2, &fightEffectCamera2})
        if (*camera) (*camera)->GetNode()->SetPosition(position);
}

void GameCamera::SetDepths(float field, float field2, float effect, float effect2) {
    Depth(fightBgCamera, 0);
    Depth(fieldCamera, field);
    Depth(fieldCamera2, field2);
    Depth(fightEffectCamera, effect);
    Depth(fightEffectCamera2, effect2);
}

// Lifts the four depths of ResetRank by 100, so their order among themselves stays the same.
void GameCamera::BoosterTipRank() { SetDepths(102, 107, 112, 122); }

void GameCamera::ResetRank() {
    if (boosterTipSelected && boosterTipSelected()) return;
    SetDepths(2, 7, 12, 22);
}

void GameCamera::SetBgCameraSize(float size) {
    if (fightBgCamera) fightBgCamera->orthographicSize = size;
}

}  // namespace Vexmor::GameCore
