#pragma once

#include <string>

#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/BaseUI.h"

// The cover of a scene change: a still one, or an animated one that fades.
class UISceneLoading final : public BaseUI {
public:
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::Node> _dynamicObj;
    engine::Ref<engine::Node> _staticObj;
    engine::Tween fadeTweener;

    void OnAwake() override;
    void OnStart() override;
    // The still cover when leaving the first or the start scene, the animated one otherwise.
    void SetSceneChangeSequence(const std::string& curentSceneName, const std::string& targetSceneName);
    // Fades to opaque over 0.5 s and ends after 0.4 s.
    engine::Routine FadeIn();
    // Fades out over 1.2 s and ends after 1.1 s.
    engine::Routine FadeOut();

private:
    void Fade(float alpha, float seconds);
};

// Two transition templates and their animation names.
struct SceneTransitionAnim {
    std::string enterTemplate;
    std::string exitTemplate;
    std::string enterAnimation;
    std::string exitAnimation;

    SceneTransitionAnim() = default;
    SceneTransitionAnim(std::string enterTpl, std::string exitTpl, std::string enterAni, std::string exitAni)
        : enterTemplate(std::move(enterTpl)),
          exitTemplate(std::move(exitTpl)),
          enterAnimation(std::move(enterAni)),
          exitAnimation(std::move(exitAni)) {}
};
