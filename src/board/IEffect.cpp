/*
 * Starts an effect once per life and, unless killAfterLifetime is off, polls the subclass's
 * IsComplete every frame and kills the effect when it is true.
 */
#include "board/IEffect.h"

#include "board/FieldAssistant.h"
#include "board/SetSpriteColor.h"
#include "engine/Node.h"

namespace Vexmor::GameCore {

void IEffect::Initialize() {
    sound = GetComponent<ContentSound>();
    animator = GetComponent<ContentAnimator>();
}

// Kill calls this, so a reused effect can play again.
void IEffect::Reset() { isStarted = false; }

void IEffect::Play() {
    if (isStarted) return;
    GetNode()->SetActive(true);
    // Set before Launch, so a nested Play returns at once.
    isStarted = true;
    Launch();
    if (killAfterLifetime && CanHostRoutines()) StartRoutine(KillTimer());
    engine::Node* node = GetNode();
    if (!node->Parent())
        if (FieldAssistant* field = FieldAssistant::main(); field && field->sceneFolder)
            node->SetParent(field->sceneFolder.Get());
}

engine::Routine IEffect::KillTimer() {
    while (!IsComplete()) co_yield engine::WaitFrame{};
    Kill();
}

void IEffect::Repaint(ItemColor colour) {
    for (auto* paint : GetNode()->GetComponentsInChildren<SetSpriteColor>(true)) paint->SetColor(colour, false);
}

}  // namespace Vexmor::GameCore
