/*
 * Runs two blocks that answer matches next to them. TriggerChip passes such a match on as a hit on
 * its own cell, and its layer change then announces the chip itself on the destruction event,
 * until its goal is reached. BubbleFishTriggerChip spends a limited supply instead: GenerateBubble
 * picks a free cell, and Shoot flies a bubble there and adds the real one on landing. All fish
 * share the list of cells being shot at, so that no two choose the same one. Both types add their
 * listeners in Initialize and must remove them in OnKill.
 */
#include "pieces/TriggerChips.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

#include "board/BoardSession.h"
#include "board/Content.h"
#include "board/FieldAssistant.h"
#include "board/LevelDesign.h"
#include "board/LevelDesignParser.h"
#include "board/LevelGoalInfo.h"
#include "board/LevelParameter.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "board/SlotContent.h"
#include "board/Utils.h"
#include "core/EventManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/SpriteRenderer.h"
#include "engine/anim/ClipAnimator.h"
#include "pieces/PieceProtocol.h"
#include "pieces/SlotCovers.h"
#include "tables/Table.h"
#include "ui/SoundPlay.h"

namespace Vexmor::GameCore {

namespace {

using Listener = engine::Delegate<void(ISlotContent*)>;

// Tries the field's design first, then the session's, then the selected one. The result may be
// null, which SupplyOf accepts.
std::shared_ptr<LevelDesign> RunningDesign() {
    if (FieldAssistant* field = FieldAssistant::main(); field && field->design) return field->design;
    if (BoardSession::current)
        if (auto design = BoardSession::current->fieldDesign()) return design;
    return LevelDesign::selected;
}

void SetTreeOrder(engine::Node* root, int order) {
    for (auto* sprite : root->GetComponentsInChildren<engine::SpriteRenderer>(true)) sprite->sortingOrder = order;
}

}  // namespace

// ---- Trigger

void TriggerChip::Initialize() {
    IBlock::Initialize();
    StopAnim = false;
    engine::Node* host = triggerAnimaPath.empty() ? GetNode() : GetNode()->Find(triggerAnimaPath);
    // May be null when the path or the animator is not found; PlayTrigger then ends without
    // playing.
    triggerAnima = host ? host->GetComponent<engine::ClipAnimator>() : nullptr;
    Project::OnSingleTargetReached.AddListener(Listener(this, &TriggerChip::OnTargetComplete));
    Project::onSlotContentPrepareToDestroy.AddListener(Listener(this, &TriggerChip::OnContentDestroyed));
}

void TriggerChip::OnKill() {
    StopAnim = false;
    Project::OnSingleTargetReached.RemoveListener(Listener(this, &TriggerChip::OnTargetComplete));
    Project::onSlotContentPrepareToDestroy.RemoveListener(Listener(this, &TriggerChip::OnContentDestroyed));
    IBlock::OnKill();
}

void TriggerChip::Reset() {
    IBlock::Reset();
    _layer = 0;
    StopAnim = false;
}

// The layer count is fixed, whatever the record says; Reset puts it back to 0.
void TriggerChip::OnSetupByContentInfo(Slot*, const ::SlotContent&) { _layer = kLayers; }

// The goal's target is a template instance of its own: equal content is the same object or an
// object of the same template.
void TriggerChip::OnTargetComplete(ISlotContent* content) {
    if (!content) return;
    const engine::Node* theirs = content->GetNode();
    if (EqualContent(content) || (theirs && theirs->Name() == GetNode()->Name())) StopAnim = true;
}

void TriggerChip::OnContentDestroyed(ISlotContent* content) {
    // OnChangeLayer sends this same event with the chip as its content, so the chip has to ignore
    // its own announcement.
    if (content == this || destroying()) return;
    Slot* own = slot.Get();
    if (own && PieceProtocol::IsMatchedNeighbour(own, content)) own->HitAndScore(HitReason::Unknown, nullptr);
}

void TriggerChip::OnChangeLayer(int layer) {
    // Once the goal is reached a layer change does nothing: no event, no clip and no sound.
    if (StopAnim) return;
    if (layer >= 1) {
        // Announced as if the chip were being destroyed although it stays, so that listeners to
        // that event learn of each trigger.
        Project::onSlotContentPrepareToDestroy.Invoke(this);
        StartRoutine(PlayTrigger());
    }
    PieceProtocol::PlayCueSound(kCue);
}

engine::Routine TriggerChip::PlayTrigger() {
    std::optional<float> length;
    try {
        engine::ClipAnimator* anima = triggerAnima.Get();
        if (!anima) co_return;
        anima->SetEnabled(true);
        anima->Play(kTriggerState);
        length = anima->ClipLength(kTriggerClip);
    } catch (const std::exception&) {
        co_return;
    }
    // Waits for the clip's length; without a known length the routine ends at once.
    if (length) co_yield engine::WaitSeconds{*length};
}

engine::Routine TriggerChip::Destroying() {
    try {
        // Layer 0 skips the event and the clip, so breaking plays just the cue sound, and not even
        // that after StopAnim.
        OnChangeLayer(0);
    } catch (const std::exception& e) {
        PieceProtocol::LogDestroyingError(e);
    }
    co_return;
}

// ---- Bubble fish

int BubbleFishTriggerChip::SupplyOf(const LevelDesign* design) {
    if (!design) return kDefaultBubbles;
    auto goal = design->GetGoalInfo(kSupplyGoal);
    if (!goal) return kDefaultBubbles;
    const LevelParameter* count = FindParameter(goal->parameters, "count");
    return count ? count->Int() : kDefaultBubbles;
}

void BubbleFishTriggerChip::Initialize() {
    IBlock::Initialize();
    Project::onSlotContentPrepareToDestroy.AddListener(Listener(this, &BubbleFishTriggerChip::OnContentDestroyed));
    bubbleCount = SupplyOf(RunningDesign().get());
    if (EventManager* bus = EventManager::Inst()) {
        bus->Subscribe(EventManagerType::BubbleFishDie, EventManager::Listener(this, &BubbleFishTriggerChip::FishDie));
        // Records that the subscription exists, so that FishDie and OnKill between them remove it
        // once, and not at all if there was no bus.
        listeningToDie_ = true;
    }
}

void BubbleFishTriggerChip::OnKill() {
    if (EventManager* bus = EventManager::Inst(); bus && listeningToDie_)
        bus->Unsubscribe(EventManagerType::BubbleFishDie, EventManager::Listener(this, &BubbleFishTriggerChip::FishDie));
    listeningToDie_ = false;
    Project::onSlotContentPrepareToDestroy.RemoveListener(Listener(this, &BubbleFishTriggerChip::OnContentDestroyed));
    IBlock::OnKill();
}

void BubbleFishTriggerChip::Reset() {
    IBlock::Reset();
    ShowChild(kAimPath, false);
    ShowChild(kEndPath, false);
    engine::Node* node = GetNode();
    engine::Vec3 scale = node->LocalScale();
    // Undoes Mirror, so a reused fish starts out facing the template's way.
    scale.x = std::abs(scale.x);
    node->SetLocalScale(scale);
}

void BubbleFishTriggerChip::ShowChild(const std::string& path, bool shown) {
    if (engine::Node* child = GetNode()->Find(path)) child->SetActive(shown);
}

void BubbleFishTriggerChip::Mirror() {
    if (Direction != 2) return;
    engine::Node* node = GetNode();
    engine::Vec3 scale = node->LocalScale();
    // The sign is flipped, not set, so a second call turns the fish back.
    scale.x = -scale.x;
    node->SetLocalScale(scale);
}

void BubbleFishTriggerChip::Setup(Slot* target, const ::SlotContent* record) {
    IBlock::Setup(target, record);
    Mirror();
}

void BubbleFishTriggerChip::OnSetup(Slot*) { Mirror(); }

void BubbleFishTriggerChip::OnSetupByContentInfo(Slot*, const ::SlotContent& record) {
    (void)FindParameter(record.parameters, "layer");
}

void BubbleFishTriggerChip::sortingLayer(int layer) {
    int i = 0;
    // Keeps the sprites in tree order within a band of 30 per layer: layer 2 starts at 2 * 30 +
    // 120 = 180, and layer 3 at 210.
    for (auto* sprite : GetNode()->GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->sortingOrder = layer * 30 + i++ + 120;
}

// Any layer change shoots a bubble, whatever the new layer is; a match next to the fish does the
// same through OnContentDestroyed.
void BubbleFishTriggerChip::OnChangeLayer(int) { GenerateBubble(); }

void BubbleFishTriggerChip::OnContentDestroyed(ISlotContent* content) {
    if (PieceProtocol::IsMatchedNeighbour(slot.Get(), content)) GenerateBubble();
}

// The event's argument is ignored, so a fish still subscribed shows its end child whichever fish
// ran out. It then unsubscribes, as it needs the event just once.
void BubbleFishTriggerChip::FishDie(const std::any&) {
    ShowChild(kEndPath, true);
    if (EventManager* bus = EventManager::Inst(); bus && listeningToDie_)
        bus->Unsubscribe(EventManagerType::BubbleFishDie, EventManager::Listener(this, &BubbleFishTriggerChip::FishDie));
    listeningToDie_ = false;
}

void BubbleFishTriggerChip::GenerateBubble() {
    if (bubbleCount <= 0) return;
    // Cells that no longer exist are dropped first, so the list holds live targets.
    std::erase_if(bubbleTarget, [](const engine::Ref<Slot>& cell) { return !cell; });
    std::vector<Slot*> free;
    for (const auto& [at, cell] : Slot::allActive) {
        // A cell is free when it has no block, no bubble on it and no bubble on its way to it.
        if (!cell || cell->block()) continue;
        if (cell->GetModifier([](ISlotModifier* m) { return dynamic_cast<Bubble*>(m) != nullptr; })) continue;
        if (std::find(bubbleTarget.begin(), bubbleTarget.end(), cell) != bubbleTarget.end()) continue;
        free.push_back(cell);
    }
    if (free.empty()) return;
    // Spent after the test for free cells, so a full board costs no bubble.
    bubbleCount -= 1;
    Slot* target = Utils::GetRandom(free);
    // Fired as soon as the supply is used up, before the last bubble flies: with a count of 1 it
    // drops to 0, the event goes out, and the shot still follows.
    if (bubbleCount <= 0)
        if (EventManager* bus = EventManager::Inst()) bus->Fire(EventManagerType::BubbleFishDie);
    // Reserved before the routine starts, so a shot chosen during the aiming or the flight goes
    // elsewhere.
    bubbleTarget.emplace_back(target);
    StartRoutine(Shoot(target));
}

// Takes a Ref because the cell can disappear while the shot is under way.
engine::Routine BubbleFishTriggerChip::Shoot(engine::Ref<Slot> target) {
    // However the shot ends (the fish may go with it), its cell can be chosen again and no flying
    // bubble is left behind.
    struct Flight {
        engine::Ref<Slot> target;
        engine::Ref<ISlotContent> bubble;
        ~Flight() {
            std::erase_if(bubbleTarget, [&](const engine::Ref<Slot>& cell) { return !cell || cell == target; });
            // The flying bubble is a stand-alone object for show, so it is killed here even after
            // a normal landing; the registration test skips one already gone.
            if (ISlotContent* flying = bubble.Get(); flying && flying->IsRegistered()) flying->Kill();
        }
    } flight{target, nullptr};

    SoundPlay::PlaySFX(kShotSound);
    ShowChild(kAimPath, true);
    co_yield engine::WaitSeconds{kAimTime};
    // Both cells are looked up after the wait, since either may have gone while the fish was
    // aiming.
    Slot* own = slot.Get();
    Slot* to = target.Get();
    if (!own || !to) co_return;
    auto* flying = Content::Emit<ISlotContent>("Bubble", Content::ContentType::Feature);
    if (!flying) co_return;
    // From here on the destructor of `flight` removes the bubble, however the routine ends.
    flight.bubble = flying;
    engine::Node* node = flying->GetNode();
    // Starting under the fish's cell at the local origin puts the bubble on the fish; the tween
    // then moves it to the target's board position.
    node->SetParent(own->GetNode(), false);
    node->SetLocalPosition(engine::Vec3::Zero());
    node->SetLocalScale(engine::Vec3::One());
    SetTreeOrder(node, kFlyingOrder);
    // Shared with the tween's callback, which may run after this routine is gone and so must not
    // refer to a local variable.
    auto landed = std::make_shared<bool>(false);
    engine::TweenMove(*node, to->GetNode()->Position(), kFlightTime).OnComplete([landed] { *landed = true; });
    while (!*landed) co_yield engine::WaitFrame{};

    ShowChild(kAimPath, false);
    // The reservation ends just before the real bubble is added; from then on the bubble itself
    // marks the cell as taken.
    std::erase_if(bubbleTarget, [&](const engine::Ref<Slot>& cell) { return cell == target; });
    // Looked up once more, because the target may have vanished during the flight; then no bubble
    // is added.
    if ((to = target.Get()))
        if (FieldAssistant* field = FieldAssistant::main())
            if (ISlotContent* bubble = field->Add(Table::MatchElementId.Bubble(), to, ItemColor::Unknown, HitReason::Unknown))
                bubble->GetNode()->SetLocalPosition(engine::Vec3::Zero());
}

// ---- Level files and templates

void InstallTriggerChipChecks() {
    LevelDesignParser::SetContentCheck("BubbleFishTriggerChip", [](const ::SlotContent& record, const LevelDesign&) {
        const LevelParameter* p = FindParameter(record.parameters, "direction");
        // An empty message accepts the record. A missing "direction" is allowed, while -1 or 3 is
        // refused with the text below.
        if (!p || (p->Direction >= 0 && p->Direction <= 2)) return std::string();
        return "BubbleFishTriggerChip \"direction\" is " + std::to_string(p->Direction) +
               ": it faces its way (0, 1) or the other way (2)";
    });
}

void RegisterTriggerChips() {
    using engine::field;
    // The template's "triggerAnima" holds a node path, which Initialize resolves to the animator.
    engine::ComponentRegistry::Register<TriggerChip>("TriggerChip", field("triggerAnima", &TriggerChip::triggerAnimaPath));
    engine::ComponentRegistry::Register<BubbleFishTriggerChip>("BubbleFishTriggerChip");
}

}  // namespace Vexmor::GameCore
