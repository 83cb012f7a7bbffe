/*
 * Implements a blocker that is hit by matches beside it and spreads by one cell after a move in
 * which no slime was hit. Each slime listens to the event for contents about to be destroyed and,
 * for a matching neighbour, hits its own slot. Hit raises the shared flag Slime::crushed, which
 * SlimeReaction::Spread reads and the clearCrushed hook lowers again. If the flag is down, Spread
 * picks a free neighbour cell, replaces its chip with a new slime and asks for gravity.
 */
#include "pieces/Slime.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "board/Content.h"
#include "board/FieldAssistant.h"
#include "board/Project.h"
#include "board/Side.h"
#include "board/SimpleChip.h"
#include "board/Slot.h"
#include "board/Utils.h"
#include "core/DebugUtil.h"
#include "engine/Cast.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "pieces/PieceProtocol.h"
#include "pieces/StoneIron.h"
#include "tables/Table.h"

namespace Vexmor::GameCore {

namespace {

// Adding, finding and removing all build the delegate here, so they name the same object and
// method.
engine::Delegate<void(ISlotContent*)> Listener(Slime* slime) { return {slime, &Slime::OnChipDestroyed}; }

bool IsSlimed(const Slot* cell) { return cell && engine::As<Slime>(cell->GetCurrentContent()); }

// The cell must not be null. It counts when its flag is set and the active map holds this very
// slot at its position.
bool IsActive(const Slot* cell) {
    Slot* const* found = Slot::allActive.Find(cell->position);
    return cell->isActiveSlot && found && *found == cell;
}

// A free neighbour slime may take: an active cell with no cage and no blocker, holding a plain chip
// or nothing at all.
bool CanTake(const Slot* cell) {
    // The null test has to come first, since the later ones read the cell.
    if (!cell || cell->cage() || cell->block() || !IsActive(cell) || IsSlimed(cell)) return false;
    IChip* chip = cell->chip();
    return !chip || dynamic_cast<SimpleChip*>(chip);
}

// A fresh slime object of the slime element's template, not yet on the board; null (logged) when the
// element has no template.
ISlotContent* EmitSlime() {
    const std::int32_t id = Table::MatchElementId.Slime();
    auto row = Table::MatchElement.Get(id);
    const std::string prefab = row && row->prefabName ? *row->prefabName : std::string();
    if (prefab.empty()) {
        DebugUtil::LogError("未找到MatchElement：" + std::to_string(id));
        return nullptr;
    }
    ISlotContent* content = nullptr;
    try {
        content = Content::Emit<ISlotContent>(prefab, Content::ContentType::Feature);
    } catch (const std::exception& e) {
        engine::Log::Error("Slime: " + prefab + ": " + e.what());
    }
    if (!content) return nullptr;
    // The spread places the object itself, so the element id is set by hand here.
    content->elementId = id;
    return content;
}

}  // namespace

void Slime::Reset() {
    IBlock::Reset();
    // Stopped before the scale is restored; a growth still running would go on changing it.
    grow_.Kill();
    if (engine::Node* node = GetNode()) node->SetLocalScale(engine::Vec3::One());
}

void Slime::Initialize() {
    IBlock::Initialize();
    // Guards against a second Initialize: registered twice, the slime would be hit twice for one
    // destroyed chip.
    if (!Project::onSlotContentPrepareToDestroy.Contains(Listener(this)))
        Project::onSlotContentPrepareToDestroy.AddListener(Listener(this));
}

void Slime::OnKill() {
    // Without this the event would go on calling a slime that has been killed.
    Project::onSlotContentPrepareToDestroy.RemoveListener(Listener(this));
    grow_.Kill();
    IBlock::OnKill();
}

int Slime::Hit(HitReason reason, ILiveContent*, bool ancestor) {
    // Set for any hit, whatever the base class makes of it, so one hit on one slime stops the
    // spread for all of them.
    crushed = true;
    return IBlock::Hit(reason, nullptr, ancestor);
}

void Slime::OnChipDestroyed(ISlotContent* content) {
    // A slime already on its way out takes no more hits, and its own destruction does not count as
    // a neighbour's.
    if (destroying() || willbeDestroyed || content == this) return;
    if (!content || content->hitReason != HitReason::Matching) return;
    if (dynamic_cast<const StoneChip*>(content)) return;
    Slot* own = slot.Get();
    // Also returns false for a null slot, which makes the use of own below valid. Bombs are left
    // out by the default argument.
    if (!PieceProtocol::IsMatchedNeighbour(own, content)) return;
    own->HitAndScore(HitReason::Unknown, nullptr);
}

engine::Routine Slime::Destroying() {
    try {
        PieceProtocol::PlayCue(kDestroyRow, kCueSeconds, slot ? slot->GetNode() : nullptr);
    } catch (const std::exception& e) {
        PieceProtocol::LogDestroyingError(e);
    }
    co_yield engine::WaitFrame{};
}

void Slime::Grow() {
    engine::Node* node = GetNode();
    if (!node) return;
    grow_.Kill();
    node->SetLocalScale(engine::Vec3::Zero());
    // The callback holds a reference to the node instead of the slime, so it does nothing if the
    // node has gone by the time the growth ends.
    engine::Ref<engine::Node> target = node;
    grow_ = engine::TweenScale(*node, 1.0f, kGrowSeconds).OnComplete([target] {
        if (engine::Node* n = target.Get()) n->SetLocalScale(engine::Vec3::One());
    });
}

engine::Routine SlimeReaction::React() { return Spread(); }

// Free of the reaction object: a copyable object would be taken for the routine's first value.
engine::Routine SlimeReaction::Spread() {
    if (Slime::crushed) co_return;
    // The slimed cells are gathered before anything changes, so a slime made in this run cannot
    // spread again in it.
    std::vector<Slot*> slimed;
    for (auto& [at, cell] : Slot::allActive)
        if (IsSlimed(cell)) slimed.push_back(cell);
    if (slimed.empty()) co_return;

    std::vector<Slot*> candidates;
    for (Slot* cell : slimed)
        for (Side side : {Side::Right, Side::Top, Side::Left, Side::Bottom}) {
            Slot* const* found = cell->nearSlot.Find(side);
            Slot* near = found ? *found : nullptr;
            // A cell between two slimes is offered by both but listed once. With slimes at (2, 3)
            // and (4, 3), cell (3, 3) enters the draw a single time.
            if (!CanTake(near) || std::find(candidates.begin(), candidates.end(), near) != candidates.end()) continue;
            candidates.push_back(near);
        }
    if (candidates.empty()) co_return;
    Slot* chosen = Utils::GetRandom(candidates);

    // The new slime is made before the chip is eaten, so a slime that cannot be made takes nothing.
    ISlotContent* made = EmitSlime();
    FieldAssistant* field = FieldAssistant::main();
    if (!made || !field) {
        // Without a field the new object has nowhere to go, so it is killed here instead of being
        // left over.
        if (made) made->Kill();
        engine::Log::Error("Slime: no slime can be made on " + chosen->position.ToString() + "; nothing spreads");
        co_return;
    }
    if (IChip* eaten = chosen->chip()) {
        // Taken out of the slot before it is killed, which frees the cell for the slime. The chip
        // is not hit, so this path does not go through HitAndScore.
        chosen->DetachContent(eaten);
        eaten->Kill();
    }
    field->AddEntry(made, chosen, ItemColor::Unknown, HitReason::Replace);
    // Growth starts once the slime is on the board, from scale zero up to one.
    if (auto* slime = dynamic_cast<Slime*>(made)) slime->Grow();

    // The cue is only for show: if it throws, the event and the gravity step below must still
    // follow, because the board has already changed.
    try {
        PieceProtocol::PlayCue(Slime::kSpreadRow, Slime::kCueSeconds, chosen->GetNode());
    } catch (const std::exception&) {
    }
    Project::onSlotContentIncreate.Invoke();
    co_yield ReactionResult::Gravity;
}

}  // namespace Vexmor::GameCore
