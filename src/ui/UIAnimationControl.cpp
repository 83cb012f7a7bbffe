/*
 * Turns a panel's animation settings into a tween on its m_root node and calls the given action at
 * the end. PlayAnimation first kills a running tween, then chooses no animation, the built-in one
 * or a custom one. With nothing to animate it goes straight to AnimationComplete, otherwise the
 * tween's completion leads there, so the caller's action is the common end of both paths.
 * m_AnimationDic holds the current tween of each panel.
 */
#include "ui/UIAnimationControl.h"

#include <utility>

#include "engine/NodeTweens.h"
#include "engine/Screen.h"

void UIAnimationControl::OnAwake() { BaseUI::SetAnimator(this); }

UIAnimationControl::~UIAnimationControl() {
    if (BaseUI::Animator() == this) BaseUI::SetAnimator(nullptr);
}

void UIAnimationControl::OnDestroy() {
    // A duplicate never installed itself, so the installed animator is only ever this one.
    if (BaseUI::Animator() == this) BaseUI::SetAnimator(nullptr);
    S_Singleton<UIAnimationControl>::OnDestroy();
}

// Kill(false) ends the tween without completing it, so the end action of the older animation does
// not run. The map entry stays until it is overwritten or erased.
void UIAnimationControl::StopRunning(const BaseUI* baseUI) {
    auto it = m_AnimationDic.find(baseUI);
    if (it != m_AnimationDic.end() && it->second.IsPlaying()) it->second.Kill(false);
}

void UIAnimationControl::Stop(BaseUI& panel) {
    StopRunning(&panel);
    m_AnimationDic.erase(&panel);
}

// The callback may destroy the panel: afterwards the pointer serves only as a map key and is not
// dereferenced.
void UIAnimationControl::AnimationComplete(const BaseUI* baseUI, const engine::Action& callback) {
    if (callback) callback();
    m_AnimationDic.erase(baseUI);
}

// Sets the starting scale at once, so an entering panel is not drawn at full size before the
// tween's first step. Entering runs from 0 to 1, leaving from 1 to 0.
engine::Tween UIAnimationControl::Scale(engine::Node& root, bool isEnter, float duration) {
    root.SetLocalScale(engine::Vec3::One() * (isEnter ? 0.f : 1.f));
    return engine::TweenScale(root, isEnter ? 1.f : 0.f, duration);
}

void UIAnimationControl::PlayAnimation(BaseUI* baseUI, engine::Action callBack, bool isEnter) {
    if (!baseUI) return;
    StopRunning(baseUI);
    const UIAnimatioinDetail& d = baseUI->m_AnimationDetail;
    if (d.m_AnimationType == UIAnimationType::None) {
        AnimationComplete(baseUI, callBack);
        return;
    }
    if (d.m_AnimationType != UIAnimationType::Custom) {
        PlayBuildInAnimation(baseUI, d.m_BuildInAnimation, std::move(callBack), isEnter);
        return;
    }
    engine::Node* root = baseUI->m_root.Get();
    const UIAnimationStyle style = isEnter ? d.m_ShowAnimationStyle : d.m_HideAnimationStyle;
    if (!root || style == UIAnimationStyle::NONE) {
        AnimationComplete(baseUI, callBack);
        return;
    }
    const float duration = isEnter ? d.m_EnterTime : d.m_ExitTime;
    engine::Vec3 startPos = root->LocalPosition();
    engine::Vec3 endPos = engine::Vec3::Zero();
    SetAnimtionPos(d, startPos, endPos, isEnter);

    engine::Tween tween;
    if (style == UIAnimationStyle::SCALE) {
        tween = Scale(*root, isEnter, duration);
    } else {
        root->SetLocalPosition(startPos);
        tween = engine::TweenLocalMove(*root, endPos, duration);
    }
    // The fallback easing: it remains when the Curve type is chosen but the curve is unset or
    // empty.
    tween.Easing(engine::Ease::Linear);
    const auto& curve = isEnter ? d.m_EnterCurve : d.m_ExitCurve;
    if (d.m_EaseType == EaseType::Ease) tween.Easing(isEnter ? d.m_EnterEaseType : d.m_ExitEaseType);
    else if (curve && !curve->Empty()) tween.Easing(*curve);
    tween.OnComplete([this, baseUI, callBack] { AnimationComplete(baseUI, callBack); });
    m_AnimationDic[baseUI] = tween;
}

void UIAnimationControl::PlayBuildInAnimation(BaseUI* baseUI, UIBuildInAnimationStyle animationType,
                                              engine::Action callBack, bool isEnter) {
    engine::Node* root = baseUI->m_root.Get();
    if (animationType != UIBuildInAnimationStyle::SCALE || !root) {
        AnimationComplete(baseUI, callBack);
        return;
    }
    // Fixed at half a second, whatever m_EnterTime and m_ExitTime say. OutBack overshoots full
    // size before settling, and InBack swells a little before shrinking.
    engine::Tween tween = Scale(*root, isEnter, 0.5f);
    tween.Easing(isEnter ? engine::Ease::OutBack : engine::Ease::InBack, engine::kBackOvershoot);
    tween.OnComplete([this, baseUI, callBack] { AnimationComplete(baseUI, callBack); });
    m_AnimationDic[baseUI] = tween;
}

void UIAnimationControl::SetAnimtionPos(const UIAnimatioinDetail& d, engine::Vec3& startPos, engine::Vec3& endPos,
                                        bool isEnter) {
    const UIAnimationStyle style = isEnter ? d.m_ShowAnimationStyle : d.m_HideAnimationStyle;
    const auto w = static_cast<float>(engine::Screen::Width());
    const auto h = static_cast<float>(engine::Screen::Height());
    // Offsets are one and a half screens from the centre. The other styles leave both positions as
    // the caller set them.
    switch (style) {
        case UIAnimationStyle::MOVE_FROM_LEFT: startPos = {-1.5f * w, 0, 0}; endPos = {}; break;
        case UIAnimationStyle::MOVE_FROM_RIGHT: startPos = {1.5f * w, 0, 0}; endPos = {}; break;
        case UIAnimationStyle::MOVE_FROM_TOP: startPos = {0, 1.5f * h, 0}; endPos = {}; break;
        case UIAnimationStyle::MOVE_FROM_B0TTOM: startPos = {0, -1.5f * h, 0}; endPos = {}; break;
        default: break;
    }
    // An exit is the entrance reversed: on a 1000 wide screen MOVE_FROM_LEFT enters from x = -1500
    // to 0 and leaves from 0 to -1500.
    if (!isEnter) std::swap(startPos, endPos);
}
