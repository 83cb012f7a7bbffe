#pragma once

#include <map>

#include "core/Singletons.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "ui/BaseUI.h"
#include "ui/UIAnimatioinDetail.h"

// Plays panels' enter and exit animations on their "root" child and tells the panel framework when
// each has ended. One tween per panel: a newer animation stops the older one without its end.
class UIAnimationControl final : public S_Singleton<UIAnimationControl>, public IPanelAnimator {
public:
    std::map<const BaseUI*, engine::Tween> m_AnimationDic;

    // Nodes torn down with the engine skip their destroy hooks; the installed animator must not outlive us.
    ~UIAnimationControl() override;

    void PlayAnimation(BaseUI* baseUI, engine::Action callBack, bool isEnter);
    void PlayBuildInAnimation(BaseUI* baseUI, UIBuildInAnimationStyle animationType, engine::Action callBack,
                              bool isEnter);
    void SetAnimtionPos(const UIAnimatioinDetail& animationDetail, engine::Vec3& startPos, engine::Vec3& endPos,
                        bool isEnter);
    void AnimationComplete(const BaseUI* baseUI, const engine::Action& callback);

    void Play(BaseUI& panel, engine::Action onEnd, bool isEnter) override {
        PlayAnimation(&panel, std::move(onEnd), isEnter);
    }
    void Stop(BaseUI& panel) override;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void StopRunning(const BaseUI* baseUI);
    engine::Tween Scale(engine::Node& root, bool isEnter, float duration);
};
