/*
 * Chooses between the two covers of a scene change and fades the animated one through its
 * CanvasGroup. FadeIn and FadeOut start a tween through Fade and then only wait, so the tween runs
 * on by itself for 0.1 s after the routine ends.
 */
#include "ui/UISceneLoading.h"

#include "engine/Node.h"

void UISceneLoading::OnAwake() {
    _dynamicObj = engine::Ref<engine::Node>(GetNode()->Find("root/dynamic"));
    _staticObj = engine::Ref<engine::Node>(GetNode()->Find("root/static"));
    if (_dynamicObj) canvasGroup = engine::Ref<engine::ui::CanvasGroup>(_dynamicObj->GetComponent<engine::ui::CanvasGroup>());
}

void UISceneLoading::OnStart() {
    if (canvasGroup) canvasGroup->SetAlpha(1);
}

void UISceneLoading::SetSceneChangeSequence(const std::string& curentSceneName, const std::string& /*targetSceneName*/) {
    const bool still = curentSceneName == "InitScene" || curentSceneName == "StartScene";
    if (_staticObj) _staticObj->SetActive(still);
    if (_dynamicObj) _dynamicObj->SetActive(!still);
}

void UISceneLoading::Fade(float alpha, float seconds) {
    // The old fade is stopped first, or two tweens would set the same alpha in turn.
    if (fadeTweener.IsActive()) fadeTweener.Kill(false);
    fadeTweener = {};
    auto* group = canvasGroup.Get();
    if (!group) return;
    engine::Ref<engine::ui::CanvasGroup> ref(group);
    // The getter reads the current alpha, so a fade that interrupts another starts from where that
    // one stopped.
    fadeTweener = engine::Tween::Value<float>([ref] { return ref ? ref->Alpha() : 0.f; },
                                              [ref](const float& a) {
                                                  if (ref) ref->SetAlpha(a);
                                              },
                                              alpha, seconds)
                      .Target(group);
}

engine::Routine UISceneLoading::FadeIn() {
    Fade(1, 0.5f);
    co_yield engine::WaitSeconds{0.4};
}

engine::Routine UISceneLoading::FadeOut() {
    Fade(0, 1.2f);
    co_yield engine::WaitSeconds{1.1};
}
