#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace engine {

// Base of the animation stand-ins: the engine advances every live, active one once a frame in the
// Animate phase, on scaled time unless it asks for unscaled time.
class Animated : public Component {
public:
    bool unscaledTime = false;

protected:
    // Seconds of this frame; not called while the node is inactive or the component disabled.
    virtual void Advance(float dt) = 0;
    virtual void OnAnimatedCreate() {}

    void OnCreate() final;
    // A stand-in with nothing to advance leaves the frame's stepping until it has again; it keeps
    // its place among the others.
    void SetAdvancing(bool advancing);

private:
    friend class AnimationDriver;
    bool advancing_ = true;
    std::uint64_t order_ = 0;  // its place among the stand-ins, 0 before it is stepped at all
};

}  // namespace engine
