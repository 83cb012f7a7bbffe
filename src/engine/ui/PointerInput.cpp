/*
 * Turns pointer actions into queued commands and replays them in order once per frame. The
 * injecting and device calls append to the pending list in the shared UI state; ProcessFrame takes
 * that list, updates the pointer position and button flags command by command and passes the
 * commands to the current event system. The queries read what the last ProcessFrame left, not what
 * has been queued since. A device click that fits into one frame is split, its tail going back to
 * the pending list for the next frame.
 */
#include "engine/ui/PointerInput.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/ui/HitTester.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiState.h"

namespace engine::ui {
namespace {

void Queue(PointerCommand::Type type, Vec2 position, Vec2 scroll = {},
           PointerButton button = PointerButton::Primary, bool device = false) {
    internal::State().pending.push_back({type, position, scroll, button, device});
}

float Distance(Vec2 a, Vec2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Where the frame's handling stops: just past a device press whose release follows in the same
// batch with the pointer kept near the press; commands.size() when nothing is held back.
size_t FoldPoint(const std::vector<PointerCommand>& commands) {
    // A device press at (100, 100), a move to (105, 100) and a release there give 1: the press is
    // handled now, the move and the release wait. With the move at (120, 100) the distance of 20
    // passes the slop, and without a later press nothing is held.
    for (size_t d = 0; d < commands.size(); ++d) {
        const PointerCommand& down = commands[d];
        if (!down.device || down.type != PointerCommand::Type::Down) continue;
        for (size_t i = d + 1; i < commands.size(); ++i) {
            const PointerCommand& c = commands[i];
            if (c.type == PointerCommand::Type::Scroll) continue;
            if (c.type == PointerCommand::Type::Down || Distance(c.position, down.position) > PointerInput::kTapSlop)
                break;
            if (c.type == PointerCommand::Type::Up) return c.device ? d + 1 : commands.size();
        }
    }
    return commands.size();
}

}  // namespace

void PointerInput::InjectDown(Vec2 screen, PointerButton button) {
    Queue(PointerCommand::Type::Down, screen, {}, button);
}
void PointerInput::InjectMove(Vec2 screen) {
    Queue(PointerCommand::Type::Move, screen);
}
void PointerInput::InjectUp(Vec2 screen) {
    Queue(PointerCommand::Type::Up, screen);
}
void PointerInput::DeviceDown(Vec2 screen) {
    Queue(PointerCommand::Type::Down, screen, {}, PointerButton::Primary, true);
}
void PointerInput::DeviceMove(Vec2 screen) {
    Queue(PointerCommand::Type::Move, screen, {}, PointerButton::Primary, true);
}
void PointerInput::DeviceUp(Vec2 screen) {
    Queue(PointerCommand::Type::Up, screen, {}, PointerButton::Primary, true);
}
void PointerInput::InjectScroll(Vec2 screen, Vec2 delta) {
    Queue(PointerCommand::Type::Scroll, screen, delta);
}

void PointerInput::InjectTap(Vec2 screen) {
    InjectDown(screen);
    InjectUp(screen);
}

void PointerInput::InjectDrag(Vec2 from, Vec2 to, int steps) {
    InjectDown(from);
    // With no steps the loop would make no move and the release would jump. The last move (i ==
    // steps) lands on the end point itself; four steps stop at 1/4, 1/2, 3/4 and the whole way.
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i)
        InjectMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    InjectUp(to);
}

Vec2 PointerInput::Position() {
    return internal::State().pointer;
}
bool PointerInput::IsDown() {
    return internal::State().pointerDown;
}
bool PointerInput::PressedThisFrame() {
    return internal::State().pressedThisFrame;
}
bool PointerInput::ReleasedThisFrame() {
    return internal::State().releasedThisFrame;
}

bool PointerInput::IsOverUi(Vec2 screen) {
    return !HitTester::HitAll(screen).empty();
}

void PointerInput::ProcessFrame() {
    auto& state = internal::State();
    // The flags last until the next call, so a frame without input has to clear them too.
    state.pressedThisFrame = state.releasedThisFrame = false;
    if (state.pending.empty()) {
        if (PointerEvents* system = PointerEvents::Current()) system->UpdateSelected();
        return;
    }
    // The batch is taken out first: a handler that injects input appends to pending, which must
    // not change the list being walked, and that input waits for the next frame.
    auto commands = std::move(state.pending);
    state.pending.clear();
    const size_t fold = FoldPoint(commands);
    if (fold < commands.size()) {
        // Put back before the loop runs, so the held tail stays ahead of what handlers queue.
        state.pending.insert(state.pending.begin(), commands.begin() + static_cast<std::ptrdiff_t>(fold),
                             commands.end());
        commands.resize(fold);
    }
    for (auto& c : commands) {
        // The state is set before the event system hears of the command, so handlers that query
        // the pointer see its result.
        state.pointer = c.position;
        if (c.type == PointerCommand::Type::Down) {
            state.pointerDown = true;
            state.pressedThisFrame = true;
        } else if (c.type == PointerCommand::Type::Up) {
            state.pointerDown = false;
            state.releasedThisFrame = true;
        }
        if (PointerEvents* system = PointerEvents::Current()) system->Handle(c);
    }
    if (PointerEvents* system = PointerEvents::Current()) system->UpdateSelected();
}

}  // namespace engine::ui
