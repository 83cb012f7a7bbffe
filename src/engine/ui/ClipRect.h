#pragma once

#include "engine/Component.h"

namespace engine::ui {

// Clips what lies below its node to its rect: outside it nothing is drawn or hit (a scroll view's
// viewport, say).
class ClipRect final : public Component {};

}  // namespace engine::ui
