#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Image.h"
#include "ui/BaseUI.h"

// Spins its node 5 degrees clockwise every frame.
class TurningCircleComp final : public engine::Component {
protected:
    void OnUpdate() override;
};

// Shows the Chinese caption for the Chinese language and the English one for any other.
class LoadingComponent final : public engine::Component {
public:
    engine::Ref<engine::Node> text_cn;
    engine::Ref<engine::Node> text_en;

protected:
    void OnCreate() override;
    void OnBegin() override;
};

// A loading picture that pops in and out, with a skeletal-animation view beside it.
class LoadingTip final : public engine::Component {
public:
    engine::Ref<engine::ui::Image> imageLogo;
    engine::Ref<engine::Skeleton> skeletonView;
    std::vector<std::string> loadingImage;
    engine::Ref<engine::Node> loadingTrans;
    engine::Ref<engine::ui::Image> loading;
    engine::Ref<engine::Node> loadingTextTrans;

    void Init();
    void ShowLoading(bool isShow);
    void HideLoading();
    void SetRandomSprite();
    void PlayAnim(const std::string& AnimName);

protected:
    void OnBegin() override { Init(); }
};

// Counts the requests for the busy cover and shows it while any is open.
class LoadingTipManager final {
public:
    static inline int refCount = 0;
    static inline engine::Ref<engine::Node> busyPanel;
    static inline engine::Ref<engine::Node> busyPanelHome;

    static void Initialize(engine::Node* panel, engine::Node* busyHome);
    static void AddRef();
    static void ReleaseRef();
};

// A panel with a progress bar and a fading picture.
class UILoading final : public BaseUI {
public:
    engine::Ref<engine::ui::Image> ProgressBar;
    engine::Ref<engine::ui::Image> FadeImg;

    void SetProgressValue(float value);
    void Reset();
    void FadeIn(float duraiton, float endValue, engine::Action callback);
    void FadeOut(float duraiton, float endValue, engine::Action callback);
};

// A dialog with up to three buttons.
struct CommonPanelData {
    std::string title;
    std::string message;
    bool displayCloseBtn = true;
    std::string okBtnName;
    engine::Action okListener;
    std::string cancelBtnName;
    engine::Action cancelListener;
    std::string thirdBtnName;
    engine::Action thirdBtnListener;
    int tag = 0;
};

class CommonDialogPanel final : public BaseUI {};
class GameWaitingPanel final : public BaseUI {};

class UIEmptyPanel final : public BaseUI {
public:
    void OnAwake() override {}
    void OnStart() override {}
    void OnClose() override {}
};

// The empty panel "Prefab/UI/UITest" at the bottom of the home screen's stack; its close button is
// the base's.
class UITest final : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/UI/UITest";
};

class StackBaseUI : public BaseUI {
public:
    bool stopPop = false;
};

// Registers the loading indicators and the stock panels.
void RegisterLoadingComponents();
