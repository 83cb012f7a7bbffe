#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Math.h"
#include "engine/TweenCore.h"

namespace engine {

// A shape other than the straight line from start to end (paths, punches, shakes).
template <class T>
class ValueTrack {
public:
    virtual ~ValueTrack() = default;
    // Called once when the tween starts, with the value then; returns the distance covered, which
    // speed-based tweens turn into a duration.
    virtual float Begin(const T& start, bool relative) = 0;
    virtual T At(float progress) const = 0;
    // Added once per finished loop in additive loop mode.
    virtual T LoopOffset() const = 0;
};

namespace tween_math {
inline float Distance(float v) {
    return std::fabs(v);
}
inline float Distance(const Vec2& v) {
    return v.Length();
}
inline float Distance(const Vec3& v) {
    return v.Length();
}
}  // namespace tween_math

// A value read and written through functions, moved from its start to its end (or along a track).
template <class T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter get, Setter set, T end, float duration, std::unique_ptr<ValueTrack<T>> track = nullptr)
        : get_(std::move(get)), set_(std::move(set)), given_(end), track_(std::move(track)) {
        SetDuration(duration);
    }

    bool StartAtValue() override {
        if (Begun() || track_) return false;
        if (!fromGiven_) end_ = get_();
        fromGiven_ = true;
        JumpToGiven();
        return true;
    }

protected:
    void Begin() override {
        float distance;
        if (fromGiven_) {
            distance = tween_math::Distance(end_ - start_);
        } else {
            start_ = get_();
            if (track_) {
                distance = track_->Begin(start_, Relative());
            } else {
                end_ = Relative() ? start_ + given_ : given_;
                distance = tween_math::Distance(end_ - start_);
            }
        }
        if (SpeedBased()) {
            double speed = LoopDuration();
            SetDuration(speed > 0 ? distance / speed : 0);
        }
    }

    void Apply(float p, int steps) override {
        T v;
        if (track_)
            v = track_->At(p);
        else if (p == 1)
            v = end_;
        else if (p == 0)
            v = start_;
        else
            v = start_ + (end_ - start_) * p;
        if (steps > 0) v = v + (track_ ? track_->LoopOffset() : end_ - start_) * static_cast<float>(steps);
        set_(v);
    }

    void RelativeChanged() override {
        if (fromGiven_) JumpToGiven();
    }

private:
    void JumpToGiven() {
        start_ = Relative() ? end_ + given_ : given_;
        set_(start_);
    }

    Getter get_;
    Setter set_;
    T given_;
    T start_{}, end_{};
    bool fromGiven_ = false;
    std::unique_ptr<ValueTrack<T>> track_;
};

// Makes a value tween, ties it to the target when one is given and hands it to the tween pass.
template <class T>
Tween MakeValueTween(std::function<T()> get, std::function<void(const T&)> set, T end, float duration,
                     Object* target = nullptr, std::unique_ptr<ValueTrack<T>> track = nullptr);

}  // namespace engine
