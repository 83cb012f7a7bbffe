#pragma once

#include "engine/Math.h"

namespace engine::ui {

// A component that vetoes pointer hits on its node and everything below it: when it answers false for
// a screen point, the pointer passes to what lies beneath.
class HitFilter {
public:
    virtual ~HitFilter() = default;
    virtual bool IsHitValid(Vec2 screen) const = 0;
};

}  // namespace engine::ui
