/*
 * Fires the colour bomb, alone or mixed with another chip. Mixing settles the colour, collects the
 * target cells, and copies what it needs into a Firing before it returns a routine, since the
 * mixed chips may be gone when that routine runs. The base class sends strike effects;
 * NodeGrayBomb draws lines from an anchor cell and occupies the cells meanwhile. With a bomb as
 * partner, EmitBomb first puts a bomb of that kind on the targets and a later pass hits them.
 * Destroying takes the same path without a partner.
 */
#include "pieces/NodeBomb.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "assets/Res.h"
#include "board/BoardSession.h"
#include "board/Content.h"
#include "board/EffectManager.h"
#include "board/FieldAssistant.h"
#include "board/LevelParameter.h"
#include "board/SimpleChip.h"
#include "board/Slot.h"
#include "board/SlotContent.h"
#include "board/Utils.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/Random.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"
#include "pieces/StrikeEffect.h"
#include "tables/TableEffectAndSound.h"
#include "ui/SoundPlay.h"

namespace Vexmor::GameCore {

namespace {

using NodeRef = engine::Ref<engine::Node>;

// A missing row or name gives an empty string, which is passed on as the effect's name.
std::string CueEffect(int row) {
    auto cue = Framework::Tables::TableEffectAndSound::Get(row);
    return cue && cue->effectName ? *cue->effectName : std::string();
}

void PlayCueSound(int row) {
    if (auto cue = Framework::Tables::TableEffectAndSound::Get(row)) SoundPlay::PlaySFX(cue->Sound_ID);
}

// The effect of a row, parented to the cell at local zero and unit scale.
engine::Node* ShowAt(int row, float time, bool autoRemove, int layer, Slot* cell, std::function<void()> onEnd = nullptr) {
    engine::Node* effect = EffectManager::ShowFightOnceEffect(CueEffect(row), time, autoRemove, layer, true, std::move(onEnd));
    if (effect && cell) {
        effect->SetParent(cell->GetNode(), false);
        effect->SetLocalPosition(engine::Vec3::Zero());
        effect->SetLocalScale(engine::Vec3::One());
    }
    return effect;
}

// Clears the reference too, so giving the same one back again does nothing.
void GiveBack(NodeRef& effect) {
    if (effect) Framework::Asset::Res::Recycle(effect.Get());
    effect = nullptr;
}

bool IsSixColour(ItemColor c) { return ItemColorUtils::IsPhysicalColor(c); }

std::string LowerName(ItemColor c) {
    std::string name(ItemColorUtils::Name(c));
    // Taking unsigned char keeps tolower defined for negative char values. The result names both a
    // child node and an overlay resource, so those names must be in lower case.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return name;
}

// Empty without a session, so callers test before drawing from it.
std::vector<ItemColor> SessionColours() {
    return BoardSession::current ? BoardSession::current->maskColors() : std::vector<ItemColor>{};
}

// What a firing needs of its chips, taken when it is asked for: in a mix the chips are off the board
// and gone before the routine runs.
struct Firing {
    ItemColor colour = ItemColor::Unknown;
    // The cell the effects hang on and the lines start from.
    engine::Ref<Slot> anchor;
    // The cells to strike, without the bomb's own cell and its partner's.
    std::vector<engine::Ref<Slot>> targets;
    // The cells of the mix, occupied by FireLines until its lines have landed.
    std::vector<engine::Ref<Slot>> combine;
    // The partner's element id when it is a bomb. Set, it means targets become bombs before they
    // are hit.
    std::optional<int> kind;
    // True for a SimpleChip partner; the lines then end without a spark.
    bool partnerPlain = false;
    engine::Ref<IChip> partner;
    engine::Ref<IChip> click;
};

// Cells that have gone are skipped. Each call with true needs a later one with false for the same
// list.
void Occupy(const std::vector<engine::Ref<Slot>>& cells, bool on) {
    for (const auto& cell : cells)
        if (cell) on ? Slot::occupy(cell.Get()) : Slot::release(cell.Get());
}

void DetachFromCell(const engine::Ref<IChip>& chip) {
    if (chip && chip->slot) chip->slot->DetachContent(chip.Get());
}

// Collected chips of the target cells, from the top row down and from the left when sorted.
std::vector<engine::Ref<IChip>> TargetChips(const std::vector<engine::Ref<Slot>>& targets, bool sorted) {
    std::vector<Slot*> cells;
    // Taken once, before the first hit, so chips that enter the cells afterwards are not in the
    // list.
    for (const auto& t : targets)
        if (t && t->chip()) cells.push_back(t.Get());
    if (sorted)
        std::stable_sort(cells.begin(), cells.end(), [](Slot* a, Slot* b) {
            // Larger y first, then smaller x: (2,5), (0,4), (3,4).
            return a->y() != b->y() ? a->y() > b->y() : a->x() < b->x();
        });
    std::vector<engine::Ref<IChip>> chips;
    for (Slot* cell : cells) chips.emplace_back(cell->chip());
    return chips;
}

// Asked right before each hit, because earlier hits and the waits between them may have removed
// the chip or started its destruction.
bool CanBeHit(const engine::Ref<IChip>& chip) {
    return chip && chip->IsRegistered() && !chip->destroying() && chip->slot;
}

// The Firing is taken by value so that it lives in the coroutine's frame; a reference would dangle
// once Mixing has returned.
engine::Routine FireLines(Firing f) {
    if (!f.anchor) co_return;
    Occupy(f.combine, true);
    NodeRef core = ShowAt(NodeGrayBomb::kColourRow, 1.0f, false, -1, f.anchor.Get());
    if (core) {
        if (engine::Node* colours = core->FindChild("Colors"))
            if (IsSixColour(f.colour))
                if (engine::Node* child = colours->FindChild(LowerName(f.colour))) child->SetActive(true);
    }
    Occupy(f.targets, true);
    co_yield engine::WaitSeconds{0.3f};

    // Shared with the tween callbacks, which run while this routine is suspended and add their hit
    // effects, so that all of them are given back together.
    auto lines = std::make_shared<std::vector<NodeRef>>();
    for (const auto& target : f.targets) {
        Slot* cell = target.Get();
        // Tested in each round, since the loop waits and cells may go in between.
        if (!cell || !f.anchor) continue;
        IChip* chip = cell->chip();
        if (!chip || chip->destroying()) continue;
        engine::Node* line = ShowAt(NodeGrayBomb::kLineRow, 1.0f, false, -1, f.anchor.Get());
        const engine::Vec3 from = f.anchor->GetNode()->Position();
        const engine::Vec3 to = cell->GetNode()->Position();
        const float dx = to.x - from.x, dy = to.y - from.y;
        if (line) {
            lines->emplace_back(line);
            // Starts with no length; the tween below stretches it along y.
            line->SetLocalScale({1, 0, 1});
            // With dx first, atan2 measures from straight up, clockwise: up gives 0 and right
            // gives 90 degrees. It is negated because z turns counterclockwise, and the parent's
            // rotation is taken off to leave a local angle.
            const float bearing = (dx == 0 && dy == 0) ? 0.0f : std::atan2(dx, dy) * 180.0f / 3.14159265f;
            const float parent = line->Parent() ? line->Parent()->WorldRotation() : 0.0f;
            line->SetLocalEulerAngles({0, 0, -bearing - parent});
        }
        PlayCueSound(NodeGrayBomb::kColourRow);
        engine::Ref<Slot> at(cell);
        const bool spark = !f.partnerPlain;
        auto reached = [at, lines, spark] {
            if (!at) return;
            if (auto* plain = dynamic_cast<SimpleChip*>(at->chip()); plain && plain->animator)
                plain->animator->Play("NodeGrayFlashing");
            if (engine::Node* hit = ShowAt(NodeGrayBomb::kTargetRow, 1.0f, false, FieldAssistant::kField2Layer, at.Get(), [] {}))
                lines->emplace_back(hit);
            if (spark) ShowAt(NodeGrayBomb::kSparkRow, 0.7f, true, -1, at.Get());
        };
        const float time = engine::Random::Range(0.1f, 0.3f);
        // The line is kLineLength long at scale 1, so a target at half that distance needs a y
        // scale of 0.5. Without a line an empty tween of the same time runs, so that reached is
        // still called.
        if (line)
            engine::TweenScale(*line, engine::Vec3{1, std::hypot(dx, dy) / NodeGrayBomb::kLineLength, 1}, time)
                .Target(line)
                .OnComplete(reached);
        else
            engine::Tween::Value<float>([] { return 0.0f; }, [](const float&) {}, 1.0f, time).OnComplete(reached);
        co_yield engine::WaitSeconds{0.07f};
        // In a bomb mix the target gets its bomb already here, 0.07 s after its line set out; the
        // hit follows in the last pass.
        if (f.kind && f.anchor) NodeBomb::EmitBomb(*f.kind, cell, f.colour, f.anchor->GetNode()->Position());
    }
    // Lines take at most 0.3 s, so the last one has landed well before this ends.
    co_yield engine::WaitSeconds{1.0f};

    // The mixed chips leave their cells before these are released.
    DetachFromCell(f.partner);
    DetachFromCell(f.click);
    Occupy(f.combine, false);
    // Bombs go off one by one below, so the effects are removed first; otherwise they stay until
    // the hits are over.
    if (f.kind) {
        for (auto& line : *lines) GiveBack(line);
        lines->clear();
        GiveBack(core);
    }
    ShowAt(NodeGrayBomb::kBurstRow, 1.0f, true, -1, f.anchor.Get());

    // Reads the cells afresh, so it finds the bombs placed above instead of the chips they
    // replaced. Bombs are hit in sorted order.
    for (const auto& chip : TargetChips(f.targets, f.kind.has_value())) {
        if (!CanBeHit(chip)) continue;
        // Goes through the chip's present cell, which need not be the one it was aimed at.
        chip->slot->HitAndScore(HitReason::Matching, nullptr);
        if (f.kind)
            co_yield engine::WaitSeconds{0.35f};
        else
            PlayCueSound(NodeGrayBomb::kSparkRow);
    }

    for (auto& line : *lines) GiveBack(line);
    lines->clear();
    GiveBack(core);
    Occupy(f.targets, false);
    co_yield engine::WaitSeconds{0.25f};
}

// The base firing: a strike effect flies to each target.
engine::Routine FireStrikes(Firing f, std::string effectName, engine::Vec3 origin, bool immediate) {
    // A firing set off by another bomb's explosion turns these waits to zero.
    auto wait = [immediate](float s) { return engine::WaitSeconds{immediate ? 0.0f : s}; };
    co_yield wait(0.3f);
    for (const auto& target : f.targets) {
        Slot* cell = target.Get();
        IChip* chip = cell ? cell->chip() : nullptr;
        if (!chip || chip->destroying()) continue;
        engine::Ref<Slot> at(cell);
        // Captures copies and Refs, because a flying effect may arrive when the loop has moved on.
        auto reach = [at, kind = f.kind, colour = f.colour, click = f.click, anchor = f.anchor] {
            if (!at) return;
            if (kind)
                NodeBomb::EmitBomb(*kind, at.Get(), colour, anchor ? anchor->GetNode()->Position() : at->GetNode()->Position());
            else
                at->HitAndScore(HitReason::Unknown, nullptr);
        };
        // With no name or no effect made, the strike lands at once through the direct call below.
        auto* effect = effectName.empty() ? nullptr
                                          : Content::Emit<NodeEffect>(effectName, Content::ContentType::CollectionEffect);
        if (effect) {
            effect->GetNode()->SetPosition(origin);
            if (IsSixColour(f.colour)) effect->Repaint(f.colour);
            effect->SetTarget(cell->GetNode());
            effect->onReach.AddListener(reach);
            effect->Play();
        } else {
            reach();
        }
        if (!immediate) co_yield engine::WaitSeconds{0.07f};
    }
    co_yield wait(1.1f);
    // Second pass: it sets off the bombs placed by reach and hits chips still left in the target
    // cells.
    for (const auto& target : f.targets) {
        Slot* cell = target.Get();
        IChip* chip = cell ? cell->chip() : nullptr;
        if (!chip || chip->destroying()) continue;
        cell->HitAndScore(HitReason::Matching, nullptr);
        if (f.kind && !immediate) co_yield engine::WaitSeconds{0.35f};
    }
}

Firing Capture(NodeBomb& bomb, IChip* secondChip, IChip* clickChip, const std::vector<Slot*>& combineSlots,
               ItemColor colour, std::vector<Slot*> targets) {
    Firing f;
    f.colour = colour;
    Slot* own = bomb.slot.Get();
    Slot* partnerCell = secondChip ? secondChip->slot.Get() : nullptr;
    Slot* clickCell = clickChip ? clickChip->slot.Get() : nullptr;
    // With a partner the effects start at the clicked chip's cell, if it has one; otherwise at the
    // bomb's own.
    f.anchor = secondChip && clickCell ? clickCell : own;
    for (Slot* cell : targets)
        if (cell && cell != own && cell != partnerCell) f.targets.emplace_back(cell);
    for (Slot* cell : combineSlots) f.combine.emplace_back(cell);
    if (secondChip && dynamic_cast<IBomb*>(secondChip)) f.kind = secondChip->elementId;
    f.partnerPlain = dynamic_cast<SimpleChip*>(secondChip) != nullptr;
    f.partner = secondChip;
    f.click = clickChip;
    return f;
}

}  // namespace

// Base.

void NodeBomb::Explode() {
    if (slot) slot->HitAndScore(HitReason::Unknown, nullptr);
}

engine::Routine NodeBomb::Destroying() {
    // Fires without a partner, so the bomb's own colour or a random one decides the targets.
    co_yield Mixing(nullptr, nullptr, {});
    engine::Ref<ContentAnimator> clips = animator;
    while (clips && clips->IsPlaying()) co_yield engine::WaitFrame{};
}

// The bomb's own colour goes first, then the partner's, then a random one of the session. With no
// session colours the result may still be no physical colour.
ItemColor NodeBomb::FiringColor(IChip* secondChip) const {
    ItemColor colour = OwnColor().value_or(ItemColor::Unknown);
    if (!IsSixColour(colour))
        if (const IColored* c = secondChip ? secondChip->colored() : nullptr) colour = c->color();
    if (!IsSixColour(colour)) {
        std::vector<ItemColor> colours = SessionColours();
        if (!colours.empty()) colour = Utils::GetRandom(colours);
    }
    return colour;
}

std::vector<Slot*> NodeBomb::GetTargets(IChip* secondChip) {
    std::vector<Slot*> targets;
    // Two colour bombs together take each active cell with destroyable content, whatever its
    // colour.
    const bool all = dynamic_cast<NodeBomb*>(secondChip) != nullptr;
    for (const auto& [at, cell] : Slot::allActive) {
        if (all) {
            ISlotContent* c = cell->GetCurrentContent();
            // Otherwise targetColor decides, so it must be set before this call, as Mixing does.
            if (c && c->destroyable()) targets.push_back(cell);
        } else if (cell->color() == targetColor) {
            targets.push_back(cell);
        }
    }
    return targets;
}

// Not a coroutine itself: the lines here run during the call, while the chips are still at hand,
// and just the returned routine runs later.
engine::Routine NodeBomb::Mixing(IChip* secondChip, IChip* clickChip, std::vector<Slot*> combineSlots) {
    const bool immediate = hitReason == HitReason::BombExplosion;
    if (animator) animator->Play("Destroying");
    if (sound) sound->Play(std::string("Destroying"));
    targetColor = FiringColor(secondChip);
    std::vector<Slot*> targets = GetTargets(secondChip);
    Slot::OrderSlot(targets);
    Firing f = Capture(*this, secondChip, clickChip, combineSlots, targetColor, std::move(targets));
    // Taken by value now, since the bomb's node may be gone when the strikes start.
    const engine::Vec3 origin = GetNode()->Position();
    return FireStrikes(std::move(f), rocketEffect, origin, immediate);
}

void NodeBomb::EmitBomb(int elementId, Slot* slot, ItemColor color, engine::Vec3 position) {
    if (!slot) return;
    ISlotContent* current = slot->GetCurrentContent();
    IChip* chip = slot->chip();
    // Replaces just a default chip that is the cell's current content; a cell whose current
    // content is something else, or whose chip is special, keeps it.
    if (!chip || current != chip || !dynamic_cast<IDefaultSlotContent*>(chip)) return;
    FieldAssistant* field = FieldAssistant::main();
    if (!field) return;
    ISlotContent* made = field->Add(elementId, slot, color, HitReason::Replace);
    if (!made) return;
    // The bomb already belongs to the target cell but is shown at the given position, in a mix the
    // anchor's.
    made->GetNode()->SetPosition(position);
    made->generateType = ISlotContent::GenerateType::Mix;
}

// The colour bomb of this game.

void NodeGrayBomb::setColor(ItemColor value) {
    // Stored even when it is no physical colour; there is no overlay then, and OnSetup may still
    // draw a colour.
    targetColor = value;
    if (!IsSixColour(value)) return;
    auto* overlay = Framework::Asset::Res::LoadResource<engine::Node>(kOverlayPrefix + LowerName(value), false);
    if (!overlay) return;
    overlay->SetParent(GetNode(), false);
    overlay->SetLocalPosition(engine::Vec3::Zero());
    // The overlay brings new sprites, so the whole bomb is sorted again; without a cell there is
    // no row to sort by.
    if (slot) sortingLayer(slot->y());
}

void NodeGrayBomb::OnSetupByContentInfo(Slot*, const ::SlotContent& record) {
    const LevelParameter* colour = FindParameter(record.parameters, "color");
    // A record without a colour leaves Unknown, which OnSetup takes as leave to choose one.
    setColor(colour ? colour->ItemColor : ItemColor::Unknown);
}

void NodeGrayBomb::OnSetup(Slot*) {
    // A colour that is already set is kept.
    if (IsSixColour(targetColor)) return;
    std::vector<ItemColor> colours = SessionColours();
    if (!colours.empty()) setColor(Utils::GetRandom(colours));
}

// On the chips' sorting layer; the order keeps the bomb and its overlays above the row.
void NodeGrayBomb::sortingLayer(int layer) {
    const int chips = engine::SortingLayers::IdOf(kChipsLayer);
    int i = 0;
    for (auto* sprite : GetNode()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprite->sortingLayer = chips;
        // Each row has a band of 30 orders: row 2 starts at 2 * 30 + 30 = 90 and row 3 at 120, so
        // up to 30 sprites fit without reaching the next row.
        sprite->sortingOrder = layer * 30 + i++ + 30;
    }
}

std::vector<Slot*> NodeGrayBomb::GetTargets(IChip* secondChip) {
    if (dynamic_cast<NodeBomb*>(secondChip)) return NodeBomb::GetTargets(secondChip);
    std::vector<Slot*> targets;
    for (const auto& [at, cell] : Slot::allActive) {
        IChip* chip = cell->chip();
        // Stricter than the base: the cell must also hold a default chip, so other coloured
        // content is not targeted.
        if (cell->color() == targetColor && chip && dynamic_cast<IDefaultSlotContent*>(chip)) targets.push_back(cell);
    }
    return targets;
}

engine::Routine NodeGrayBomb::Mixing(IChip* secondChip, IChip* clickChip, std::vector<Slot*> combineSlots) {
    // Set first, because both GetTargets and the captured Firing use it.
    targetColor = FiringColor(secondChip);
    std::vector<Slot*> targets = GetTargets(secondChip);
    return FireLines(Capture(*this, secondChip, clickChip, combineSlots, targetColor, std::move(targets)));
}

}  // namespace Vexmor::GameCore
