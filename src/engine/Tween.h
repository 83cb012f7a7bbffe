#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/Curve.h"
#include "engine/Ease.h"
#include "engine/Math.h"

namespace engine {

class Object;
class TweenCore;

enum class LoopMode {
    Restart,   // every loop starts over from the start value
    PingPong,  // every other loop plays backwards
    Additive,  // every loop goes on from where the last one ended, by the same change
};

inline constexpr int kLoopForever = -1;

// Handle to a running tween or sequence (see docs/tweens.md). Copies refer to the same tween and
// do not keep it alive: once it has completed or was killed, the handle reads inactive and its
// operations do nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    // Tween of a value read and written through the given functions (float, Vec2 or Vec3). It
    // starts with the next tween pass of the frame; the start value is read when it starts.
    template <class T>
    static Tween Value(std::type_identity_t<std::function<T()>> get,
                       std::type_identity_t<std::function<void(const T&)>> set, T end, float duration) {
        static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>,
                      "tweens work on float, Vec2 and Vec3");
        return MakeValue(std::move(get), std::move(set), end, duration);
    }

    // Options. Delay, loops, relative, start-at-value and speed are read when the tween starts;
    // ease and callbacks may change at any time.
    Tween& Delay(float seconds);
    Tween& Easing(Ease ease);
    Tween& Easing(Ease ease, float overshootOrAmplitude, float period = 0);
    Tween& Easing(Curve curve);
    // count 1 plays once; kLoopForever never ends by itself.
    Tween& Loops(int count, LoopMode mode = LoopMode::Restart);
    // The end value is a change from the start value.
    Tween& Relative(bool on = true);
    // Jumps to the given value at once and tweens back to the current one (plain value tweens).
    Tween& StartAtValue();
    // Runs on unscaled time: time scale 0 does not stop it.
    Tween& Unscaled(bool on = true);
    // The duration given is a speed in units per second; the duration follows from the distance.
    Tween& AtSpeed(bool on = true);
    Tween& Tag(std::string tag);
    // Ties the tween to an object: it stops quietly when the object is destroyed.
    Tween& Target(Object* target);

    Tween& OnStart(std::function<void()> fn);     // each time play begins (after the delay)
    Tween& OnUpdate(std::function<void()> fn);    // after each change of the value
    Tween& OnLoop(std::function<void()> fn);      // at the end of every loop
    Tween& OnComplete(std::function<void()> fn);  // once, when the last loop ends

    void Play();
    void Pause();
    // Back to the start value, delay included, and playing.
    void Restart();
    // Jumps to the end (of the current loop when looping forever) and calls the callbacks due.
    void Complete();
    // A killed tween never calls back.
    void Kill(bool complete = false);

    bool IsActive() const;
    bool IsPlaying() const;
    // Seconds played, delay excluded, in the current loop or in all loops.
    float Elapsed(bool includeLoops = false) const;
    float Duration(bool includeLoops = false) const;
    int CompletedLoops() const;

    // Same tween (two empty handles are equal).
    bool operator==(const Tween& other) const;

protected:
    std::shared_ptr<TweenCore> Lock() const { return core_.lock(); }
    static std::shared_ptr<TweenCore> CoreOf(const Tween& tween) { return tween.core_.lock(); }

private:
    static Tween MakeValue(std::function<float()> get, std::function<void(const float&)> set, float end,
                           float duration);
    static Tween MakeValue(std::function<Vec2()> get, std::function<void(const Vec2&)> set, Vec2 end,
                           float duration);
    static Tween MakeValue(std::function<Vec3()> get, std::function<void(const Vec3&)> set, Vec3 end,
                           float duration);

    std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
