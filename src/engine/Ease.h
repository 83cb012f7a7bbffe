#pragma once

namespace engine {

// Progress curves for tweens: normalised time in [0, 1] to progress, 0 -> 0 and 1 -> 1.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // Swing between 0 and 1 a number of times, ending at 1.
    Flash, InFlash, OutFlash, InOutFlash,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr Ease kLastEase = Ease::InOutFlash;
inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kFlashCount = 3;

// The extra parameters mean, by family:
//   Back     overshootOrAmplitude = overshoot (1.70158 for the usual curve)
//   Elastic  amplitude (below 1 counts as 1), period (0 picks 0.3, or 0.45 for in-out)
//   Flash    number of times the curve reaches 1 (rounded, at least 1),
//            period = how much each swing back falls short of 0, in [0, 1]
// t is clamped to [0, 1].
float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period);
// With each family's usual parameters.
float Evaluate(Ease ease, float t);

}  // namespace engine
