/*
 * Keeps a chip's changing colour and breaks the chip when a matched neighbour shares that colour.
 * Initialize subscribes it to the board's prepare-to-destroy event and OnKill takes it off again.
 * The first colour comes from the level record or, for a chip set up without one, from the
 * session's colours. After that, DiscolorElementReaction moves the colour on and clears the flag
 * that limits the chip to one hit.
 */
#include "pieces/DiscolorElement.h"

#include <vector>

#include "board/BoardSession.h"
#include "board/GeneratorGroup.h"
#include "board/LevelParameter.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "board/SlotContent.h"
#include "board/Utils.h"
#include "engine/Node.h"
#include "pieces/PieceProtocol.h"

namespace Vexmor::GameCore {

namespace {
engine::Delegate<void(ISlotContent*)> Listener(DiscolorElement* e) { return {e, &DiscolorElement::OnChipDestroyed}; }
}  // namespace

void DiscolorElement::Reset() {
    IChip::Reset();
    index = 0;
    discolorData.reset();
    alreadyDiscolor = false;
    _color = ItemColor::Unknown;
}

void DiscolorElement::Initialize() {
    IChip::Initialize();
    index = 0;
    _iconTransform = GetNode()->FindChild("Icon");
    // A second Initialize without OnKill between would otherwise subscribe twice and handle each
    // destruction twice.
    if (!Project::onSlotContentPrepareToDestroy.Contains(Listener(this)))
        Project::onSlotContentPrepareToDestroy.AddListener(Listener(this));
}

void DiscolorElement::OnKill() {
    index = 0;
    discolorData.reset();
    Project::onSlotContentPrepareToDestroy.RemoveListener(Listener(this));
    IChip::OnKill();
}

void DiscolorElement::OnChipDestroyed(ISlotContent* content) {
    if (destroying() || willbeDestroyed || content == this || !content) return;
    Slot* own = slot.Get();
    if (!own || own->cage()) return;
    if (!PieceProtocol::IsMatchedNeighbour(own, content)) return;
    const IColored* other = content->colored();
    if (!other || other->color() != _color || alreadyDiscolor) return;
    // Raised before the hit, so that if the hit leads back into this handler, the check above
    // stops it.
    alreadyDiscolor = true;
    own->HitAndScore(HitReason::Unknown, nullptr);
}

void DiscolorElement::OnSetupByContentInfo(Slot*, const ::SlotContent& record) {
    const LevelParameter* settings = FindParameter(record.parameters, "ActiveRandomDiscolor");
    discolorData = settings && settings->discolorExtension ? settings->discolorExtension
                                                           : std::make_shared<DiscolorElementExtension>();
    const LevelParameter* start = FindParameter(record.parameters, "ActiveRandomColor");
    const ItemColor first = start ? start->ItemColor : ItemColor::Unknown;
    // A fixed start colour leaves index at 0, so the first change takes the first colour of the
    // cycle. Unknown draws a colour at once, and another non-physical value leaves the colour
    // alone.
    if (ItemColorUtils::IsPhysicalColor(first)) {
        ISlotContent::Repaint(this, first);
        return;
    }
    if (first != ItemColor::Unknown) return;
    if (discolorData->activeDiscolorRandom)
        DrawFromGroup();
    else
        NextOfCycle();
}

void DiscolorElement::OnSetup(Slot*) {
    std::vector<ItemColor> colours = BoardSession::current ? BoardSession::current->maskColors() : std::vector<ItemColor>{};
    ISlotContent::Repaint(this, colours.empty() ? ItemColor::Unknown : Utils::GetRandom(colours));
}

ItemColor DiscolorElement::ElementDiscolor() {
    // Chips set up through OnSetup have no settings and stop here with their colour unchanged.
    if (!discolorData) return _color;
    if (discolorData->activeDiscolorRandom)
        DrawFromGroup();
    else
        NextOfCycle();
    return _color;
}

void DiscolorElement::NextOfCycle() {
    auto cycle = discolorData ? discolorData->RandomItemColorList() : std::nullopt;
    if (!cycle || cycle->empty()) return;
    // An index outside the cycle starts over at 0. With three colours and index 2, the third is
    // painted and index wraps to (2 + 1) % 3 = 0.
    if (index < 0 || index >= static_cast<int>(cycle->size())) index = 0;
    ISlotContent::Repaint(this, (*cycle)[static_cast<size_t>(index)]);
    index = (index + 1) % static_cast<int>(cycle->size());
}

void DiscolorElement::DrawFromGroup() {
    if (!discolorData) return;
    // The new group is stored in the settings, so later draws through the same settings reuse it.
    if (!discolorData->discolorElementOfGroup) discolorData->discolorElementOfGroup = std::make_shared<GeneratorGroup>();
    GeneratorGroup& group = *discolorData->discolorElementOfGroup;
    group.Init();
    ISlotContent::Repaint(this, group.GenerateItemColor());
}

engine::Routine DiscolorElementReaction::React() { return Recolour(); }

// Free of the reaction object: a copyable object would be taken for the routine's first value.
engine::Routine DiscolorElementReaction::Recolour() {
    for (DiscolorElement* element : ILiveContent::GetAll<DiscolorElement>()) {
        Slot* cell = element->slot.Get();
        // An element covered by other content or off the active board keeps both its colour and
        // its flag.
        if (!cell || !cell->isActiveSlot || cell->GetCurrentContent() != element) continue;
        element->alreadyDiscolor = false;
        element->ElementDiscolor();
    }
    Slot::dirty = true;
    co_return;
}

}  // namespace Vexmor::GameCore
