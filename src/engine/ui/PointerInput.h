#pragma once

#include "engine/Math.h"
#include "engine/ui/PointerData.h"

namespace engine::ui {

// The pointer (one touch or the mouse) as a front end or a test gives it, in screen pixels with the
// origin at the lower-left. Injected actions queue up and are handled in order at the start of the
// next frame, by the scene's event system.
class PointerInput final {
public:
    static void InjectDown(Vec2 screen, PointerButton button = PointerButton::Primary);
    static void InjectMove(Vec2 screen);
    static void InjectUp(Vec2 screen);
    static void InjectScroll(Vec2 screen, Vec2 delta);
    // As a live device gives them. A release that comes in the frame of its press, with the pointer
    // never farther than kTapSlop from the press, waits for the next frame together with what follows
    // it: the frame sees the press held at the press position, so a quick click is a tap. A press
    // that moved farther before its release is a drag and is handled whole in its frame.
    static constexpr float kTapSlop = 12;
    static void DeviceDown(Vec2 screen);
    static void DeviceMove(Vec2 screen);
    static void DeviceUp(Vec2 screen);
    // Down and up at one place.
    static void InjectTap(Vec2 screen);
    // Down at from, moves in steps, up at to.
    static void InjectDrag(Vec2 from, Vec2 to, int steps = 4);

    static Vec2 Position();
    static bool IsDown();
    static bool PressedThisFrame();
    static bool ReleasedThisFrame();
    // Whether any UI graphic takes hits at the point (or at the pointer).
    static bool IsOverUi(Vec2 screen);
    static bool IsOverUi() { return IsOverUi(Position()); }

    // Handles the queued input; the frame calls it.
    static void ProcessFrame();
};

}  // namespace engine::ui
