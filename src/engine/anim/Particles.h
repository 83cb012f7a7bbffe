#pragma once

#include "engine/Event.h"
#include "engine/anim/Animated.h"

namespace engine {

// A particle emitter stand-in: it emits for its duration (for ever when looping) and is alive until
// its last particle's lifetime has passed. Stopped fires once when it is no longer alive; the stop
// action may then hide or destroy its node.
class Particles final : public Animated {
public:
    enum class StopAction : int { None = 0, Disable = 1, Destroy = 2 };

    float duration = 1;
    float startLifetime = 1;
    bool loop = false;
    bool playOnAwake = true;
    StopAction stopAction = StopAction::None;

    void Play();
    // Stops emitting; the particles out live on (or go at once when clear is set).
    void Stop(bool clear = false);
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && emitting_; }
    bool IsAlive() const { return playing_; }
    float Time() const { return time_; }
    // Seconds from play to the end of the last particle; negative for a looping emitter.
    float TotalLength() const { return loop ? -1 : duration + startLifetime; }

    Event<> Stopped;

protected:
    void OnAnimatedCreate() override;
    void Advance(float dt) override;

private:
    void Finish();

    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0;
    float stopAt_ = -1;
};

}  // namespace engine
