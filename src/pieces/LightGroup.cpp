/*
 * Switches a lit block off and tells the field's group registry, which answers with the destroying
 * hit once the group is dark. The block hears of contents about to be destroyed through a Project
 * event, and a direct hit leads to the same turnOffLight. The listener is held from Initialize to
 * OnKill.
 */
#include "pieces/LightGroup.h"

#include <cmath>
#include <string>

#include "board/FieldAssistant.h"
#include "board/LevelDesignParser.h"
#include "board/LevelParameter.h"
#include "board/SlotContent.h"
#include "board/IChip.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "pieces/PieceProtocol.h"
#include "pieces/StoneIron.h"

namespace Vexmor::GameCore {

namespace {
// Adding and removing both build the delegate here, so that the removal matches what was added.
engine::Delegate<void(ISlotContent*)> Listener(LightGroup* block) { return {block, &LightGroup::OnChipDestroyed}; }
}  // namespace

void LightGroup::Initialize() {
    IBlock::Initialize();
    openLayer = GetNode()->FindChild("openLayer");
    closeLayer = GetNode()->FindChild("closeLayer");
    turnOff = false;
    ShowLit(true);
    Project::onSlotContentPrepareToDestroy.AddListener(Listener(this));
}

void LightGroup::OnKill() {
    Project::onSlotContentPrepareToDestroy.RemoveListener(Listener(this));
    IBlock::OnKill();
}

void LightGroup::Reset() {
    IBlock::Reset();
    turnOff = false;
    ShowLit(true);
}

void LightGroup::ShowLit(bool lit) {
    if (engine::Node* node = openLayer.Get()) node->SetActive(lit);
    if (engine::Node* node = closeLayer.Get()) node->SetActive(!lit);
}

int LightGroup::Hit(HitReason reason, ILiveContent* from, bool ancestor) {
    // The first hit, whatever its reason, just switches the light off and reports 0. After that,
    // hits with other reasons have no effect.
    if (!turnOff) {
        turnOffLight();
        return 0;
    }
    if (reason != HitReason::LightGroup) return 0;
    return ISlotContent::Hit(reason, from, ancestor);
}

void LightGroup::OnChipDestroyed(ISlotContent* content) {
    // The event is not limited to neighbours, so this sorts out blocks already off, those being
    // destroyed and the block's own removal.
    if (turnOff || destroying() || content == this) return;
    if (dynamic_cast<const StoneChip*>(content)) return;
    const Slot* own = slot.Get();
    // A cage shields the light from matches beside it.
    if (!own || own->cage()) return;
    if (!PieceProtocol::IsMatchedNeighbour(own, content)) return;
    turnOffLight();
}

void LightGroup::turnOffLight() {
    ShowLit(false);
    // Set before CloseOne: closing the last block of the group may bring the LightGroup hit back
    // to this block, and while turnOff is false Hit would take it for a first hit.
    turnOff = true;
    const Slot* own = slot.Get();
    FieldAssistant* field = FieldAssistant::main();
    if (own && field) field->LightGroupHelper.CloseOne(own->position);
}

engine::Routine LightGroup::Destroying() { co_yield engine::WaitSeconds{kDestroyTime}; }

void InstallLightGroupChecks() {
    LevelDesignParser::SetContentCheck("LightGroup", [](const ::SlotContent& record, const LevelDesign&) -> std::string {
        const LevelParameter* p = FindParameter(record.parameters, "group");
        if (!p) return "LightGroup has no \"group\"";
        // 2.0 passes; 2.5 fails because its floor is 2, and -1 fails the sign test.
        if (p->Float < 0 || p->Float != std::floor(p->Float))
            return "LightGroup \"group\" " + std::to_string(p->Float) + " is not a whole number of 0 or more";
        return {};
    });
}

void RegisterLightGroup() { engine::ComponentRegistry::Register<LightGroup>("LightGroup"); }

}  // namespace Vexmor::GameCore
