/*
 * Turns pointer input into board actions. OnCreate sets up the input functions and makes this the
 * main assistant, and ControlRoutine reads them each frame and passes the result to the level's
 * rule, or to onClick in click mode. The routine looks up the main assistant anew instead of
 * holding on to one, so it follows a replacement.
 */
#include "board/ControlAssistant.h"

#include <memory>

#include "board/BoardRule.h"
#include "board/BoardSession.h"
#include "board/Slot.h"
#include "board/WaitWithDelay.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/Time.h"
#include "engine/ui/PointerInput.h"

namespace Vexmor::GameCore {

using engine::ui::PointerInput;

void ControlAssistant::OnCreate() {
    _main = this;
    // The desktop and headless front ends give the pointer as the mouse.
    isMobilePlatform = false;
    isBegan = [] { return PointerInput::PressedThisFrame(); };
    isPress = [] { return PointerInput::IsDown(); };
    getPoint = [this]() -> engine::Vec2 {
        const engine::Vec2 screen = PointerInput::Position();
        // Without a camera the point stays in screen coordinates.
        if (controlCamera) return controlCamera->ScreenToWorldPoint(screen);
        return screen;
    };
}

void ControlAssistant::OnDestroy() {
    // Clears the entry only if it is still this one, so a newer assistant stays in place.
    if (_main.Get() == this) _main.Reset();
}

bool ControlAssistant::IsControl() const {
    const BoardSession* session = BoardSession::current;
    return engine::Time::TimeScale() != 0 && session && session->isPlaying();
}

// True only in the frame a press begins. While the pointer is held or up, it is false even over
// the interface.
bool ControlAssistant::IsOverUI() const {
    if (!PointerInput::PressedThisFrame()) return false;
    return PointerInput::IsOverUi(PointerInput::Position());
}

bool ControlAssistant::FreshPress() const {
    // A press let go within its own frame moved away first (the front end keeps a quick tap held
    // for a frame): a drag, not a tap.
    return isBegan && isBegan() && (!isPress || isPress());
}

void ControlAssistant::ClickControl() {
    if (!FreshPress() || IsOverUI()) return;
    engine::Node* under = engine::Physics2D::OverlapPoint(getPoint());
    // Recorded before the checks below, so hit also becomes null when nothing lies under the
    // pointer.
    hit = under;
    if (!under) return;
    Slot* slot = under->GetComponent<Slot>();
    if (!slot) return;
    onClick.Invoke(slot);
}

// Runs for as long as a session exists. The outer loop waits until control is allowed, and the
// inner one handles a step per frame until control is lost, then returns to the wait.
engine::Routine ControlAssistant::ControlRoutine(BoardRule* rule) {
    // The rule may go away during a wait, so it is held by reference and tested before each call.
    engine::Ref<BoardRule> owner(rule);
    for (;;) {
        if (!BoardSession::current) co_return;
        {
            auto allowed = std::make_shared<WaitWithDelay>(
                [] {
                    ControlAssistant* control = main();
                    return control && control->IsControl();
                },
                0.2f);
            co_yield allowed;
        }
        for (;;) {
            ControlAssistant* control = main();
            if (!control || !control->IsControl()) break;
            switch (control->currentMode) {
                case ControlMode::Click:
                    control->ClickControl();
                    break;
                case ControlMode::Autopilot:
                    // Spaces out the automatic moves. After this wait control is not used again,
                    // only owner, which is tested first.
                    co_yield engine::WaitSeconds{1.5};
                    if (owner) owner->Control();
                    break;
                case ControlMode::Regular:
                default: {
                    const bool began = control->FreshPress();
                    const bool press = control->isPress ? control->isPress() : false;
                    const bool overUI = control->IsOverUI();
                    // The position is read only during a press; otherwise the rule gets a default
                    // point, so it should look at the press flag first.
                    const engine::Vec2 point = press && control->getPoint ? control->getPoint() : engine::Vec2{};
                    if (owner) owner->Control(began, press, overUI, point);
                    break;
                }
            }
            // Without this wait the inner loop would never give the frame back.
            co_yield engine::WaitFrame{};
        }
    }
}

}  // namespace Vexmor::GameCore
