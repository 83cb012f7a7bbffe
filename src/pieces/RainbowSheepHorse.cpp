/*
 * Implements a 2 x 2 blocker worn down by boosters and explosions, and a colourless chip. Each
 * sheep remembers in privBombs which sources have hit it, so Hit can turn away repeats until
 * RainbowSheepReaction empties the list after the move. Layer changes and destruction both go
 * through OnChangeLayer, which keeps sound, effect and layer objects together. A check on the
 * level file makes sure that the other three cells of the square exist and are empty.
 */
#include "pieces/RainbowSheepHorse.h"

#include <algorithm>
#include <any>
#include <exception>

#include "board/LevelDesign.h"
#include "board/LevelDesignParser.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "board/SlotContent.h"
#include "board/SlotSettings.h"
#include "engine/Cast.h"
#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "pieces/PieceProtocol.h"

namespace Vexmor::GameCore {

// ---- Sheep

void RainbowSheep::Initialize() {
    IBlock::Initialize();
    size = _size;
    FindLayerObjects(GetNode());
}

// Clears the remembered sources too; an object used again would otherwise ignore a source it had
// met before.
void RainbowSheep::Reset() {
    IBlock::Reset();
    _layer = kLayers;
    privBombs.clear();
    ShowTemplateLook();
}

int RainbowSheep::Hit(HitReason reason, ILiveContent* from, bool ancestor) {
    // Matches beside it bring no source; one source reaching several of its cells counts once.
    if (reason != HitReason::Booster && reason != HitReason::BombExplosion) return 0;
    // A hit without a source cannot be told from a repeat, so it takes no layer.
    if (!from) return 0;
    if (std::any_of(privBombs.begin(), privBombs.end(), [from](const auto& seen) { return seen.Get() == from; }))
        return 0;
    // Recorded before the base class handles the hit. If one bomb reaches two of the four cells,
    // the first call stores it and goes on, and the second finds it and returns 0.
    privBombs.emplace_back(from);
    return IBlock::Hit(reason, nullptr, ancestor);
}

// Receives the number of layers left. The effect is shown at each change with its own sound
// switched off; the sounds are chosen separately above it, one for 0 layers and one for 1.
void RainbowSheep::OnChangeLayer(int layer) {
    if (layer == 0) PieceProtocol::PlayCueSound(kBreakCue);
    if (layer == 1) PieceProtocol::PlayCueSound(kLayerCue);
    PieceProtocol::ShowLayer(layerObjects, layer);
    Slot* own = slot.Get();
    PieceProtocol::PlayCue(kLayerCue, kCueTime, own ? own->GetNode() : nullptr, false, true);
}

engine::Routine RainbowSheep::Destroying() {
    try {
        // Layer 0 plays the break sound and hides all layer objects. An exception is logged here,
        // so a failed cue does not stop the destruction.
        OnChangeLayer(0);
    } catch (const std::exception& e) {
        PieceProtocol::LogDestroyingError(e);
    }
    co_return;
}

void RainbowSheep::OnSetupByContentInfo(Slot* target, const ::SlotContent&) { OnSetup(target); }

void RainbowSheep::OnSetup(Slot* target) {
    _layer = kLayers;
    if (!target) return;
    const float offset = Project::main() ? Project::main()->slot_offset : 0.77f;
    engine::Node* node = GetNode();
    node->SetParent(target->GetNode(), false);
    // Moves the piece half a slot right and half a slot down from its top-left cell, to the middle
    // of the square. With the fallback spacing of 0.77 that is (0.385, -0.385).
    node->SetLocalPosition(engine::Vec3(offset * 0.5f, -offset * 0.5f, 0));
    node->SetLocalScale(engine::Vec3::One());
    slot = target;
    target->AttachContent(this);
    PieceProtocol::ShowLayer(layerObjects, _layer);
}

namespace {
// A free routine: a coroutine member of a copyable class would hand the object to the promise.
engine::Routine ForgetSources() {
    std::vector<RainbowSheep*> sheep;
    for (const auto& [at, cell] : Slot::allActive)
        if (auto* one = cell ? engine::As<RainbowSheep>(cell->GetCurrentContent()) : nullptr) sheep.push_back(one);
    // Without a sheep on the board the routine ends before the yield, so it asks for no gravity
    // step.
    if (sheep.empty()) co_return;
    for (RainbowSheep* one : sheep) one->privBombs.clear();
    co_yield std::any(ReactionResult::Gravity);
}
}  // namespace

engine::Routine RainbowSheepReaction::React() { return ForgetSources(); }

// ---- Horse

void RainbowHorseChip::Initialize() {
    IChip::Initialize();
    // Points the icon references at the nested child; a template without that child keeps what the
    // base class set.
    if (engine::Node* real = GetNode()->Find("Icon/RealIcon")) {
        _iconTransform = real;
        IconRenderer = real;
    }
}

// Starts the clip and the cue and ends without a yield, so this routine does not wait for either
// to finish.
engine::Routine RainbowHorseChip::Destroying() {
    try {
        if (animator) animator->Play("LayerDown");
        Slot* own = slot.Get();
        PieceProtocol::PlayCue(kBreakCue, kCueTime, own ? own->GetNode() : nullptr);
    } catch (const std::exception& e) {
        PieceProtocol::LogDestroyingError(e);
    }
    co_return;
}

// ---- Level file

void InstallRainbowSheepChecks() {
    LevelDesignParser::SetContentCheck("RainbowSheep", [](const ::SlotContent& record, const LevelDesign& design) {
        const SlotSettings* owner = nullptr;
        // The record does not know its cell, so the owner is found by comparing addresses, not
        // names. A record that lies in no cell is not tested further.
        for (const auto& cell : design.slots)
            if (cell && std::any_of(cell->content.begin(), cell->content.end(),
                                    [&](const auto& c) { return c.get() == &record; }))
                owner = cell.get();
        if (!owner) return std::string();
        const int2 at = owner->position;
        // y grows upwards, so "down" is y - 1. A sheep at (2, 5) needs (3, 5), (2, 4) and (3, 4);
        // the first of these that is absent or filled gives the message.
        for (const int2& part : {int2(at.x + 1, at.y), int2(at.x, at.y - 1), int2(at.x + 1, at.y - 1)}) {
            auto cell = std::find_if(design.slots.begin(), design.slots.end(),
                                     [&](const auto& s) { return s && s->position == part; });
            if (cell == design.slots.end())
                return "RainbowSheep covers the 2 x 2 square down and right of its cell, but " + part.ToString() +
                       " is not a cell of the board";
            if (!(*cell)->content.empty())
                return "RainbowSheep covers " + part.ToString() + ", which must be empty but holds " +
                       (*cell)->content.front()->name;
        }
        return std::string();
    });
}

void RegisterRainbowSheepHorse() {
    using engine::field;
    engine::ComponentRegistry::Register<RainbowSheep>("RainbowSheep",
                                                      LayerObjectsField<RainbowSheep>());
    engine::ComponentRegistry::Register<RainbowHorseChip>("RainbowHorseChip");
}

}  // namespace Vexmor::GameCore
