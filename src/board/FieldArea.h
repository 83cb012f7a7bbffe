#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::ui {
class Rect;
}

namespace Vexmor::GameCore {

// The rectangle of the level screen that the board may use.
class FieldArea final : public engine::Component {
public:
    static FieldArea* main() { return _main.Get(); }

    engine::Ref<engine::ui::Rect> rect;
    static inline engine::Vec2 position{};
    static inline engine::Vec2 size{};
    static inline engine::Vec2 screen_size{};
    static inline bool Init = false;
    static inline bool Valid = false;

    // Takes the rectangle's anchored position and size and its parent's size.
    static void UpdateParameters();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<FieldArea> _main;
};

}  // namespace Vexmor::GameCore
