#pragma once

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

private:
    friend class AnimationDriver;
};

}  // namespace engine
