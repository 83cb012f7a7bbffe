/*
 * Creates value tweens and passes the operations of the Tween handle on to its shared TweenCore.
 * MakeValueTween builds a core, gives it to the current TweenManager and returns a handle that
 * refers to it weakly. Each operation locks that reference first and does nothing if the core is
 * gone. Option setters return the handle either way, so chains need no checks, and queries fall
 * back to false or zero.
 */
#include "engine/Tween.h"

#include "engine/Log.h"
#include "engine/TweenCore.h"
#include "engine/TweenManager.h"
#include "engine/ValueTween.h"

namespace engine {

template <class T>
Tween MakeValueTween(std::function<T()> get, std::function<void(const T&)> set, T end, float duration,
                     Object* target, std::unique_ptr<ValueTrack<T>> track) {
    auto core =
        std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration, std::move(track));
    if (target) core->SetTarget(target);
    // The returned handle is weak and cannot keep the core alive once this function returns.
    TweenManager::Current().Add(core);
    return Tween(core);
}

// The template body is visible only in this source file, so callers elsewhere link to these
// instantiations. Another value type needs its own entry here.
template Tween MakeValueTween<float>(std::function<float()>, std::function<void(const float&)>, float, float,
                                     Object*, std::unique_ptr<ValueTrack<float>>);
template Tween MakeValueTween<Vec2>(std::function<Vec2()>, std::function<void(const Vec2&)>, Vec2, float,
                                    Object*, std::unique_ptr<ValueTrack<Vec2>>);
template Tween MakeValueTween<Vec3>(std::function<Vec3()>, std::function<void(const Vec3&)>, Vec3, float,
                                    Object*, std::unique_ptr<ValueTrack<Vec3>>);

// Target and track keep their declared defaults; a target can be set later through Target().
Tween Tween::MakeValue(std::function<float()> get, std::function<void(const float&)> set, float end,
                       float duration) {
    return MakeValueTween<float>(std::move(get), std::move(set), end, duration);
}

Tween Tween::MakeValue(std::function<Vec2()> get, std::function<void(const Vec2&)> set, Vec2 end,
                       float duration) {
    return MakeValueTween<Vec2>(std::move(get), std::move(set), end, duration);
}

Tween Tween::MakeValue(std::function<Vec3()> get, std::function<void(const Vec3&)> set, Vec3 end,
                       float duration) {
    return MakeValueTween<Vec3>(std::move(get), std::move(set), end, duration);
}

Tween& Tween::Delay(float seconds) {
    if (auto c = Lock()) c->SetDelay(seconds);
    return *this;
}

Tween& Tween::Easing(Ease ease) {
    // Passing no amplitude also clears one set earlier, so the ease runs with its own defaults.
    if (auto c = Lock()) c->SetEase(ease, std::nullopt, 0);
    return *this;
}

Tween& Tween::Easing(Ease ease, float overshootOrAmplitude, float period) {
    // An amplitude of 0 still counts as given, since the core tests whether the optional is set.
    if (auto c = Lock()) c->SetEase(ease, overshootOrAmplitude, period);
    return *this;
}

Tween& Tween::Easing(Curve curve) {
    // The curve overrides the ease until an ease is set again, which drops the curve.
    if (auto c = Lock()) c->SetCurve(std::move(curve));
    return *this;
}

Tween& Tween::Loops(int count, LoopMode mode) {
    if (auto c = Lock()) c->SetLoops(count, mode);
    return *this;
}

Tween& Tween::Relative(bool on) {
    if (auto c = Lock()) c->SetRelative(on);
    return *this;
}

Tween& Tween::StartAtValue() {
    // An expired handle stays silent; the warning is only for a core that refuses.
    if (auto c = Lock())
        if (!c->StartAtValue())
            Log::Warning("StartAtValue works only on a plain value tween that has not started");
    return *this;
}

Tween& Tween::Unscaled(bool on) {
    if (auto c = Lock()) c->SetUnscaled(on);
    return *this;
}

Tween& Tween::AtSpeed(bool on) {
    if (auto c = Lock()) c->SetSpeedBased(on);
    return *this;
}

Tween& Tween::Tag(std::string tag) {
    if (auto c = Lock()) c->SetTag(std::move(tag));
    return *this;
}

Tween& Tween::Target(Object* target) {
    if (auto c = Lock()) c->SetTarget(target);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    if (auto c = Lock()) c->SetOnStart(std::move(fn));
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto c = Lock()) c->SetOnUpdate(std::move(fn));
    return *this;
}

Tween& Tween::OnLoop(std::function<void()> fn) {
    if (auto c = Lock()) c->SetOnLoop(std::move(fn));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto c = Lock()) c->SetOnComplete(std::move(fn));
    return *this;
}

void Tween::Play() {
    if (auto c = Lock()) c->Play();
}

void Tween::Pause() {
    if (auto c = Lock()) c->Pause();
}

void Tween::Restart() {
    if (auto c = Lock()) c->Restart();
}

void Tween::Complete() {
    // Callbacks can run inside this call. The locked pointer keeps the core alive until it
    // returns, even if one of them drops the tween.
    if (auto c = Lock()) c->Complete();
}

void Tween::Kill(bool complete) {
    if (auto c = Lock()) c->Kill(complete);
}

bool Tween::IsActive() const {
    auto c = Lock();
    // A core may outlive its tween while something still holds it, so a successful lock alone does
    // not mean active.
    return c && c->Live();
}

bool Tween::IsPlaying() const {
    auto c = Lock();
    return c && c->Playing();
}

float Tween::Elapsed(bool includeLoops) const {
    auto c = Lock();
    return c ? static_cast<float>(c->Elapsed(includeLoops)) : 0.0f;
}

float Tween::Duration(bool includeLoops) const {
    auto c = Lock();
    if (!c) return 0;
    // The total is infinity for a tween that loops forever.
    return static_cast<float>(includeLoops ? c->TotalDuration() : c->LoopDuration());
}

int Tween::CompletedLoops() const {
    auto c = Lock();
    return c ? c->CompletedLoops() : 0;
}

bool Tween::operator==(const Tween& other) const {
    // Compares ownership, not locked pointers: once expired, all handles lock to null, and two
    // different finished tweens would look equal.
    return !core_.owner_before(other.core_) && !other.core_.owner_before(core_);
}

}  // namespace engine
