/*
 * Runs the covers of a cell or its chip: ice, glass, a bubble and a teleport. The ice and the
 * bubble listen to Project::onSlotContentPrepareToDestroy and judge by the content's cell and hit
 * reason whether it concerns them, so both must take the listener off when they go. The glass gets
 * its layer changes through its base classes, and the teleport looks at its cell on each update.
 * Ice, glass and teleport read their level record in OnSetupByContentInfo, which relies on what
 * Initialize found. A bad layer is clamped there, and a teleport without a target cell is removed.
 */
#include "pieces/SlotCovers.h"

#include <algorithm>
#include <exception>

#include "board/EffectManager.h"
#include "board/IChip.h"
#include "board/LevelDesign.h"
#include "board/LevelDesignParser.h"
#include "board/LevelParameter.h"
#include "board/Project.h"
#include "board/SimpleChip.h"
#include "board/Slot.h"
#include "board/SlotContent.h"
#include "board/SlotSettings.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "level/LevelRule.h"
#include "level/SessionInfo.h"
#include "pieces/PieceProtocol.h"

namespace Vexmor::GameCore {

namespace {

using Listener = engine::Delegate<void(ISlotContent*)>;

// An empty path, an absent child and a child without a sprite renderer all give null, so callers
// test the result before drawing.
engine::SpriteRenderer* RendererAt(engine::Node* root, const std::string& path) {
    engine::Node* node = path.empty() ? nullptr : root->Find(path);
    return node ? node->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// An empty string means the record is fine. An absent "layer" counts as 0 and is reported like any
// other number out of range: with most at 3, both 0 and 4 fail.
std::string LayerRangeProblem(const ::SlotContent& record, const char* piece, int most) {
    const LevelParameter* p = FindParameter(record.parameters, "layer");
    const int n = p ? p->Int() : 0;
    if (n >= 1 && n <= most) return {};
    return std::string(piece) + " \"layer\" is " + std::to_string(n) + ": it has 1 to " + std::to_string(most) + " layers";
}

}  // namespace

// ---- Ice bubble

void IceBubble::Initialize() {
    IChipModifier::Initialize();
    FindLayerObjects(GetNode());
    Project::onSlotContentPrepareToDestroy.AddListener(Listener(this, &IceBubble::OnChipDestroyed));
    // Remembers that the listener is on, so Release can run from the melting and again from OnKill
    // without removing it twice.
    listening_ = true;
}

void IceBubble::OnKill() {
    Release();
    IChipModifier::OnKill();
}

// The listener stays as it is here: Initialize adds it and Release removes it.
void IceBubble::Reset() {
    IChipModifier::Reset();
    _layer = 0;
    melted_ = false;
    slotContent = nullptr;
    PieceProtocol::ShowLayer(layerObjects, 0);
}

void IceBubble::Release() {
    if (listening_) Project::onSlotContentPrepareToDestroy.RemoveListener(Listener(this, &IceBubble::OnChipDestroyed));
    listening_ = false;
    // The chip's link is cleared only while it still points at this ice, so a modifier put on the
    // chip since then is kept.
    if (ISlotContent* chip = slotContent.Get(); chip && chip->chipModifier() == this) chip->setChipModifier(nullptr);
    slotContent = nullptr;
}

// Links both ways, chip to ice and ice to chip, which Release undoes. As a child of the chip's
// node the ice moves with it. The layer count is not touched here and has to come from the setup.
void IceBubble::Cover(IChip* chip) {
    if (!chip) return;
    engine::Node* node = GetNode();
    node->SetParent(chip->GetNode(), false);
    node->SetLocalPosition(engine::Vec3::Zero());
    node->SetLocalScale(engine::Vec3::One());
    chip->setChipModifier(this);
    slotContent = chip;
}

void IceBubble::OnSetupByContentInfo(Slot* cell, const ::SlotContent& record) {
    // The ice takes the cell's chip as its own only if that chip already names it as modifier, so
    // the link on the chip must be made before this call.
    if (IChip* chip = cell ? cell->chip() : nullptr; chip && chip->chipModifier() == this) slotContent = chip;
    const LevelParameter* p = FindParameter(record.parameters, "layer");
    _layer = p ? p->Int() : 0;
    // The limit is kMaxLayers because the ice's GetLayerCount gives the layers left. A record
    // without "layer" reads as 0 and becomes 1; a 5 becomes 3.
    if (_layer < 1 || _layer > kMaxLayers) {
        const int clamped = std::clamp(_layer, 1, kMaxLayers);
        engine::Log::Error("IceBubble in cell " + (cell ? cell->position.ToString() : std::string("?")) + ": \"layer\" " +
                           std::to_string(_layer) + " is outside 1 to " + std::to_string(kMaxLayers) +
                           "; it takes " + std::to_string(clamped));
        _layer = clamped;
    }
    PieceProtocol::ShowLayer(layerObjects, _layer);
}

void IceBubble::OnSetup(Slot*) { PieceProtocol::ShowLayer(layerObjects, _layer); }

// Called for content anywhere on the board. Each matched chip beside the ice takes one layer with
// no limit per move: two such chips leave a three-layer ice with one. Once melted_ is set, further
// events are ignored while the animation plays.
void IceBubble::OnChipDestroyed(ISlotContent* content) {
    if (!content || melted_) return;
    ISlotContent* covered = slotContent.Get();
    // The covered chip goes (a bomb or booster hit on its cell): the ice ends with it.
    if (content == covered) {
        Release();
        Kill();
        return;
    }
    if (!covered || content->hitReason != HitReason::Matching || content->bomb()) return;
    // Blocks can raise this event too, as the soda crates do for a bottle, so anything that is not
    // a chip is passed over.
    if (!dynamic_cast<IChip*>(content)) return;
    const Slot* own = covered->slot.Get();
    const Slot* other = content->slot.Get();
    if (!own || !other || own->position.FourSideDistanceTo(other->position) > 1) return;
    _layer -= 1;
    OnChangeLayer(_layer);
}

void IceBubble::OnChangeLayer(int layer) {
    if (animator) animator->Play("LayerDown");
    // The effect hangs on the ice's parent, not on the ice, so it does not depend on the ice's
    // object staying there.
    if (engine::Node* effect = EffectManager::ShowFightOnceEffect(kEffectName, kEffectTime, true, -1, true)) {
        if (engine::Node* parent = GetNode()->Parent()) {
            effect->SetParent(parent, false);
            effect->SetLocalPosition(engine::Vec3::Zero());
            effect->SetLocalScale(engine::Vec3::One());
        }
    }
    PieceProtocol::PlayCueSound(kMeltCue);
    PieceProtocol::ShowLayer(layerObjects, layer);
    if (layer > 0) return;
    // The chip is let go before the animation starts, so it no longer has this modifier while the
    // ice is still seen melting.
    melted_ = true;
    Release();
    StartRoutine(MeltAndLeave());
}

engine::Routine IceBubble::Destroying() {
    if (sound) sound->Play(std::string("Destroying"));
    if (animator) co_yield animator->PlayAndWait("Destroying");
}

// Off the chip once melted, so the chip's object never carries it back from the pool.
engine::Routine IceBubble::MeltAndLeave() {
    co_yield Destroying();
    Kill();
}

// ---- Glass

void Glass::Initialize() {
    ISlotModifier::Initialize();
    renderer = RendererAt(GetNode(), rendererPath);
    glass = RendererAt(GetNode(), glassPath);
    // Noted only while empty: on a later Initialize the renderer may show a layer's sprite, which
    // must not replace the template's. Reset puts the noted sprites back.
    if (templateSprite_.empty() && renderer) templateSprite_ = renderer->sprite;
    if (templateGlass_.empty() && glass) templateGlass_ = glass->sprite;
}

void Glass::Reset() {
    ISlotModifier::Reset();
    _layer = 0;
    if (engine::SpriteRenderer* r = renderer.Get()) r->sprite = templateSprite_;
    if (engine::SpriteRenderer* g = glass.Get()) g->sprite = templateGlass_;
}

// Layer 1 shows entry 0 and layer 3 entry 2. A layer below 1 returns before its wrapped index is
// used, so the last look stays; a list too short for the layer leaves its renderer unchanged.
void Glass::ShowLayer(int layer) {
    const auto i = static_cast<size_t>(layer - 1);
    if (layer < 1) return;
    if (engine::SpriteRenderer* r = renderer.Get(); r && i < sprites.size()) r->sprite = sprites[i];
    if (engine::SpriteRenderer* g = glass.Get(); g && i < glasses.size()) g->sprite = glasses[i];
}

void Glass::OnSetupByContentInfo(Slot* cell, const ::SlotContent& record) {
    const LevelParameter* p = FindParameter(record.parameters, glass_layer_parameter);
    _layer = p ? p->Int() : 0;
    // An absent "layer" reads as 0 and is clamped to 1, and a 7 to 3, so the glass starts with a
    // layer it can lose.
    if (_layer < 1 || _layer > GetLayerCount()) {
        const int clamped = std::clamp(_layer, 1, GetLayerCount());
        engine::Log::Error("Glass in cell " + (cell ? cell->position.ToString() : std::string("?")) + ": \"layer\" " +
                           std::to_string(_layer) + " is outside 1 to " + std::to_string(GetLayerCount()) +
                           "; it takes " + std::to_string(clamped));
        _layer = clamped;
    }
    ShowLayer(_layer);
}

void Glass::OnChangeLayer(int layer) {
    if (animator) animator->Play("LayerDown");
    if (sound) sound->Play(std::string("LayerDown"));
    ShowLayer(layer);
}

engine::Routine Glass::Destroying() {
    if (sound) sound->Play(std::string("Destroying"));
    if (animator) co_yield animator->PlayAndWait("Destroying");
}

// ---- Bubble

void Bubble::Initialize() {
    ISlotModifier::Initialize();
    Project::onSlotContentPrepareToDestroy.AddListener(Listener(this, &Bubble::OnChipDestroyed));
}

void Bubble::OnKill() {
    Project::onSlotContentPrepareToDestroy.RemoveListener(Listener(this, &Bubble::OnChipDestroyed));
    ISlotModifier::OnKill();
}

void Bubble::Reset() {
    ISlotModifier::Reset();
    // Destroying shrinks the node to nothing, so a reused bubble needs its full size back.
    if (engine::Node* node = GetNode()) node->SetLocalScale(engine::Vec3::One());
}

void Bubble::OnChipDestroyed(ISlotContent* content) {
    // A bubble already popping is not hit again, its own destruction does not count, and a chip
    // that is merely replaced leaves the cover on.
    if (!content || destroying() || content == this || content->hitReason == HitReason::Replace) return;
    if (!dynamic_cast<SimpleChip*>(content) && !content->bomb()) return;
    const Slot* own = slot.Get();
    const Slot* other = content->slot.Get();
    if (!own || !other || other->position != own->position) return;
    // Names the base method because the bubble's own Hit returns 0 for every hit; a plain call
    // would never pop it.
    ISlotContent::Hit(content->hitReason, nullptr, false);
}

engine::Routine Bubble::Destroying() {
    try {
        // The bubble vanishes at once and the cue plays on the cell's node instead, since a child
        // of the shrunken bubble would be invisible. A failure here is logged and the routine
        // still runs to its end.
        GetNode()->SetLocalScale(engine::Vec3::Zero());
        Slot* own = slot.Get();
        PieceProtocol::PlayCue(kPopCue, kPopTime, own ? own->GetNode() : nullptr);
    } catch (const std::exception& e) {
        PieceProtocol::LogDestroyingError(e);
    }
    if (animator) co_yield animator->PlayAndWait("Destroying");
}

// ---- Teleport

void Teleport::Initialize() {
    ISlotModifier::Initialize();
    enter = enterPath.empty() ? nullptr : GetNode()->Find(enterPath);
    // Looked up below the teleport's own node, so a mark that SetTarget moved away must have come
    // home through Reset before Initialize runs again.
    exit = exitPath.empty() ? nullptr : GetNode()->Find(exitPath);
    if (engine::Node* mark = exit.Get()) exitHome_ = mark->Parent();
}

void Teleport::Reset() {
    ISlotModifier::Reset();
    target = nullptr;
    target_postion = int2();
    // Far enough in the past that the first look is not held back by the delay, even at time 0.
    lastTime = -10;
    // The exit mark comes home from the target cell.
    if (engine::Node* mark = exit.Get(); mark && exitHome_) {
        mark->SetParent(exitHome_.Get(), false);
        mark->SetLocalPosition(engine::Vec3::Zero());
    }
}

// The cell is looked up before anything changes, so a failed call keeps the former target and
// leaves the exit mark where it was.
bool Teleport::SetTarget(const int2& at) {
    Slot* cell = Slot::HasSlot(at);
    if (!cell) return false;
    target_postion = at;
    target = cell;
    if (engine::Node* mark = exit.Get()) {
        mark->SetParent(cell->GetNode(), false);
        mark->SetLocalPosition(engine::Vec3::Zero());
    }
    return true;
}

void Teleport::OnSetupByContentInfo(Slot* cell, const ::SlotContent& record) {
    const LevelParameter* p = FindParameter(record.parameters, "target");
    // The target must already exist as a live cell when this runs.
    if (p && SetTarget(p->Coordinate)) return;
    engine::Log::Error("Teleport in cell " + (cell ? cell->position.ToString() : std::string("?")) +
                       ": no target cell; it is removed");
    if (cell) cell->DetachContent(this);
    Kill();
}

void Teleport::OnUpdate() {
    SessionInfo* session = SessionInfo::current();
    if (!session || !session->isPlaying() || !session->rule || session->rule->GetMode() != PlayingMode::Gravity) return;
    Slot* own = slot.Get();
    Slot* to = target.Get();
    if (!own || !to) return;
    IChip* chip = own->chip();
    // The jump needs an empty target and no block on either cell, not even one that could contain
    // a chip.
    if (!chip || to->chip() || own->block() || to->block()) return;
    const auto now = static_cast<float>(engine::Time::TimeSinceStart());
    if (now < lastTime + delay) return;
    // The time is noted before the distance test, so a chip still on its way also uses up this
    // look: after one at 2.00 s the next comes at 2.15 s or later.
    lastTime = now;
    const float offset = Project::main() ? Project::main()->slot_offset : 0.96f;
    const engine::Vec3 d = chip->GetNode()->Position() - own->GetNode()->Position();
    // Compares squares to avoid a root. With an offset of 0.96 the limit is 0.9216 / 6 = 0.1536, a
    // distance of about 0.39, so a falling chip must be close to its cell's middle.
    if (d.x * d.x + d.y * d.y + d.z * d.z <= offset * offset / 6) TeleportChip(chip, to);
}

// Tests the chip and target itself, since it can be called without OnUpdate. Unlike there, a block
// that can contain a chip is accepted at the target.
void Teleport::TeleportChip(IChip* chip, Slot* to) {
    if (!chip || !to || !chip->slot.Get() || chip->destroying() || to->chip()) return;
    if (IBlock* b = to->block(); b && !b->CanItContainChip()) return;
    to->setChip(chip);
    chip->GetNode()->SetPosition(to->GetNode()->Position());
}

// ---- Level files and templates

void InstallSlotCoverChecks() {
    LevelDesignParser::SetContentCheck("IceBubble", [](const ::SlotContent& record, const LevelDesign&) {
        return LayerRangeProblem(record, "IceBubble", IceBubble::kMaxLayers);
    });
    LevelDesignParser::SetContentCheck("Glass", [](const ::SlotContent& record, const LevelDesign&) {
        return LayerRangeProblem(record, "Glass", Glass::kLayerCount);
    });
    LevelDesignParser::SetContentCheck("Teleport", [](const ::SlotContent& record, const LevelDesign& design) {
        const LevelParameter* p = FindParameter(record.parameters, "target");
        if (!p) return std::string("Teleport has no \"target\"");
        // Compares with the cells of the level design, since the check gets a design and not a
        // running board.
        for (const auto& cell : design.slots)
            if (cell && cell->position == p->Coordinate) return std::string();
        return "Teleport \"target\" " + p->Coordinate.ToString() + " is not a cell of the level";
    });
}

void RegisterSlotCovers() {
    using engine::field;
    engine::ComponentRegistry::Register<IceBubble>("IceBubble", LayerObjectsField<IceBubble>());
    // The "renderer" and "glass" fields fill the path strings; Initialize turns those into the
    // renderer references.
    engine::ComponentRegistry::Register<Glass>("Glass", field("sprites", &Glass::sprites), field("glasses", &Glass::glasses),
                                               field("renderer", &Glass::rendererPath), field("glass", &Glass::glassPath));
    engine::ComponentRegistry::Register<Bubble>("Bubble");
    engine::ComponentRegistry::Register<Teleport>("Teleport", field("enter", &Teleport::enterPath),
                                                  field("exit", &Teleport::exitPath));
}

}  // namespace Vexmor::GameCore
