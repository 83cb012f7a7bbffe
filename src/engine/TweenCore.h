#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Curve.h"
#include "engine/Ease.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine {

// The state machine behind a tween handle: delay, loops, easing, callbacks and the clock.
// Subclasses say what a point of progress looks like (a value, or a sequence's timeline).
// Top-level tweens are advanced by the TweenManager; nested ones by their sequence.
class TweenCore {
public:
    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Not killed and not completed.
    bool Live() const { return !killed_ && !done_; }
    bool Killed() const { return killed_; }
    bool Playing() const { return Live() && playing_; }
    bool Nested() const { return parent_ != nullptr; }
    bool Fresh() const { return !begun_ && !started_; }
    bool UsesUnscaledTime() const { return unscaled_; }
    bool HasTarget(const Object* target) const { return hasTarget_ && target && target_.Get() == target; }
    const std::string& GetTag() const { return tag_; }

    // One frame of the tween's clock (top level).
    void Advance(double dt);
    // Moves to a time on the parent's timeline, counted from where the tween was placed.
    void DriveTo(double local, bool forward, bool callbacks);

    void Play();
    void Pause();
    void Restart();
    void Complete();
    virtual void Kill(bool complete = false);

    double LoopDuration() const { return duration_; }
    double TotalDuration() const;
    // Delay plus all loops: the room the tween takes in a sequence.
    double Span() const { return delay_ + TotalDuration(); }
    double DelayTime() const { return delay_; }
    double Elapsed(bool includeLoops) const;
    int CompletedLoops() const { return loopsDone_; }

    virtual void ForEachChild(const std::function<void(TweenCore&)>&) {}

    // Options, through the handle.
    void SetDelay(double seconds);
    void SetEase(Ease ease, std::optional<float> amplitude, float period);
    void SetCurve(Curve curve);
    void SetLoops(int count, LoopMode mode);
    void SetRelative(bool on);
    virtual bool StartAtValue() { return false; }
    void SetUnscaled(bool on) { unscaled_ = on; }
    void SetSpeedBased(bool on);
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    void SetTarget(Object* target);
    void SetDuration(double seconds) { duration_ = seconds > 0 ? seconds : 0; }
    void SetOnStart(std::function<void()> fn) { onStart_ = std::move(fn); }
    void SetOnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); }
    void SetOnLoop(std::function<void()> fn) { onLoop_ = std::move(fn); }
    void SetOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }

    // Placement in a sequence.
    void SetParent(TweenCore* parent) { parent_ = parent; }
    TweenCore* Parent() const { return parent_; }
    int LoopCount() const { return loops_; }
    bool SpeedBased() const { return speedBased_; }

protected:
    // Reads start values; runs once, when play first begins.
    virtual void Begin() {}
    // Shows a point of loop `loop`, `local` seconds into it.
    virtual void Show(int loop, double local, bool callbacks);
    // Shows eased progress p; `steps` finished loops to add in additive mode.
    virtual void Apply(float /*p*/, int /*steps*/) {}
    // Called when the tween is back before its start (restart, or a sequence rewinding).
    virtual void Rewound() {}
    // Changes made by the options after StartAtValue already jumped.
    virtual void RelativeChanged() {}

    float Progress(float u) const;
    // No ease to apply: time maps straight to progress.
    bool LinearTime() const { return !curve_ && ease_ == Ease::Linear; }
    bool TargetAlive() const { return !hasTarget_ || target_.Get() != nullptr; }
    void Call(const std::function<void()>& fn);

    // Sequences start linear, value tweens with the default ease.
    void SetInitialEase(Ease ease) { ease_ = ease; }
    bool Begun() const { return begun_; }
    bool Relative() const { return relative_; }
    LoopMode Mode() const { return loopMode_; }

private:
    void Start(bool callbacks);
    void SeekTo(double to, bool callbacks);
    void BackToStart();

    double duration_ = 0, delay_ = 0, delayLeft_ = 0;
    int loops_ = 1;
    LoopMode loopMode_ = LoopMode::Restart;
    Ease ease_ = kDefaultEase;
    std::optional<float> amplitude_;
    float period_ = 0;
    std::optional<Curve> curve_;
    bool relative_ = false, unscaled_ = false, speedBased_ = false;
    std::string tag_;
    Ref<Object> target_;
    bool hasTarget_ = false;
    std::function<void()> onStart_, onUpdate_, onLoop_, onComplete_;
    TweenCore* parent_ = nullptr;

    bool begun_ = false;    // start values read
    bool started_ = false;  // past the delay in this run
    bool playing_ = true, done_ = false, killed_ = false;
    double position_ = 0;  // seconds into all loops
    int loopsDone_ = 0;
};

}  // namespace engine
