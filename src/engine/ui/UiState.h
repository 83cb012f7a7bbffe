#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/PointerData.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

class Canvas;
class HitTester;
class PointerEvents;
class Rect;

// One pointer action as a front end or a test gives it.
struct PointerCommand {
    enum class Type { Down, Move, Up, Scroll };
    Type type = Type::Move;
    Vec2 position;
    Vec2 scroll;
    PointerButton button = PointerButton::Primary;
    bool device = false;  // from a live pointer device: quick taps are folded (PointerInput::Device*)
};

namespace internal {

// The UI's state for one engine run. Made on first use; it hooks the frame then: pointer input at the
// frame's start, layout before drawing.
struct UiState {
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<HitTester>> testers;
    std::vector<Ref<PointerEvents>> systems;
    std::vector<Ref<Rect>> dirtyLayouts;
    bool rebuilding = false;
    // What the last canvas sync saw: the rects' change count and the root canvases' sizes.
    std::uint64_t syncedEpoch = 0;
    std::size_t syncedCanvases = 0;
    // Counts canvases enabled and disabled: either can change which canvas sizes a rect.
    std::uint64_t canvasEpoch = 1;

    std::vector<PointerCommand> pending;
    Vec2 pointer;
    bool pointerDown = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;

    std::function<std::shared_ptr<Sprite>(const std::string&)> spriteLoader;
};

UiState& State();

}  // namespace internal
}  // namespace engine::ui
