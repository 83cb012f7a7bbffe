#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace Vexmor::GameCore {

class BoardRule;
class Slot;

// Reads the pointer for the board and feeds it to the running level rule.
class ControlAssistant final : public engine::Component {
public:
    enum class ControlMode : int { Regular = 0, Click = 1, Autopilot = 2 };

    static ControlAssistant* main() { return _main.Get(); }

    // The node under the last ray cast.
    engine::Ref<engine::Node> hit;
    engine::Ref<engine::Camera> controlCamera;
    bool isMobilePlatform = false;
    std::function<bool()> isBegan;
    std::function<bool()> isPress;
    std::function<engine::Vec2()> getPoint;
    ControlMode currentMode = ControlMode::Regular;
    // The pick handlers of a booster waiting for its cell.
    engine::Event<Slot*> onClick;

    // Time runs, a session exists and it is playing.
    bool IsControl() const;
    // A press that began this frame and is still held.
    bool FreshPress() const;
    // A fresh press over a UI element.
    bool IsOverUI() const;
    // Click mode: a fresh press on a cell goes to every onClick handler.
    void ClickControl();

    // Feeds the rule each frame while control is allowed; ends when no session exists.
    static engine::Routine ControlRoutine(BoardRule* rule);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<ControlAssistant> _main;
};

}  // namespace Vexmor::GameCore
