/*
 * A 2x2 blocker that loses its cans one at a time. Both setup paths go through Place, which hangs
 * the tower on its top-left slot. A matched neighbour makes OnContentDestroyed hit that slot, and
 * OnChangeLayer then hides the fallen cans, announces the loss and starts the shake.
 * CanTowerSquareProblem checks in the level design that the square is free.
 */
#include "pieces/CanTower.h"

#include <exception>

#include "board/LevelDesign.h"
#include "board/LevelDesignParser.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "board/SlotContent.h"
#include "board/SlotSettings.h"
#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "engine/anim/ClipAnimator.h"
#include "pieces/PieceProtocol.h"
#include "ui/SortingHelpers.h"

namespace Vexmor::GameCore {

namespace {
// Animator flag that OnChangeLayer raises; SetPlayShakeCancel and Reset lower it.
constexpr const char* kShakeFlag = "isShake";
}  // namespace

void CanTower::Initialize() {
    IBlock::Initialize();
    Project::onSlotContentPrepareToDestroy.AddListener({this, &CanTower::OnContentDestroyed});
    FindLayerObjects(GetNode());
    engine::Node* icon = GetNode()->Find("Icon");
    shakeAnimator = icon ? icon->GetComponent<engine::ClipAnimator>() : nullptr;
    if (engine::ClipAnimator* shake = shakeAnimator.Get()) shake->AnimationEvent.AddListener({this, &CanTower::OnShakeEvent});
    // Action0 is the way the icon's animation events get to lower the shake flag; without the
    // relay only Reset lowers it.
    if (auto* relay = icon ? icon->GetComponent<AnimEnd>() : nullptr) relay->Action0 = [this] { SetPlayShakeCancel(); };
}

void CanTower::OnKill() {
    // Both listeners from Initialize are removed, or the shared event could call a dead tower.
    Project::onSlotContentPrepareToDestroy.RemoveListener({this, &CanTower::OnContentDestroyed});
    if (engine::ClipAnimator* shake = shakeAnimator.Get()) shake->AnimationEvent.RemoveListener({this, &CanTower::OnShakeEvent});
    IBlock::OnKill();
}

void CanTower::Reset() {
    IBlock::Reset();
    _layer = kCans;
    if (engine::ClipAnimator* shake = shakeAnimator.Get()) shake->SetBool(kShakeFlag, false);
    // Cans hidden in an earlier life must show again, to agree with the full layer count.
    for (const auto& can : layerObjects)
        if (engine::Node* node = can.Get()) node->SetActive(true);
}

// The animator's events reach the relay on its node by the relay's function names.
void CanTower::OnShakeEvent(const std::string& name) {
    engine::Node* icon = GetNode()->Find("Icon");
    auto* relay = icon ? icon->GetComponent<AnimEnd>() : nullptr;
    if (!relay) return;
    // Names other than these four are ignored.
    if (name == "Act0") relay->Act0();
    else if (name == "Act1") relay->Act1();
    else if (name == "Act2") relay->Act2();
    else if (name == "Act3") relay->Act3();
}

void CanTower::SetPlayShakeCancel() {
    if (engine::ClipAnimator* shake = shakeAnimator.Get()) shake->SetBool(kShakeFlag, false);
}

void CanTower::Place(Slot* owner) {
    _layer = kCans;
    if (!owner) return;
    // Distance between neighbouring slots, with a fallback for when there is no Project.
    const float offset = Project::main() ? Project::main()->slot_offset : 0.77f;
    engine::Node* node = GetNode();
    node->SetParent(owner->GetNode(), false);
    // The owner is the top-left cell, so half a cell right and half a cell down is the centre of
    // the square: (0.385, -0.385) at an offset of 0.77.
    node->SetLocalPosition({offset * 0.5f, -offset * 0.5f, 0});
    node->SetLocalScale(engine::Vec3::One());
    slot = owner;
    // Skipped when the slot already holds this tower, so that it is not attached a second time.
    if (owner->block() != this) owner->AttachContent(this);
    for (const auto& can : layerObjects)
        if (engine::Node* object = can.Get()) object->SetActive(true);
}

void CanTower::OnSetupByContentInfo(Slot* owner, const ::SlotContent&) { Place(owner); }

void CanTower::OnSetup(Slot* owner) { Place(owner); }

void CanTower::OnChangeLayer(int layer) {
    const int n = static_cast<int>(layerObjects.size());
    // Hides from object 0 each time, so the picture is right even if several layers go at once.
    // With 9 cans and layer 7, objects 0 and 1 are hidden and the effect plays on object 2, the
    // next to fall; at layer 0 no can is left to carry it.
    for (int i = 0; i < n - layer; ++i)
        if (engine::Node* can = layerObjects[i].Get()) can->SetActive(false);
    PieceProtocol::PlayCueSound(kCue);
    // Each lost can is announced as if the tower itself were about to be destroyed. The tower
    // hears this too, and the content == this test in OnContentDestroyed keeps it from hitting
    // itself again.
    Project::onSlotContentPrepareToDestroy.Invoke(this);
    if (engine::ClipAnimator* shake = shakeAnimator.Get()) shake->SetBool(kShakeFlag, true);
    const int next = n - layer;
    if (next >= 0 && next < n)
        if (engine::Node* can = layerObjects[next].Get()) PieceProtocol::PlayCue(kCue, kCueTime, can, false, true);
}

engine::Routine CanTower::Destroying() { co_return; }

// One can per cell of the tower that the matched chip stands next to.
void CanTower::OnContentDestroyed(ISlotContent* content) {
    if (content == this || destroying()) return;
    Slot* owner = slot.Get();
    if (!owner) return;
    if (PieceProtocol::IsMatchedNeighbour(owner, content)) owner->HitAndScore(HitReason::Unknown, nullptr);
    if (!owner->Colonies) return;
    // Copied because a hit can bring the tower down and change the list during the loop; the slot
    // is also tested before each further hit.
    const std::vector<Slot*> colonies = *owner->Colonies;
    for (Slot* colony : colonies)
        if (slot.Get() && PieceProtocol::IsMatchedNeighbour(colony, content)) owner->HitAndScore(HitReason::Unknown, nullptr);
}

// Returns the problem as text, or an empty string when there is none.
std::string CanTowerSquareProblem(const ::SlotContent& record, const ::LevelDesign& design) {
    const SlotSettings* home = nullptr;
    // The record is found by address, so it must be the object stored in the design; a copy finds
    // no home and passes unchecked.
    for (const auto& cell : design.slots)
        for (const auto& content : cell->content)
            if (content.get() == &record) home = cell.get();
    if (!home) return {};
    const int2 at = home->position;
    // The other three cells lie right, below and diagonally below right: for a tower at (3,5) they
    // are (4,5), (3,4) and (4,4).
    for (const int2 part : {int2(at.x + 1, at.y), int2(at.x, at.y - 1), int2(at.x + 1, at.y - 1)}) {
        const SlotSettings* cell = nullptr;
        for (const auto& s : design.slots)
            if (s->position == part) cell = s.get();
        if (!cell) return "CanTower covers 2x2 cells but cell " + part.ToString() + " is not on the board";
        // A generator may share any of the four cells; other content is reported by name.
        for (const auto& content : cell->content)
            if (content->name != "Generator")
                return "CanTower covers 2x2 cells but cell " + part.ToString() + " holds " + content->name;
    }
    // Compared by address, not by name, so a second tower in the same cell is reported as well.
    for (const auto& content : home->content)
        if (content.get() != &record && content->name != "Generator")
            return "CanTower fills its cells but shares its cell with " + content->name;
    return {};
}

void InstallCanTowerChecks() { LevelDesignParser::SetContentCheck("CanTower", CanTowerSquareProblem); }

void RegisterCanTower() {
    using engine::field;
    engine::ComponentRegistry::Register<CanTower>("CanTower", LayerObjectsField<CanTower>());
}

}  // namespace Vexmor::GameCore
