/*
 * Keeps the clock of one tween: delay, start, loops, end and callbacks. Advance adds frame time,
 * while DriveTo places the tween at a local time given by its caller; both move it through SeekTo,
 * which walks loop by loop. Show turns the time within a loop into eased progress for Apply.
 * Callbacks may kill the tween, so its state is tested again before playback goes on.
 */
#include "engine/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"

namespace engine {
namespace {

// Frame times are summed doubles and durations come in as floats: ends within this count as reached.
constexpr double kEps = 1e-5;

}  // namespace

double TweenCore::TotalDuration() const {
    // With an infinite total, the clamp and the end test in SeekTo never stop an endless tween.
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return duration_ * loops_;
}

double TweenCore::Elapsed(bool includeLoops) const {
    if (includeLoops) return position_;
    // By now loopsDone_ includes the last loop, so the subtraction would give 0: two loops of 1.5
    // s end at 3 - 3.
    if (done_) return duration_;
    return position_ - duration_ * loopsDone_;
}

void TweenCore::SetDelay(double seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    // After the start, a new delay leaves the current countdown alone; Restart picks it up.
    if (!started_) delayLeft_ = delay_;
}

void TweenCore::SetEase(Ease ease, std::optional<float> amplitude, float period) {
    ease_ = ease;
    amplitude_ = amplitude;
    period_ = period;
    curve_.reset();
}

void TweenCore::SetCurve(Curve curve) {
    curve_ = std::move(curve);
}

void TweenCore::SetLoops(int count, LoopMode mode) {
    // A count of 0 becomes 1, and any negative count means forever.
    loops_ = count < 0 ? kLoopForever : std::max(1, count);
    loopMode_ = mode;
}

void TweenCore::SetRelative(bool on) {
    if (begun_) return;
    relative_ = on;
    RelativeChanged();
}

void TweenCore::SetSpeedBased(bool on) {
    if (!begun_) speedBased_ = on;
}

void TweenCore::SetTarget(Object* target) {
    target_ = Ref<Object>(target);
    hasTarget_ = target != nullptr;
}

float TweenCore::Progress(float u) const {
    if (curve_) return curve_->Evaluate(u);
    return amplitude_ ? Evaluate(ease_, u, *amplitude_, period_) : Evaluate(ease_, u);
}

void TweenCore::Call(const std::function<void()>& fn) {
    if (!fn || killed_) return;
    // A copy: the callback may replace itself.
    auto copy = fn;
    Guarded(copy, tag_.empty() ? "tween" : "tween " + tag_);
}

void TweenCore::Advance(double dt) {
    if (!Live() || !playing_) return;
    if (!TargetAlive()) {
        killed_ = true;
        return;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > kEps) return;
        // Time beyond the delay goes into play: 0.01 s left and a 0.016 s frame give 0.006 s. The
        // max covers a remainder within kEps, which would give a negative step.
        dt = std::max(0.0, -delayLeft_);
        delayLeft_ = 0;
    }
    if (!started_) {
        Start(true);
        if (!Live()) return;
    }
    SeekTo(position_ + dt, true);
}

void TweenCore::DriveTo(double local, bool forward, bool callbacks) {
    if (killed_) return;
    if (!TargetAlive()) {
        killed_ = true;
        return;
    }
    // Local time includes the delay: with a delay of 0.5, local 0.8 is position 0.3.
    double t = local - delay_;
    if (forward) {
        if (t < 0) return;
        if (!started_) {
            Start(callbacks);
            if (killed_) return;
        }
        if (!done_) SeekTo(t, callbacks);
        return;
    }
    // Nothing has played, so there is nothing to rewind. Backward moves run without callbacks,
    // whatever the argument says.
    if (!started_ && !done_) return;
    done_ = false;
    if (t <= 0)
        BackToStart();
    else
        SeekTo(t, false);
}

