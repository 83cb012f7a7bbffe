/*
 * Blockers and a chip that react to matches beside them. Each piece listens to
 * Project::onSlotContentPrepareToDestroy from Initialize until OnKill, and answers a matched
 * neighbour by hitting its own slot. The sandwich limits itself to one such hit with
 * alreadySubLayer, which BoxReaction clears for the boxes. The end of the file registers the
 * pieces and the level check.
 */
#include "pieces/BoxHoney.h"

#include <any>
#include <exception>

#include "board/FieldAssistant.h"
#include "board/LevelDesignParser.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "board/SlotContent.h"
#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "pieces/EggBulbWatermelon.h"
#include "pieces/PieceProtocol.h"
#include "pieces/StoneIron.h"
#include "tables/Table.h"

namespace Vexmor::GameCore {

namespace {

// Adding and removing build the delegate from the same piece and method, so that RemoveListener
// can match the one added.
template <class T, class Method>
engine::Delegate<void(ISlotContent*)> Listener(T* piece, Method method) {
    return {piece, method};
}

// Templates without the child keep the icon renderer they had.
void UseRealIcon(ISlotContent* piece) {
    if (engine::Node* real = piece->GetNode()->Find("Icon/RealIcon")) piece->IconRenderer = real;
}

}  // namespace

// ---- Sandwich

void Sandwich::Initialize() {
    IBlock::Initialize();
    UseRealIcon(this);
    FindLayerObjects(GetNode());
    Project::onSlotContentPrepareToDestroy.AddListener(Listener(this, &Sandwich::OnContentDestroyed));
}

void Sandwich::OnKill() {
    // The event is shared and outlives the piece, so a listener left behind would be called on a
    // dead object.
    Project::onSlotContentPrepareToDestroy.RemoveListener(Listener(this, &Sandwich::OnContentDestroyed));
    IBlock::OnKill();
}

void Sandwich::Reset() {
    IBlock::Reset();
    _layer = 0;
    alreadySubLayer = false;
    ShowTemplateLook();
}

void Sandwich::OnChangeLayer(int layer) {
    if (animator) animator->Play("LayerDown");
    const Slot* own = slot.Get();
    // The cue plays only while the slot's block is a Box; layer 0 takes the break cue, other
    // layers the layer cue.
    if (own && dynamic_cast<Box*>(own->block()))
        PieceProtocol::PlayCue(layer == 0 ? kBreakCue : kLayerCue, kCueTime, own->GetNode());
    PieceProtocol::ShowLayer(layerObjects, layer);
}

engine::Routine Sandwich::Destroying() {
    // Shows the layer-0 state and its cue. An exception is logged here so that it does not escape
    // the routine.
    try {
        OnChangeLayer(0);
    } catch (const std::exception& e) {
        PieceProtocol::LogDestroyingError(e);
    }
    co_return;
}

void Sandwich::OnSetupByContentInfo(Slot*, const ::SlotContent& record) {
    // A record without the parameter sets the layer to 0.
    const LevelParameter* p = FindParameter(record.parameters, "layer");
    _layer = p ? p->Int() : 0;
    PieceProtocol::ShowLayer(layerObjects, _layer);
}

void Sandwich::OnContentDestroyed(ISlotContent* content) {
    // If two neighbours are matched in one move, the first costs a layer and sets the flag; the
    // second returns here.
    if (alreadySubLayer || !PieceProtocol::IsMatchedNeighbour(slot.Get(), content)) return;
    slot->HitAndScore(HitReason::Unknown, nullptr);
    alreadySubLayer = true;
}

namespace {
// A free routine: a coroutine member of a copyable class would hand the object to the promise.
engine::Routine ClearBoxes() {
    for (Box* box : ILiveContent::GetAll<Box>()) box->alreadySubLayer = false;
    // The flags are cleared before the result is handed over, so boxes can be hit again by what
    // follows.
    co_yield std::any(ReactionResult::Gravity);
}
}  // namespace

engine::Routine BoxReaction::React() { return ClearBoxes(); }

// ---- Honey

void Honey::Initialize() {
    IBlock::Initialize();
    Project::onSlotContentPrepareToDestroy.AddListener(Listener(this, &Honey::OnChipDestroyed));
}

void Honey::OnKill() {
    Project::onSlotContentPrepareToDestroy.RemoveListener(Listener(this, &Honey::OnChipDestroyed));
    IBlock::OnKill();
}

engine::Routine Honey::Destroying() { co_yield engine::WaitSeconds{kDestroyTime}; }

void Honey::OnChipDestroyed(ISlotContent* content) {
    // Stones do not break honey, and the honey's own destruction must not trigger another hit.
    if (destroying() || content == this || dynamic_cast<const StoneChip*>(content)) return;
    const Slot* own = slot.Get();
    // A cage on the same slot shields the honey from neighbouring matches.
    if (!own || own->cage()) return;
    if (!PieceProtocol::IsMatchedNeighbour(own, content)) return;
    slot->HitAndScore(HitReason::Unknown, nullptr);
}

// ---- HoneyPot

void HoneyPot::Initialize() {
    IChip::Initialize();
    UseRealIcon(this);
    Project::onSlotContentPrepareToDestroy.AddListener(Listener(this, &HoneyPot::OnContentDestroyed));
}

void HoneyPot::OnKill() {
    Project::onSlotContentPrepareToDestroy.RemoveListener(Listener(this, &HoneyPot::OnContentDestroyed));
    IChip::OnKill();
}

engine::Routine HoneyPot::Destroying() {
    co_yield engine::WaitSeconds{kStepTime};
    // Read after the wait, since the slot may have gone by then. The honey appears halfway through
    // the 0.3 seconds.
    if (Slot* own = slot.Get())
        if (FieldAssistant* field = FieldAssistant::main())
            field->Add(Table::MatchElementId.Honey(), own, ItemColor::Unknown, HitReason::Unknown);
    co_yield engine::WaitSeconds{kStepTime};
}

void HoneyPot::OnContentDestroyed(ISlotContent* content) {
    if (!PieceProtocol::IsMatchedNeighbour(slot.Get(), content)) return;
    slot->HitAndScore(HitReason::Unknown, nullptr);
}

void InstallBoxHoneyChecks() {
    // Ties the level file's "layer" to kMaxLayers, so the template's layer objects and that
    // constant must change together.
    LevelDesignParser::SetContentCheck("Box", [](const ::SlotContent& record, const LevelDesign&) {
        return LayerProblem(record, "Box", Box::kMaxLayers);
    });
}

void RegisterBoxHoney() {
    using engine::field;
    engine::ComponentRegistry::Register<Box>("Box", LayerObjectsField<Box>());
    engine::ComponentRegistry::Register<Honey>("Honey");
    engine::ComponentRegistry::Register<HoneyPot>("HoneyPot");
}

}  // namespace Vexmor::GameCore
