#pragma once

#include "engine/Component.h"

namespace engine {

// A fading trail behind a moving node. The model keeps what the game reads and sets: how long a point
// of the trail lasts and whether the trail was cleared since it was last read.
class TrailRenderer final : public Component {
public:
    // Seconds a point of the trail takes to fade.
    float time = 0.3f;
    bool emitting = true;

    // Drops every point drawn so far.
    void Clear() { ++clears_; }
    int clears() const { return clears_; }

private:
    int clears_ = 0;
};

}  // namespace engine