void TweenCore::Start(bool callbacks) {
    // A rewind clears started_ but not begun_, so playing again repeats onStart_ without another
    // Begin.
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    started_ = true;
    if (callbacks) Call(onStart_);
}

void TweenCore::BackToStart() {
    // Shows the start value while position_ still holds the old place; SeekTo needs that to take
    // its backward branch.
    if (begun_ && position_ > 0) SeekTo(0, false);
    position_ = 0;
    loopsDone_ = 0;
    started_ = false;
    Rewound();
}

void TweenCore::SeekTo(double to, bool callbacks) {
    const double d = duration_;
    const double total = TotalDuration();
    to = std::clamp(to, 0.0, total);
    if (to + kEps >= total) to = total;

    if (to < position_) {
        // Backwards: only a sequence does this, and without callbacks.
        done_ = false;
        // A loop boundary belongs to the loop ending there: with d 2, seeking to 4 gives loop 1 at
        // local time 2, not loop 2 at 0.
        int loop = d > 0 ? static_cast<int>(std::ceil(to / d)) - 1 : 0;
        if (loops_ >= 0) loop = std::min(loop, loops_ - 1);
        loop = std::max(loop, 0);
        loopsDone_ = loop;
        position_ = to;
        Show(loop, to - d * loop, false);
        return;
    }

    // Ends each loop passed on the way, so a long step skips no loop end. With d 1, going from 0.9
    // to 2.3 ends loops 0 and 1, then shows loop 2 at 0.3.
    while (Live()) {
        double loopEnd = d * (loopsDone_ + 1);
        if (d > 0 && to + kEps < loopEnd) {
            position_ = to;
            Show(loopsDone_, to - d * loopsDone_, callbacks);
            if (callbacks) Call(onUpdate_);
            return;
        }
        position_ = loops_ >= 0 ? std::min(loopEnd, total) : loopEnd;
        Show(loopsDone_, d, callbacks);
        if (killed_) return;
        if (callbacks) Call(onUpdate_);
        // Counted before the callback, so onLoop_ runs with the ended loop included.
        ++loopsDone_;
        if (callbacks) Call(onLoop_);
        if (loops_ >= 0 && loopsDone_ >= loops_) {
            done_ = true;
            if (callbacks) Call(onComplete_);
            return;
        }
        if (d <= 0) return;  // a zero-length endless loop ends one loop per frame
    }
}

void TweenCore::Show(int loop, double local, bool) {
    if (!TargetAlive()) {
        killed_ = true;
        return;
    }
    const double d = duration_;
    // A zero duration goes straight to the end value and avoids dividing by zero.
    float u = d > 0 ? static_cast<float>(std::clamp(local / d, 0.0, 1.0)) : 1.0f;
    // Mirrored before easing, so odd loops retrace the same eased path backwards.
    if (loopMode_ == LoopMode::PingPong && loop % 2 == 1) u = 1 - u;
    Apply(Progress(u), loopMode_ == LoopMode::Additive ? loop : 0);
}

void TweenCore::Play() {
    // Nested tweens ignore this, as they do Pause, Restart and Complete.
    if (!Nested()) playing_ = true;
}

void TweenCore::Pause() {
    if (!Nested()) playing_ = false;
}

void TweenCore::Restart() {
    if (!Live() || Nested()) return;
    BackToStart();
    delayLeft_ = delay_;
    playing_ = true;
}

void TweenCore::Complete() {
    if (!Live() || Nested()) return;
    if (!started_) {
        delayLeft_ = 0;
        Start(true);
        if (!Live()) return;
    }
    // Looping forever: this loop is the last.
    if (loops_ < 0) loops_ = loopsDone_ + 1;
    // The total is finite by now, so this plays out the remaining loops with their callbacks.
    SeekTo(TotalDuration(), true);
}

void TweenCore::Kill(bool complete) {
    // Must come before killed_ is set, because Call runs nothing afterwards.
    if (complete) Complete();
    killed_ = true;
}

}  // namespace engine
