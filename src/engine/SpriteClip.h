#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Hides the parts of the sprites below its node that fall outside a rectangle of the node's own
// space. Only sprites on the layers in `layers` are clipped (one bit per layer, as a camera's mask).
class SpriteClip final : public Component {
public:
    Vec2 center{0, 0};
    Vec2 size{0, 0};
    std::uint32_t layers = ~0u;

    bool Clips(int layer) const { return layer >= 0 && layer < 32 && (layers & (1u << layer)) != 0; }
    // The rectangle's corners in world space: lower-left, upper-left, upper-right, lower-right.
    void WorldCorners(Vec3 out[4]) const;
};

}  // namespace engine
