/*
 * Pins the easing functions and the keyed curve to known numbers. The ease checks call Evaluate
 * with a curve, a time and sometimes two shape parameters, and cover the ends, sampled middles,
 * overshoot and the flash family. The curve checks build a Curve from keys of time, value,
 * in-tangent and out-tangent and compare its Hermite interpolation with hand-worked results. The
 * cases share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/Curve.h"
#include "engine/Ease.h"

using namespace engine;

namespace {

// Casts each integer from 0 to kLastEase, so the enumerators must stay contiguous and kLastEase
// must be the highest, or the end checks miss a curve.
std::vector<Ease> AllEases() {
    std::vector<Ease> out;
    for (int i = 0; i <= static_cast<int>(kLastEase); ++i) out.push_back(static_cast<Ease>(i));
    return out;
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : AllEases()) {
        SCOPED_TRACE(static_cast<int>(e));
        // The ends are compared exactly, which the bare formulas do not all give: InExpo follows
        // 2^(10(t-1)), which at 0 is 2^-10, about 0.00098, and not 0.
        EXPECT_EQ(Evaluate(e, 0), 0.0f);
        EXPECT_EQ(Evaluate(e, 1), 1.0f);
        // Outside the range it holds the ends.
        EXPECT_EQ(Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(e, 1.5f), 1.0f);
    }
}

TEST(EaseTest, DefaultIsOutQuad) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

struct Sampled {
    Ease ease;
    float at25, at50, at75;
};

// Worked out separately from the closed forms of each curve.
TEST(EaseTest, SampledValuesMatchTheCurves) {
    // In and out variants mirror each other, out(t) = 1 - in(1 - t): InQuad at 0.25 is 0.0625 and
    // OutQuad at 0.75 is 0.9375. InBack at 0.5 with overshoot 1.70158 is 0.25 * (2.70158 * 0.5 -
    // 1.70158) = -0.0876975.
    const Sampled table[] = {
        {Ease::Linear, 0.25f, 0.5f, 0.75f},
        {Ease::InSine, 0.0761205f, 0.2928932f, 0.6173166f},
        {Ease::OutSine, 0.3826834f, 0.7071068f, 0.9238795f},
        {Ease::InOutSine, 0.1464466f, 0.5000000f, 0.8535534f},
        {Ease::InQuad, 0.0625000f, 0.2500000f, 0.5625000f},
        {Ease::OutQuad, 0.4375000f, 0.7500000f, 0.9375000f},
        {Ease::InOutQuad, 0.1250000f, 0.5000000f, 0.8750000f},
        {Ease::InCubic, 0.0156250f, 0.1250000f, 0.4218750f},
        {Ease::OutCubic, 0.5781250f, 0.8750000f, 0.9843750f},
        {Ease::InOutCubic, 0.0625000f, 0.5000000f, 0.9375000f},
        {Ease::InQuart, 0.0039062f, 0.0625000f, 0.3164062f},
        {Ease::OutQuart, 0.6835938f, 0.9375000f, 0.9960938f},
        {Ease::InOutQuart, 0.0312500f, 0.5000000f, 0.9687500f},
        {Ease::InQuint, 0.0009766f, 0.0312500f, 0.2373047f},
        {Ease::OutQuint, 0.7626953f, 0.9687500f, 0.9990234f},
        {Ease::InOutQuint, 0.0156250f, 0.5000000f, 0.9843750f},
        {Ease::InExpo, 0.0055243f, 0.0312500f, 0.1767767f},
        {Ease::OutExpo, 0.8232233f, 0.9687500f, 0.9944757f},
        {Ease::InOutExpo, 0.0156250f, 0.5000000f, 0.9843750f},
        {Ease::InCirc, 0.0317542f, 0.1339746f, 0.3385622f},
        {Ease::OutCirc, 0.6614378f, 0.8660254f, 0.9682458f},
        {Ease::InOutCirc, 0.0669873f, 0.5000000f, 0.9330127f},
        {Ease::InBack, -0.0641366f, -0.0876975f, 0.1825903f},
        {Ease::OutBack, 0.8174097f, 1.0876975f, 1.0641366f},
        {Ease::InOutBack, -0.0996818f, 0.5000000f, 1.0996818f},
        {Ease::InElastic, -0.0055243f, -0.0156250f, 0.0883883f},
        {Ease::OutElastic, 0.9116117f, 1.0156250f, 1.0055243f},
        {Ease::InOutElastic, 0.0119694f, 0.5000000f, 0.9880306f},
        {Ease::InBounce, 0.0273438f, 0.2343750f, 0.5273438f},
        {Ease::OutBounce, 0.4726562f, 0.7656250f, 0.9726562f},
        {Ease::InOutBounce, 0.1171875f, 0.5000000f, 0.8828125f},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(static_cast<int>(row.ease));
        // The tolerance leaves room for float error and for the table's rounding to seven
        // decimals.
        EXPECT_NEAR(Evaluate(row.ease, 0.25f), row.at25, 2e-6f);
        EXPECT_NEAR(Evaluate(row.ease, 0.5f), row.at50, 2e-6f);
        EXPECT_NEAR(Evaluate(row.ease, 0.75f), row.at75, 2e-6f);
    }
}

// For OutBack with overshoot s and u = t - 1 the value is 1 + u^2 * ((s + 1) * u + s), so s = 3 at
// 0.5 gives 1 + 0.25 * (-2 + 3) = 1.25.
TEST(EaseTest, ParametersShapeBackAndElastic) {
    // A larger overshoot goes further past the end.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, 3.0f, 0), 1.25f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f), Evaluate(Ease::OutBack, 0.5f, kBackOvershoot, 0), 1e-7f);
    // Amplitude 2, period 0.5: 2 * 2^-2.5 * sin(5pi/6) + 1.
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.25f, 2.0f, 0.5f), 1.1767767f, 2e-6f);
    // Amplitudes below 1 are the usual curve.
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.25f, 0.2f, 0), Evaluate(Ease::OutElastic, 0.25f), 1e-7f);
}

TEST(EaseTest, OutBackOvershootsAndBounceStaysInRange) {
    float peak = 0;
    // The default overshoot tops out near 1.1 at about t = 0.58, and steps of 0.001 land close
    // enough to it for the 1.09 bound.
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, Evaluate(Ease::OutBack, i / 1000.0f));
    EXPECT_GT(peak, 1.09f);
    for (Ease e : {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}) {
        for (int i = 0; i <= 1000; ++i) {
            float v = Evaluate(e, i / 1000.0f);
            // ASSERT ends the test at the first bad sample, so one broken curve does not print a
            // thousand failures.
            ASSERT_GE(v, 0.0f) << static_cast<int>(e) << " at " << i;
            ASSERT_LE(v, 1.0f) << static_cast<int>(e) << " at " << i;
        }
    }
}

TEST(EaseTest, FlashSwingsBackBeforeEndingAtOne) {
    // Two flashes: up by 1/3, down to 0 by 2/3, up again.
    EXPECT_NEAR(Evaluate(Ease::Flash, 1 / 3.0f, 2, 0), 1.0f, 1e-5f);
    // Halfway down the second of three legs, which falls from 1 at 1/3 to 0 at 2/3.
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.5f, 2, 0), 0.5f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 2 / 3.0f, 2, 0), 0.0f, 1e-5f);
    // Decay 0.5: the swing back stops half way.
    EXPECT_NEAR(Evaluate(Ease::Flash, 2 / 3.0f, 2, 0.5f), 0.5f, 1e-5f);
    // One flash is a straight line.
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.3f, 1, 0), 0.3f, 1e-6f);
    // The in-variant flashes later: at a third of the time it has not reached 1 yet.
    EXPECT_LT(Evaluate(Ease::InFlash, 1 / 3.0f, 2, 0), 0.5f);
}

TEST(CurveTest, HitsKeysAndHoldsOutsideThem) {
    // The keys are given out of time order, so the first-key check below holds only if the curve
    // sorts them.
    Curve c({{0.5f, 2, 0, 0}, {0, 1, 0, 0}, {1, -1, 0, 0}});
    ASSERT_EQ(c.Keys().size(), 3u);
    EXPECT_EQ(c.Keys()[0].time, 0.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(0), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 2);
    EXPECT_FLOAT_EQ(c.Evaluate(1), -1);
    // Times outside the keys take the value of the nearest key.
    EXPECT_FLOAT_EQ(c.Evaluate(-3), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(7), -1);
}

struct Between {
    std::vector<CurveKey> keys;
    float at, expected;
};

TEST(CurveTest, InterpolatesBetweenKeys) {
    const float inf = std::numeric_limits<float>::infinity();
    // With s = 0.25 over a span of 2, the second row is 0.140625 * 2 * 2 + 0.15625 * 4 - 0.046875
    // * 2 * 2 = 1; without the span factor it would be 0.8125. The third row starts at time 1, so
    // s is (2 - 1) / 2 = 0.5. In the last row the formula itself would give infinity, so that
    // tangent needs a branch of its own.
    const Between table[] = {
        // Flat tangents: smoothstep, 3s^2 - 2s^3.
        {{{0, 0, 0, 0}, {1, 1, 0, 0}}, 0.25f, 0.15625f},
        // Tangents on the chord over a span of 2: a straight line, so tangents scale with the span.
        {{{0, 0, 2, 2}, {2, 4, 2, 2}}, 0.5f, 1.0f},
        {{{1, 0, 0, 1}, {3, 2, 1, 0}}, 2.0f, 1.0f},
        // Out-tangent 3 from (0, 0) to (1, 0) with a flat end: h10 * 3 = s(1-s)^2 * 3.
        {{{0, 0, 0, 3}, {1, 0, 0, 0}}, 0.5f, 0.375f},
        // An infinite tangent holds the value until the next key.
        {{{0, 5, 0, inf}, {1, 9, 0, 0}}, 0.9f, 5.0f},
    };
    for (const auto& row : table) {
        Curve c(row.keys);
        EXPECT_NEAR(c.Evaluate(row.at), row.expected, 1e-6f) << "at " << row.at;
    }
}

TEST(CurveTest, EmptySingleAndReplacedKeys) {
    EXPECT_EQ(Curve().Evaluate(0.3f), 0.0f);
    Curve one({{0.2f, 4, 0, 0}});
    EXPECT_EQ(one.Evaluate(0), 4.0f);
    EXPECT_EQ(one.Evaluate(1), 4.0f);
    // A key at an existing time replaces the old one, so the count stays 1.
    one.AddKey({0.2f, 6, 0, 0});
    ASSERT_EQ(one.Keys().size(), 1u);
    EXPECT_EQ(one.Evaluate(0.2f), 6.0f);
    // Line takes start time, start value, end time and end value, and without arguments runs from
    // (0, 0) to (1, 1). The second call gives 10 + 10 * 1.5 / 2 = 17.5.
    EXPECT_NEAR(Curve::Line().Evaluate(0.37f), 0.37f, 1e-6f);
    EXPECT_NEAR(Curve::Line(0, 10, 2, 20).Evaluate(1.5f), 17.5f, 1e-5f);
}

}  // namespace
