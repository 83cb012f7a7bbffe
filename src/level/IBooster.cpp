/*
 * Runs the pick-then-act sequence of the boosters that need a target cell. PickAndAct gathers and
 * lights the targets, then polls two values set from outside while it sleeps: the cancel mark and
 * the slot recorded by OnClick. Restore undoes the input mode, listener and highlights before
 * either outcome is handled.
 */
#include "level/IBooster.h"

#include <algorithm>

#include "board/ControlAssistant.h"
#include "board/Slot.h"
#include "core/EventManager.h"
#include "engine/Node.h"
#include "level/IBoosterAssistant.h"

namespace Vexmor::GameCore {

void IBooster::Initialize() {
    ILiveContent::Initialize();
    engine::Node* node = GetNode();
    animator = node ? node->GetComponent<ContentAnimator>() : nullptr;
}

void IMultipleUseBooster::Initialize() { canceled = false; }

void IMultipleUseBooster::OnClick(Slot* slot) { _picked = slot; }

void IMultipleUseBooster::SetPicked(Slot* slot) { _picked = slot; }

bool IMultipleUseBooster::IsOneOfTargets(const Slot* slot) const {
    return slot && std::any_of(_targets.begin(), _targets.end(), [&](const engine::Ref<Slot>& t) { return t == slot; });
}

// Mirrors the setup in PickAndAct; the control assistant is looked up again because the one from
// the start may be gone after the wait.
void IMultipleUseBooster::Restore() {
    if (ControlAssistant* control = ControlAssistant::main()) {
        control->currentMode = ControlAssistant::ControlMode::Regular;
        control->onClick.RemoveListener({this, &IMultipleUseBooster::OnClick});
    }
    for (auto& target : _targets)
        if (target) target->Unlight();
}

engine::Routine IMultipleUseBooster::PickAndAct() {
    // Clears what an earlier run left, so an old pick cannot end this wait.
    _picked.Reset();
    _targets.clear();
    for (const auto& [at, slot] : Slot::allActive)
        if (slot && IsTarget(slot)) _targets.emplace_back(slot);
    for (auto& target : _targets) target->Highlight();

    if (ControlAssistant* control = ControlAssistant::main()) {
        control->currentMode = ControlAssistant::ControlMode::Click;
        control->onClick.AddListener({this, &IMultipleUseBooster::OnClick});
    }

    for (;;) {
        // A pick outside the targets is ignored and the wait goes on.
        if (canceled || IsOneOfTargets(_picked.Get())) break;
        // Such a pick makes the next poll come after 0.2 s instead of 0.1 s.
        if (Slot* slot = _picked.Get(); slot && WaitsLonger(slot)) co_yield engine::WaitSeconds{0.1};
        co_yield engine::WaitSeconds{0.1};
    }
    Restore();

    IBoosterAssistant* assistant = IBoosterAssistant::main();
    // Cancel wins if a pick and a cancel arrive between the same two polls.
    if (canceled) {
        if (CancelEvent()) EventManager::Inst()->Fire(EventManagerType::BoosterCancle);
        _picked.Reset();
        if (assistant) assistant->boosterMode.reset();
        co_return;
    }
    if (LaunchOnAccept()) EventManager::Inst()->Fire(EventManagerType::BoosterLaunch);
    co_yield Act(_picked.Get());
    _picked.Reset();
    // Act may take many frames, so the assistant is fetched anew instead of reusing the earlier
    // pointer.
    if ((assistant = IBoosterAssistant::main())) assistant->boosterMode.reset();
}

}  // namespace Vexmor::GameCore
