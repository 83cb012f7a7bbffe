/*
 * Implements two chips that switch between open and closed, and the two reactions that move those
 * states on. Set-up, hits, neighbouring matches and reactions change the state through setOpen,
 * which also updates the look; Reset writes the fields directly. Both pieces listen to
 * Project::onSlotContentPrepareToDestroy from Initialize until OnKill, and an open one answers a
 * match beside it by hitting its own cell. The pearl only swaps two layer nodes, while the shell
 * plays clips and finishes each change in a timed routine that checks the state again. Only the
 * shell's newOpen flag carries information from one move to the next.
 */
#include "pieces/PearlShell.h"

#include <exception>
#include <string>

#include "board/ElementGroup.h"
#include "board/FieldAssistant.h"
#include "board/IGeneratorGroup.h"
#include "board/LevelDesign.h"
#include "board/LevelParameter.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "board/SlotContent.h"
#include "engine/Cast.h"
#include "engine/ComponentRegistry.h"
#include "engine/Delegate.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/anim/ClipAnimator.h"
#include "pieces/PieceProtocol.h"
#include "pieces/StoneIron.h"

namespace Vexmor::GameCore {

namespace {

using Listener = engine::Delegate<void(ISlotContent*)>;

// This helper and the three after it skip null, so a piece whose node lacks a layer or an animator
// still changes state without its visuals.
void SetActive(engine::Node* node, bool active) {
    if (node) node->SetActive(active);
}

void SetActive(engine::ClipAnimator* animator, bool active) {
    if (animator) animator->GetNode()->SetActive(active);
}

void Enable(engine::ClipAnimator* animator, bool enabled) {
    if (animator) animator->SetEnabled(enabled);
}

void PlayState(engine::ClipAnimator* animator, const char* state) {
    if (animator) animator->Play(state);
}

// The length of the last state of that name; 0 without one.
float StateLength(const engine::ClipAnimator* animator, const std::string& name) {
    if (!animator) return 0;
    float length = 0;
    // states and lengths are read as parallel lists, and the index check covers a shorter lengths.
    // With states {A, B, A} and lengths {0.5, 1}, A gives 0.5, because its second entry has no
    // length.
    for (size_t i = 0; i < animator->states.size(); ++i)
        if (animator->states[i] == name && i < animator->lengths.size()) length = animator->lengths[i];
    return length;
}

engine::ClipAnimator* AnimatorOf(engine::Node* parent, const char* name) {
    engine::Node* child = parent ? parent->FindChild(name) : nullptr;
    return child ? child->GetComponent<engine::ClipAnimator>() : nullptr;
}

// The start state a level file gives: "direction" 1 (the default) is open.
bool OpenInFile(const ::SlotContent& record) {
    // Every value other than 1 means closed; only a missing parameter falls back to open.
    const LevelParameter* direction = FindParameter(record.parameters, "direction");
    return (direction ? direction->Direction : 1) == 1;
}

// The neighbour tests both pieces share: not itself, a match, not a stone, not a bomb, a chip beside it.
bool IsMatchBeside(const ISlotContent* self, const ISlotContent* content) {
    // The destroying test keeps a piece that is already breaking from reacting to further matches
    // around it.
    if (!content || content == self || self->destroying()) return false;
    if (dynamic_cast<const StoneChip*>(content)) return false;
    return PieceProtocol::IsMatchedNeighbour(self->slot.Get(), content);
}

}  // namespace

// On every false return open is left untouched, so callers must use it only after true. A missing
// index counts as 0, the first group.
bool OpenFromElementGroup(const char* piece, Slot* slot, const ::SlotContent& record, bool& open) {
    const LevelParameter* index = FindParameter(record.parameters, "randomElementIndex");
    const std::int32_t at = index ? index->Int() : 0;
    FieldAssistant* field = FieldAssistant::main();
    // The design of the running field wins; the selected one is used only when there is no field
    // or the field has no design.
    std::shared_ptr<LevelDesign> design = field && field->design ? field->design : LevelDesign::selected;
    if (!design) return false;
    const auto& groups = design->elementGroups;
    // With 3 groups, 0 to 2 pass, while -1 and 3 are logged and refused. The sign is tested first
    // so that the cast never sees a negative number.
    if (at < 0 || static_cast<size_t>(at) >= groups.size()) {
        engine::Log::Error(std::string(piece) + " in cell " + (slot ? slot->position.ToString() : std::string("?")) +
                           ": \"randomElementIndex\" " + std::to_string(at) + " is outside the level's " +
                           std::to_string(groups.size()) + " element groups; its state is kept");
        return false;
    }
    const auto& group = groups[static_cast<size_t>(at)];
    if (!group || !group->GeneratorGroup()) return false;
    auto* weights = dynamic_cast<const EleLayerWeightGroup*>(group->GeneratorGroup().get());
    if (!weights) return false;
    // Layer 1 is the open state; any other result means closed.
    open = weights->GetLayerWeight() == 1;
    return true;
}

// ---- Pearl

void PearlChip::setOpen(bool value) {
    // There is no comparison with the old state, so opening a pearl that is already open plays the
    // sound again.
    _open = value;
    if (value) PieceProtocol::PlayCueSound(OpenClosedCues::kOpenRow);
    SetActive(openLayer.Get(), _open);
    SetActive(closeLayer.Get(), !_open);
}

void PearlChip::Reset() {
    IChip::Reset();
    _open = false;
    newOpen = false;
    SetActive(openLayer.Get(), false);
    SetActive(closeLayer.Get(), true);
}

void PearlChip::Initialize() {
    IChip::Initialize();
    openLayer = GetNode()->FindChild("openLayer");
    closeLayer = GetNode()->FindChild("closeLayer");
    Project::onSlotContentPrepareToDestroy.AddListener(Listener(this, &PearlChip::OnChipDestroyed));
}

void PearlChip::OnKill() {
    // The delegate is built anew from the same object and method as in Initialize; both must match
    // for the subscription to end, or the event would go on calling a killed chip.
    Project::onSlotContentPrepareToDestroy.RemoveListener(Listener(this, &PearlChip::OnChipDestroyed));
    IChip::OnKill();
}

int PearlChip::Hit(HitReason reason, ILiveContent*, bool ancestor) {
    // A closed pearl reports 0 and never reaches the base hit. When open, the base receives
    // nullptr in place of the source.
    if (!_open) return 0;
    return ISlotContent::Hit(reason, nullptr, ancestor);
}

void PearlChip::OnChipDestroyed(ISlotContent* content) {
    if (!IsMatchBeside(this, content) || !_open) return;
    // The hit goes through the cell rather than straight to Hit; a pearl without a cell ignores
    // the match.
    if (Slot* own = slot.Get()) own->HitAndScore(HitReason::Unknown, nullptr);
}

engine::Routine PearlChip::Destroying() {
    try {
        Slot* own = slot.Get();
        PieceProtocol::PlayCue(OpenClosedCues::kBreakRow, OpenClosedCues::kBreakTime, own ? own->GetNode() : nullptr);
    } catch (const std::exception& e) {
        PieceProtocol::LogDestroyingError(e);
    }
    // Nothing here yields, so this statement is what makes the function a coroutine. The routine
    // ends without waiting for the cue, and an exception above is logged instead of leaving it.
    co_return;
}

void PearlChip::OnSetupByContentInfo(Slot*, const ::SlotContent& record) { setOpen(OpenInFile(record)); }

void PearlChip::OnSetupRandomElementInfo(Slot* target, const ::SlotContent& record) {
    if (bool open = false; OpenFromElementGroup("PearlChip", target, record, open)) setOpen(open);
}

// ---- Shell

void Shell::setOpen(bool value) {
    // Stored before any clip starts, because PlayOpen and the completion methods read _open.
    _open = value;
    if (!value) {
        PlayClose();
        return;
    }
    PieceProtocol::PlayCueSound(OpenClosedCues::kOpenRow);
    PlayOpen();
}

void Shell::OnlyAnimator(engine::ClipAnimator* shown) {
    // A null argument hides and disables all three.
    for (engine::ClipAnimator* each : {appearAnimator.Get(), openAnimator.Get(), closeAnimator.Get()}) {
        Enable(each, each == shown);
        SetActive(each, each == shown);
    }
}

void Shell::ShowResting() {
    for (engine::ClipAnimator* each : {appearAnimator.Get(), openAnimator.Get(), closeAnimator.Get()}) {
        Enable(each, false);
        SetActive(each, false);
    }
    // Both callers arrive with _open false, so this shows the closed layer.
    SetActive(openLayers.Get(), _open);
    SetActive(closeLayers.Get(), !_open);
}

void Shell::PlayOpen() {
    // The layers are switched first: all three animators sit under openLayers, so that node must
    // be active for their clips to show.
    SetActive(closeLayers.Get(), !_open);
    SetActive(openLayers.Get(), _open);
    const float length = StateLength(appearAnimator.Get(), AppearAnimationName);
    OnlyAnimator(appearAnimator.Get());
    PlayState(appearAnimator.Get(), AppearAnimationName);
    // Without a host for routines AppearComplete never follows, and the shell stays on its appear
    // clip. An unknown clip length is 0, which gives a wait of zero seconds.
    if (CanHostRoutines()) StartRoutine(After(length, true));
}

void Shell::AppearComplete() {
    PlayState(appearAnimator.Get(), DefaultAnimationName);
    // The shell may have closed during the wait. PlayClose then already controls the visible
    // animator, so only the appear animator is switched off.
    if (!_open) {
        Enable(appearAnimator.Get(), false);
        return;
    }
    OnlyAnimator(openAnimator.Get());
    PlayState(openAnimator.Get(), ShowAnimationName);
}

// Leaves both layers as they are, since the closing clip plays under openLayers; CloseComplete
// swaps them through ShowResting once it has ended.
void Shell::PlayClose() {
    const float length = StateLength(closeAnimator.Get(), CloseAnimationName);
    PlayState(openAnimator.Get(), DefaultAnimationName);
    OnlyAnimator(closeAnimator.Get());
    PlayState(closeAnimator.Get(), CloseAnimationName);
    if (CanHostRoutines()) StartRoutine(After(length, false));
}

void Shell::CloseComplete() {
    PlayState(closeAnimator.Get(), DefaultAnimationName);
    // Opened again while the closing clip ran: going on to ShowResting would hide the animators
    // that PlayOpen has just started.
    if (_open) {
        Enable(closeAnimator.Get(), false);
        return;
    }
    ShowResting();
}

// The state is not captured here; the completion methods read _open after the wait, so a change
// made meanwhile counts.
engine::Routine Shell::After(float seconds, bool appear) {
    co_yield engine::WaitSeconds{seconds};
    if (appear)
        AppearComplete();
    else
        CloseComplete();
}

void Shell::Reset() {
    IChip::Reset();
    // Bypasses setOpen, which would play the closing clip and start its timer on a piece being
    // reset.
    _open = false;
    newOpen = false;
    ShowResting();
}

void Shell::Initialize() {
    IChip::Initialize();
    if (engine::Node* icon = GetNode()->Find("Icon/RealIcon")) {
        _iconTransform = icon;
        IconRenderer = icon;
    }
    openLayers = GetNode()->FindChild("openLayers");
    closeLayers = GetNode()->FindChild("closeLayers");
    // Each child node carries the same name as the clip it plays, so one constant serves for both
    // lookups. The closing animator is also under openLayers.
    appearAnimator = AnimatorOf(openLayers.Get(), AppearAnimationName);
    openAnimator = AnimatorOf(openLayers.Get(), ShowAnimationName);
    closeAnimator = AnimatorOf(openLayers.Get(), CloseAnimationName);
    for (engine::ClipAnimator* each : {appearAnimator.Get(), openAnimator.Get(), closeAnimator.Get()}) {
        SetActive(each, false);
        Enable(each, false);
    }
    Project::onSlotContentPrepareToDestroy.AddListener(Listener(this, &Shell::OnChipDestroyed));
}

void Shell::OnKill() {
    Project::onSlotContentPrepareToDestroy.RemoveListener(Listener(this, &Shell::OnChipDestroyed));
    IChip::OnKill();
}

int Shell::Hit(HitReason reason, ILiveContent*, bool ancestor) {
    if (_open) return ISlotContent::Hit(reason, nullptr, ancestor);
    setOpen(true);
    // A shell opened by a booster keeps newOpen false, so a match beside it can break it at once
    // and the next ShellReaction closes it.
    if (reason != HitReason::Booster) newOpen = true;
    return 0;
}

void Shell::OnChipDestroyed(ISlotContent* content) {
    if (!IsMatchBeside(this, content)) return;
    Slot* own = slot.Get();
    if (_open) {
        // Protects a shell that opened in this move. If two matched neighbours are announced in
        // turn, the first opens it and sets newOpen, and the second does nothing.
        if (!newOpen && own) own->HitAndScore(HitReason::Unknown, nullptr);
        return;
    }
    // A cage over the cell stops a match from opening the shell; Hit makes no such check itself.
    if (own && !own->cage()) {
        setOpen(true);
        newOpen = true;
    }
}

engine::Routine Shell::Destroying() {
    try {
        if (animator) animator->Play("LayerDown");
        Slot* own = slot.Get();
        PieceProtocol::PlayCue(OpenClosedCues::kBreakRow, OpenClosedCues::kBreakTime, own ? own->GetNode() : nullptr);
    } catch (const std::exception& e) {
        PieceProtocol::LogDestroyingError(e);
    }
    co_return;
}

void Shell::OnSetupByContentInfo(Slot*, const ::SlotContent& record) { setOpen(OpenInFile(record)); }

void Shell::OnSetupRandomElementInfo(Slot* target, const ::SlotContent& record) {
    if (bool open = false; OpenFromElementGroup("Shell", target, record, open)) setOpen(open);
}

// ---- Reactions

namespace {
template <class T>
std::vector<T*> Topmost() {
    // Pieces are gathered before any is changed, so no setOpen runs during the walk over the
    // active cells. A piece lying under other content is left out, as only the current content is
    // tested.
    std::vector<T*> out;
    for (const auto& [at, cell] : Slot::allActive)
        if (auto* piece = cell ? engine::As<T>(cell->GetCurrentContent()) : nullptr) out.push_back(piece);
    return out;
}
}  // namespace

namespace {
// Free routines: a routine of a copyable object would try to start its promise from that object.
engine::Routine FlipPearls() {
    std::vector<PearlChip*> pearls = Topmost<PearlChip>();
    // Without pearls the routine ends and yields no Gravity result.
    if (pearls.empty()) co_return;
    for (PearlChip* pearl : pearls) pearl->setOpen(!pearl->open());
    co_yield ReactionResult::Gravity;
}

engine::Routine EndShellMoves() {
    std::vector<Shell*> shells = Topmost<Shell>();
    if (shells.empty()) co_return;
    for (Shell* shell : shells) {
        // newOpen must be read before it is cleared. A shell opened by a match in move 1 has it
        // set, so it survives that pass and only loses the flag; the pass after move 2 finds it
        // false and closes the shell.
        if (shell->open() && !shell->newOpen) shell->setOpen(false);
        shell->newOpen = false;
    }
    co_yield ReactionResult::Gravity;
}
}  // namespace

engine::Routine PearlReaction::React() { return FlipPearls(); }

engine::Routine ShellReaction::React() { return EndShellMoves(); }

// No fields are listed, as both pieces look up their nodes and animators by child name in
// Initialize.
void RegisterPearlShellComponents() {
    engine::ComponentRegistry::Register<PearlChip>("PearlChip");
    engine::ComponentRegistry::Register<Shell>("Shell");
}

}  // namespace Vexmor::GameCore
