/*
 * Runs an emitter as a plain clock: Play resets it, Advance adds time, and Finish ends it once the
 * last lifetime after the stop moment is over.
 */
#include "engine/anim/Particles.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine {

void Particles::OnAnimatedCreate() {
    if (playOnAwake) Play();
}

void Particles::Play() {
    playing_ = true;
    emitting_ = true;
    time_ = 0;
    stopAt_ = -1;
}

void Particles::Stop(bool clear) {
    if (!playing_) return;
    if (clear) {
        Finish();
        return;
    }
    if (emitting_) {
        emitting_ = false;
        stopAt_ = time_;
    }
}

void Particles::Finish() {
    playing_ = false;
    emitting_ = false;
    // The flags are already down, so listeners see IsAlive as false.
    Stopped.Invoke();
    switch (stopAction) {
        case StopAction::Disable: GetNode()->SetActive(false); break;
        case StopAction::Destroy: Node::Destroy(GetNode()); break;
        case StopAction::None: break;
    }
}

void Particles::Advance(float dt) {
    if (!playing_) return;
    time_ += dt;
    if (emitting_ && !loop && time_ >= duration) {
        emitting_ = false;
        // The planned end rather than time_: with duration 1 and lifetime 1, a first step of 2.5
        // finishes at once.
        stopAt_ = duration;
    }
    if (!emitting_ && time_ >= stopAt_ + std::max(0.f, startLifetime)) Finish();
}

}  // namespace engine
