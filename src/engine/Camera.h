#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// An orthographic camera looking down the z axis from its node. The size is half the height of the
// view in world units; the width follows from the screen's aspect.
class Camera final : public Component {
public:
    float orthographicSize = 5;
    // Draw order: higher draws later.
    float depth = 0;
    // The node layers this camera draws, one bit per layer (bit n for layer n).
    std::uint32_t cullingMask = ~0u;

    static constexpr std::uint32_t LayerBit(int layer) {
        return layer >= 0 && layer < 32 ? 1u << layer : 0u;
    }
    bool Sees(int layer) const { return (cullingMask & LayerBit(layer)) != 0; }

    // The world point under a screen pixel (origin lower-left), on the camera's plane.
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
};

}  // namespace engine
