/*
 * Implements three layered chips that lose layers to matches beside them. LayeredChip handles the
 * shared part: the event subscription, the layer count and the layer objects. A prepare-to-destroy
 * event reaches OnContentDestroyed, which hits the chip's own slot and raises a flag that blocks
 * further hits. The matching reaction lowers that flag again; without it the chip could be hit
 * only once. OnChangeLayer shows the new state, and Destroying calls it with 0. The level-file
 * checks at the end reject layers and egg colours outside the allowed range.
 */
#include "pieces/EggBulbWatermelon.h"

#include <cctype>
#include <any>
#include <exception>
#include <string>

#include "board/BoardSession.h"
#include "board/EffectManager.h"
#include "board/LevelDesign.h"
#include "board/LevelDesignParser.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "board/SlotContent.h"
#include "board/Utils.h"
#include "engine/Cast.h"
#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "engine/SpriteRenderer.h"
#include "pieces/PieceProtocol.h"
#include "tables/Table.h"

namespace Vexmor::GameCore {

namespace {

engine::Delegate<void(ISlotContent*)> Listener(LayeredChip* piece) {
    // OnContentDestroyed is virtual, so this one binding reaches the handler of each derived chip.
    // OnKill builds an equal delegate to unsubscribe.
    return {piece, &LayeredChip::OnContentDestroyed};
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast to unsigned char first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

engine::Node* CellNode(const ISlotContent* piece) {
    const Slot* own = piece->slot.Get();
    return own ? own->GetNode() : nullptr;
}

}  // namespace

std::string LayerProblem(const ::SlotContent& record, const char* piece, int most) {
    const LevelParameter* p = FindParameter(record.parameters, "layer");
    // A record without "layer" passes, while LayerOf reads the same record as 0. With most = 3, a
    // layer of 3 passes and 4 gives the message.
    if (!p) return {};
    const int n = p->Int();
    if (n >= 1 && n <= most) return {};
    return std::string(piece) + " \"layer\" is " + std::to_string(n) + ": it has 1 to " + std::to_string(most) + " layers";
}

// ---- LayeredChip

void LayeredChip::Initialize() {
    IChip::Initialize();
    // Where the template has this inner node, it replaces the icon node that the base class works
    // with; otherwise the base class's choice stands.
    if (engine::Node* real = GetNode()->Find("Icon/RealIcon")) {
        _iconTransform = real;
        IconRenderer = real;
    }
    FindLayerObjects(GetNode());
    Project::onSlotContentPrepareToDestroy.AddListener(Listener(this));
}

void LayeredChip::OnKill() {
    Project::onSlotContentPrepareToDestroy.RemoveListener(Listener(this));
    IChip::OnKill();
}

void LayeredChip::Reset() {
    IChip::Reset();
    _layer = 0;
    ShowTemplateLook();
}

void LayeredChip::ShowLayers(int layer) { PieceProtocol::ShowLayer(layerObjects, layer); }

int LayeredChip::LayerOf(const ::SlotContent& record) {
    const LevelParameter* p = FindParameter(record.parameters, "layer");
    return p ? p->Int() : 0;
}

// ---- Egg

void Egg::Initialize() {
    LayeredChip::Initialize();
    engine::Node* sprite = GetNode()->Find(kColourSprite);
    colourSprite_ = sprite ? sprite->GetComponent<engine::SpriteRenderer>() : nullptr;
    // Saved only the first time. A later Initialize could find a colour sprite on the renderer and
    // would store that as the template's look.
    if (engine::SpriteRenderer* renderer = colourSprite_.Get(); renderer && templateSprite_.empty())
        templateSprite_ = renderer->sprite;
}

void Egg::Reset() {
    LayeredChip::Reset();
    eggColor = ItemColor::Unknown;
    alreadySub = false;
    if (engine::SpriteRenderer* renderer = colourSprite_.Get(); renderer && !templateSprite_.empty())
        renderer->sprite = templateSprite_;
}

void Egg::OnChangeLayer(int layer) {
    ShowLayers(layer);
    // An egg that gets to its last layer without a colour draws one from the session's colours.
    // After a match it already has the neighbour's colour, so the draw is skipped.
    if (layer == 1 && eggColor == ItemColor::Unknown) {
        const std::vector<ItemColor> colours =
            BoardSession::current ? BoardSession::current->maskColors() : std::vector<ItemColor>{};
        if (!colours.empty()) eggColor = Utils::GetRandom(colours);
    }
    // Still no colour, as with two layers or no session: there are no cues to play and no sprite
    // to choose.
    if (eggColor == ItemColor::Unknown) return;
    if (layer == 1) PieceProtocol::PlayCue(kCrackCue, kCrackTime, GetNode());
    if (layer == 0)
        PieceProtocol::PlayCue(kHatchCue, kHatchTime, CellNode(this), true, true, Lower(ItemColorUtils::Name(eggColor)));
    const int index = static_cast<int>(eggColor);
    // The colour's enum value is the index into colorList, so the list must follow the enum's
    // order. A colour without an entry keeps the current sprite.
    if (index >= 0 && index < static_cast<int>(colorList.size()))
        if (engine::SpriteRenderer* renderer = colourSprite_.Get()) renderer->sprite = colorList[static_cast<size_t>(index)];
}

engine::Routine Egg::Destroying() {
    try {
        OnChangeLayer(0);
    } catch (const std::exception& e) {
        PieceProtocol::LogDestroyingError(e);
    }
    co_return;
}

void Egg::OnSetupByContentInfo(Slot*, const ::SlotContent& record) {
    _layer = LayerOf(record);
    // Only a one-layer egg takes the record's colour. A two-layer egg gets its colour from the
    // match that cracks it, and a missing colour is drawn in OnChangeLayer.
    if (_layer == 2) eggColor = ItemColor::Unknown;
    if (_layer == 1) {
        const LevelParameter* colour = FindParameter(record.parameters, "color");
        eggColor = colour ? colour->ItemColor : ItemColor::Unknown;
    }
    OnChangeLayer(_layer);
    ShowLayers(_layer);
}

void Egg::OnSetup(Slot*) {
    _layer = kMaxLayers;
    eggColor = ItemColor::Unknown;
}

void Egg::OnContentDestroyed(ISlotContent* content) {
    const Slot* own = slot.Get();
    if (!own || own->cage()) return;
    if (!PieceProtocol::IsMatchedNeighbour(own, content) || alreadySub) return;
    const IColored* coloured = content->colored();
    if (eggColor == ItemColor::Unknown) {
        if (coloured) {
            // The colour must be set before the hit: once the hit brings the egg to layer 1,
            // OnChangeLayer would draw a random colour for an egg that has none.
            eggColor = coloured->color();
            slot->HitAndScore(HitReason::Unknown, nullptr);
        }
    } else if (coloured && coloured->color() == eggColor) {
        slot->HitAndScore(HitReason::Unknown, nullptr);
    }
    alreadySub = true;
}

// ---- Bulb

void Bulb::Reset() {
    LayeredChip::Reset();
    alreadySublayer = false;
}

void Bulb::OnChangeLayer(int layer) {
    // Played on reaching the last layer only; the final break has its own cue in Destroying.
    if (layer == 1) PieceProtocol::PlayCueSound(kLastLayerCue);
    ShowLayers(layer);
}

engine::Routine Bulb::Destroying() {
    try {
        OnChangeLayer(0);
        PieceProtocol::PlayCue(kBreakCue, kBreakTime, CellNode(this));
    } catch (const std::exception& e) {
        PieceProtocol::LogDestroyingError(e);
    }
    co_return;
}

void Bulb::OnSetupByContentInfo(Slot*, const ::SlotContent& record) {
    _layer = LayerOf(record);
    ShowLayers(_layer);
}

void Bulb::OnContentDestroyed(ISlotContent* content) {
    // Unlike the egg, neither the neighbour's colour nor a cage is looked at here, so whatever
    // passes as a matched neighbour costs a layer.
    if (alreadySublayer || !PieceProtocol::IsMatchedNeighbour(slot.Get(), content)) return;
    slot->HitAndScore(HitReason::Unknown, nullptr);
    alreadySublayer = true;
}

// ---- Watermelon

void Watermelon::Reset() {
    LayeredChip::Reset();
    alreadySubOneLayer = false;
}

void Watermelon::OnChangeLayer(int layer) { ShowLayers(layer); }

engine::Routine Watermelon::Destroying() {
    try {
        OnChangeLayer(0);
    } catch (const std::exception& e) {
        PieceProtocol::LogDestroyingError(e);
    }
    co_return;
}

void Watermelon::OnSetupByContentInfo(Slot*, const ::SlotContent& record) {
    _layer = LayerOf(record);
    ShowLayers(_layer);
}

void Watermelon::OnContentDestroyed(ISlotContent* content) {
    if (alreadySubOneLayer || !PieceProtocol::IsMatchedNeighbour(slot.Get(), content)) return;
    slot->HitAndScore(HitReason::Unknown, nullptr);
    alreadySubOneLayer = true;
}

// ---- Reactions

// The reactions' routines are free functions: a coroutine member of a copyable class would hand the
// object to the routine's promise.
namespace {

engine::Routine ClearEggs() {
    std::vector<Egg*> eggs;
    for (const auto& [at, cell] : Slot::allActive)
        if (auto* egg = engine::As<Egg>(cell->GetCurrentContent())) eggs.push_back(egg);
    // With no egg on top of an active cell, the routine ends without asking for gravity; the other
    // two reactions ask for it even when they find no chip.
    if (eggs.empty()) co_return;
    for (Egg* egg : eggs) egg->alreadySub = false;
    co_yield std::any(ReactionResult::Gravity);
}

engine::Routine ClearBulbs() {
    // This goes through all live bulbs, not just those on top of active cells as with the eggs.
    for (Bulb* bulb : ILiveContent::GetAll<Bulb>()) bulb->alreadySublayer = false;
    co_yield std::any(ReactionResult::Gravity);
}

engine::Routine ClearWatermelons() {
    for (Watermelon* melon : ILiveContent::GetAll<Watermelon>()) melon->alreadySubOneLayer = false;
    co_yield std::any(ReactionResult::Gravity);
}

}  // namespace

engine::Routine EggReaction::React() { return ClearEggs(); }
engine::Routine BulbReaction::React() { return ClearBulbs(); }
engine::Routine WatermelonReaction::React() { return ClearWatermelons(); }

void InstallEggBulbWatermelonChecks() {
    LevelDesignParser::SetContentCheck("Egg", [](const ::SlotContent& record, const LevelDesign& design) {
        // The layer is tested first, and its problem is the one reported when the colour is wrong
        // too.
        if (std::string problem = LayerProblem(record, "Egg", Egg::kMaxLayers); !problem.empty()) return problem;
        const LevelParameter* colour = FindParameter(record.parameters, "color");
        const LevelParameter* layer = FindParameter(record.parameters, "layer");
        // The colour counts only for a one-layer egg, the one case in which setup reads it.
        // Unknown is accepted because OnChangeLayer then draws a colour.
        if (!colour || !layer || layer->Int() != 1 || colour->ItemColor == ItemColor::Unknown) return std::string();
        const int c = static_cast<int>(colour->ItemColor);
        // With a colorCount of 4, the enum values 0 to 3 pass and 4 is reported.
        if (c >= 0 && c < design.colorCount) return std::string();
        return "Egg \"color\" is " + std::string(ItemColorUtils::Name(colour->ItemColor)) + ": not one of the level's " +
               std::to_string(design.colorCount) + " colours";
    });
    LevelDesignParser::SetContentCheck("Bulb", [](const ::SlotContent& record, const LevelDesign&) {
        return LayerProblem(record, "Bulb", Bulb::kMaxLayers);
    });
    LevelDesignParser::SetContentCheck("Watermelon", [](const ::SlotContent& record, const LevelDesign&) {
        return LayerProblem(record, "Watermelon", Watermelon::kMaxLayers);
    });
}

void RegisterEggBulbWatermelon() {
    using engine::field;
    // The names given here are the keys for the type and its fields, so renaming one means
    // changing the template data that uses it.
    engine::ComponentRegistry::Register<Egg>("Egg", LayerObjectsField<Egg>(),
                                             field("colorList", &Egg::colorList));
    engine::ComponentRegistry::Register<Bulb>("Bulb", LayerObjectsField<Bulb>());
    engine::ComponentRegistry::Register<Watermelon>("Watermelon", LayerObjectsField<Watermelon>());
}

}  // namespace Vexmor::GameCore
