/*
 * Computes tween progress from normalised time. The four-argument Evaluate pins both ends to
 * exactly 0 and 1, then dispatches to a formula or to one of the family helpers; the two-argument
 * form fills in the family's parameters and calls it. In between, the back and elastic curves may
 * leave the range from 0 to 1. The functions keep no state, so a result depends only on the
 * arguments.
 */
#include "engine/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Phase shift that makes the elastic wave start from its rest value.
float ElasticShift(float& amplitude, float period) {
    // The amplitude is raised through the reference, so callers must use it after this call. asin
    // needs an argument of at most 1, and an amplitude of exactly 1 gives period / 4 on both
    // paths.
    if (amplitude < 1) {
        amplitude = 1;
        return period / 4;
    }
    return period / kTwoPi * std::asin(1 / amplitude);
}

float InElastic(float t, float a, float p) {
    // The ends are returned directly because the decaying exponential never reaches zero by
    // itself.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (p <= 0) p = 0.3f;
    float s = ElasticShift(a, p);
    t -= 1;
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (p <= 0) p = 0.3f;
    float s = ElasticShift(a, p);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

// Runs the in curve over the first half and the out curve over the second. At t = 0.5 the sine
// equals -1 / a, so both branches give 0.5 and the curve has no jump.
float InOutElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (p <= 0) p = 0.3f * 1.5f;
    float s = ElasticShift(a, p);
    t = t * 2 - 1;
    if (t < 0) return -0.5f * a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p);
    return 0.5f * a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

// Dips below 0 before rising: with s = 1.70158 and t = 0.5 the result is about -0.088.
float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }

// The mirror image of InBack, equal to 1 - InBack(1 - t), so it overshoots above 1 before
// settling.
float OutBack(float t, float s) {
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

float InOutBack(float t, float s) {
    // Both halves must use the same scaled overshoot; s cancels out at the middle, where each half
    // gives 0.5.
    s *= 1.525f;
    t *= 2;
    if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

// Rises 0 -> 1, then swings back and up again until it has reached 1 `count` times.
// The j-th swing back stops at 1 - (1 - decay)^j.
float FlashWave(float t, float count, float decay) {
    // n peaks need one rise plus a fall and a rise for each further peak, hence 2n - 1 halves.
    // With count 3, decay 0.5 and t = 0.3, x is 1.5: halfway down the first swing to a trough of
    // 0.5, giving 0.75.
    int n = std::max(1, static_cast<int>(std::lround(count)));
    decay = std::clamp(decay, 0.0f, 1.0f);
    int halves = 2 * n - 1;
    float x = t * static_cast<float>(halves);
    // The min keeps the index in the last half if rounding lifts x to the full number of halves.
    int k = std::min(halves - 1, static_cast<int>(x));
    float u = x - static_cast<float>(k);
    if (k == 0) return u;
    // Swing j goes down (odd k) from 1 to the trough and back up (even k).
    int j = (k + 1) / 2;
    float trough = 1 - std::pow(1 - decay, static_cast<float>(j));
    return k % 2 == 1 ? 1 - (1 - trough) * u : trough + (1 - trough) * u;
}

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPow(float t, int n) { return Power(t, n); }
float OutPow(float t, int n) { return 1 - Power(1 - t, n); }
// Two scaled halves that meet at 0.5: for n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOutPow(float t, int n) {
    return t < 0.5f ? 0.5f * Power(2 * t, n) : 1 - 0.5f * Power(2 - 2 * t, n);
}

}  // namespace

float Evaluate(Ease ease, float t, float amp, float period) {
    if (!(t > 0)) return 0;  // NaN reads as the start
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        // Tends to 1/1024 rather than 0 at the start, so the early return for t = 0 matters here.
        case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, 10 - 20 * t);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * t * t))
                            : 0.5f * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
        case Ease::InElastic: return InElastic(t, amp, period);
        case Ease::OutElastic: return OutElastic(t, amp, period);
        case Ease::InOutElastic: return InOutElastic(t, amp, period);
        case Ease::InBack: return InBack(t, amp);
        case Ease::OutBack: return OutBack(t, amp);
        case Ease::InOutBack: return InOutBack(t, amp);
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * (1 + OutBounce(2 * t - 1));
        // The flashes come faster (in), slower (out) or both, as the quad curves warp time.
        case Ease::Flash: return FlashWave(t, amp, period);
        case Ease::InFlash: return FlashWave(InPow(t, 2), amp, period);
        case Ease::OutFlash: return FlashWave(OutPow(t, 2), amp, period);
        case Ease::InOutFlash: return FlashWave(InOutPow(t, 2), amp, period);
    }
    // Reached only by a value that is none of the enumerators; it progresses linearly.
    return t;
}

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::InElastic:
        case Ease::OutElastic:
        // A period of 0 lets the elastic helpers pick their own default.
        case Ease::InOutElastic: return Evaluate(ease, t, 1, 0);
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        // Here the 0 is the decay, so each swing goes all the way back to 0.
        case Ease::InOutFlash: return Evaluate(ease, t, kFlashCount, 0);
        // Only the back curves read the overshoot; the other families that land here ignore it.
        default: return Evaluate(ease, t, kBackOvershoot, 0);
    }
}

}  // namespace engine
