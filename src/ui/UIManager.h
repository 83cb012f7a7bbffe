#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Singletons.h"
#include "engine/Event.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "ui/BaseUI.h"
#include "ui/TipMessage.h"

// Opens and closes panels by template path, keeps them on their layers and in a stack, and moves the
// one dimmer beneath the current panel.
//
// A panel whose close has begun is never reused: ShowUI of its path makes another instance, so a close
// listener may reopen the path it is closing. Clear completes a close still playing its exit animation
// at once instead of waiting for it.
class UIManager final : public S_Singleton<UIManager> {
public:
    using Callback = std::function<void()>;

    std::vector<engine::Ref<BaseUI>> UIList;
    std::vector<engine::Ref<BaseUI>> UIStack;
    engine::Ref<engine::Node> UICamera;
    engine::Ref<engine::ui::Canvas> UICanvas;
    int chainHeight = 0;
    engine::Ref<engine::Node> BgMask;
    engine::Ref<engine::Node> StartGameImage;
    engine::Ref<engine::Node> CommonLayer;
    engine::Ref<engine::Node> TipLayer;
    engine::Ref<engine::Node> TransitionLayer;
    engine::Ref<engine::Node> WaitingObj;
    engine::Event<BaseUI*> OnUIShow;
    engine::Event<BaseUI*> OnUIClose;
    engine::Ref<BaseUI> curUI;
    int showWaitingCount = 0;
    engine::Ref<TipMessage> message;
    engine::Ref<TipMessage> customMessage;

    static inline const std::string kDefaultTipMessage = "Prefab/Framework/DefaultTipMessage";

    BaseUI* ShowUI(const std::string& templateName, bool isPop = false, const UIArgs& objs = {});
    void CloseUI(BaseUI* baseUI, Callback callback = nullptr, bool immediately = false);
    void CloseUI(const std::string& templateName, Callback callback = nullptr, bool immediately = false);
    BaseUI* GetUI(const std::string& templateName) const;
    void Clear(int keepCount);
    bool Back();
    void showWaiting();
    void hideWaiting();
    // The shared toast: one node, restarted from its origin by a second message while it rises.
    void ShowMessage(const std::string& str);
    // The toast anchored at a node; the template is used only when no anchored toast is showing.
    void ShowCustomMessage(const std::string& templateName, const std::string& str, engine::Node* anchor,
                           float offset_x, float offset_y, float offset_z);
    void ActualOpenUI(BaseUI* baseUI, Callback callback);
    void OnCloseBgMask();

protected:
    void OnAwake() override;

private:
    BaseUI* createUI(const std::string& templateName);
    void setBgMask(BaseUI* baseUI);
    void addToUIStack(BaseUI* baseUI);
    void removeFromUIStack(BaseUI* baseUI);
    void ActualCloseUI(BaseUI* baseUI, Callback callback);
    void ResumePreUI();
    engine::Node* LayerNode(UILayer layer) const;
    bool Listed(const BaseUI* baseUI) const;
    TipMessage* LoadTip(const std::string& templateName);
    void OnTipMessageFinish();
    void OnCustomTipMessageFinish();
};
