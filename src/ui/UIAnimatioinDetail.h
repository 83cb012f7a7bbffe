/*
 * Plain settings that choose how a panel animates in and out: the kind of animation, and the
 * style, time and easing for each direction.
 */
#pragma once

#include <optional>

#include "engine/Curve.h"
#include "engine/Ease.h"

enum class UIAnimationType : int { None = 0, Built_In = 1, Custom = 2 };
enum class UIBuildInAnimationStyle : int { NONE = 0, SCALE = 1 };
enum class UIAnimationStyle : int {
    NONE = 0,
    SCALE = 1,
    MOVE_FROM_LEFT = 2,
    MOVE_FROM_RIGHT = 3,
    MOVE_FROM_TOP = 4,
    MOVE_FROM_B0TTOM = 5,
};
enum class EaseType : int { Ease = 0, Curve = 1 };

// A panel's open and close animation settings, chosen in its template.
struct UIAnimatioinDetail {
    UIAnimationType m_AnimationType = UIAnimationType::Built_In;
    UIBuildInAnimationStyle m_BuildInAnimation = UIBuildInAnimationStyle::SCALE;
    // The styles, times and easings from here on are read for the Custom type; the built-in scale
    // uses fixed values.
    UIAnimationStyle m_ShowAnimationStyle = UIAnimationStyle::NONE;
    UIAnimationStyle m_HideAnimationStyle = UIAnimationStyle::NONE;
    float m_EnterTime = 0.5f;
    float m_ExitTime = 0.5f;
    ::EaseType m_EaseType = ::EaseType::Ease;
    engine::Ease m_EnterEaseType = engine::Ease::Linear;
    engine::Ease m_ExitEaseType = engine::Ease::Linear;
    // Used when the ease type is Curve; an absent or empty curve leaves the tween linear.
    std::optional<engine::Curve> m_EnterCurve;
    std::optional<engine::Curve> m_ExitCurve;
};
