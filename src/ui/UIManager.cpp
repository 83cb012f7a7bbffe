/*
 * Opens, stacks and closes panels, and shows tips and the waiting indicator. ShowUI gets a panel
 * from createUI, gives it its data, pauses the current panel, makes the new one current and plays
 * its entrance. CloseUI starts the exit and parks the final step in pendingClose_; ActualCloseUI
 * does that step, recycles the node and lets ResumePreUI reactivate the top of UIStack. UIList
 * keeps panels in order of creation, UIStack in order of last showing. Panel hooks and callbacks
 * can destroy panels, so a Ref is checked again after them.
 */
#include "ui/UIManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "assets/Res.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"

using Framework::Asset::Res;

namespace {

void Erase(std::vector<engine::Ref<BaseUI>>& list, const BaseUI* ui) {
    std::erase_if(list, [ui](const engine::Ref<BaseUI>& r) { return r.Get() == ui; });
}

void Drop(std::vector<engine::Ref<BaseUI>>& list) {
    std::erase_if(list, [](const engine::Ref<BaseUI>& r) { return !r; });
}

// Compares height over width with a tolerance of 0.01: 1125 by 2436 gives 2.1653 and passes, 1080
// by 1920 gives 1.78 and does not. The width test prevents a division by zero.
bool IsNotchScreen() {
    int w = engine::Screen::Width();
    int h = engine::Screen::Height();
    if (w <= 0) return false;
    return std::fabs(static_cast<double>(h) / w - 2.1653333) < 0.01;
}

void SetTopOffset(engine::Node* node, float top) {
    if (!node) return;
    if (auto* rect = node->GetComponent<engine::ui::Rect>()) rect->SetOffsetMax({rect->OffsetMax().x, top});
}

}  // namespace

void UIManager::OnAwake() {
    // A panel closes through the manager of the scene, whichever that is by then.
    BaseUI::SetCloseControl([](BaseUI* panel) {
        if (auto* manager = UIManager::Inst()) manager->CloseUI(panel, nullptr, false);
    });
    WaitingObj = engine::Ref<engine::Node>(GetNode()->Find("Canvas/Waiting"));
    if (BgMask) {
        if (auto* button = BgMask->GetComponent<engine::ui::Button>())
            button->Clicked().AddListener(engine::Bind(this, &UIManager::OnCloseBgMask));
    }
    // A negative offset lowers the top edge of the mask and of two layers; TransitionLayer keeps
    // its full height.
    chainHeight = IsNotchScreen() ? -55 : 0;
    SetTopOffset(BgMask.Get(), static_cast<float>(chainHeight));
    SetTopOffset(CommonLayer.Get(), static_cast<float>(chainHeight));
    SetTopOffset(TipLayer.Get(), static_cast<float>(chainHeight));
}

bool UIManager::Listed(const BaseUI* baseUI) const {
    return std::any_of(UIList.begin(), UIList.end(), [baseUI](const auto& r) { return r.Get() == baseUI; });
}

BaseUI* UIManager::GetUI(const std::string& templateName) const {
    for (auto& r : UIList)
        if (r && r->m_TemplateName == templateName) return r.Get();
    return nullptr;
}

// Reuses a listed panel of the template unless its close has begun or it allows multiple copies;
// otherwise loads one and lists it. Reopening a panel during its exit therefore yields a second
// instance, since the first is about to be recycled.
BaseUI* UIManager::createUI(const std::string& templateName) {
    BaseUI* found = nullptr;
    for (auto& r : UIList) {
        if (r && r->m_TemplateName == templateName && !r->closeBegun_) {
            found = r.Get();
            break;
        }
    }
    if (!found || found->Multiple) {
        auto* node = Res::LoadResource<engine::Node>(templateName, true);
        if (!node) return nullptr;
        auto* panel = node->GetComponent<BaseUI>();
        if (!panel) {
            // The loaded node is given back, so a template without a panel leaves nothing behind
            // in the scene.
            Res::Recycle(node);
            return nullptr;
        }
        // A pooled instance comes back as it was given back: free.
        panel->isCloseing_ = false;
        panel->closeBegun_ = false;
        panel->pendingClose_ = nullptr;
        panel->Status = BaseUI::UIStatus::Pause;
        panel->m_TemplateName = templateName;
        UIList.emplace_back(panel);
        found = panel;
    }
    return found;
}

engine::Node* UIManager::LayerNode(UILayer layer) const {
    switch (layer) {
        case UILayer::Transition: return TransitionLayer.Get();
        case UILayer::TIPS: return TipLayer.Get();
        default: return CommonLayer.Get();
    }
}

BaseUI* UIManager::ShowUI(const std::string& templateName, bool isPop, const UIArgs& objs) {
    Drop(UIList);
    Drop(UIStack);
    BaseUI* panel = createUI(templateName);
    if (!panel) return nullptr;
    engine::Ref<BaseUI> keep(panel);
    panel->SetData(objs);
    // SetData is the panel's own code and may destroy the panel; the Ref shows that, the raw
    // pointer would not.
    if (!keep) return nullptr;
    if (!panel->IsActive()) panel->internal_Active();
    panel->IsPop = isPop;
    // curUI is still the previous panel here. Showing the current panel again does not pause it.
    if (auto* cur = curUI.Get(); cur && cur->IsActive() && cur != panel) {
        cur->internal_Pause();
        cur->OnPause();
    }

    engine::Node* node = panel->GetNode();
    if (auto* layer = LayerNode(panel->Layer)) node->SetParent(layer, false);
    node->SetPosition(engine::Vec3::Zero());
    if (auto* rect = node->GetComponent<engine::ui::Rect>()) rect->Stretch();
    node->SetLocalScale(engine::Vec3::One());
    node->SetLocalEulerAngles(engine::Vec3::Zero());
    // Puts the panel in front within its layer. This must come before setBgMask, which places the
    // mask by the panel's sibling index.
    node->SetAsLastSibling();

    setBgMask(panel);
    addToUIStack(panel);
    curUI = keep;
    panel->internal_PlayAnimation(engine::Action([keep] {
                                      if (keep) keep->internal_EndOpening();
                                  }),
                                  true);
    OnUIShow.Invoke(panel);
    return panel;
}

void UIManager::setBgMask(BaseUI* baseUI) {
    if (!baseUI || !baseUI->HasBgMask || !baseUI->IsActive() || !BgMask) return;
    engine::Node* mask = BgMask.Get();
    engine::Node* panel = baseUI->GetNode();
    mask->SetParent(panel->Parent(), false);
    mask->SetActive(true);
    if (auto* rect = mask->GetComponent<engine::ui::Rect>()) {
        rect->Stretch();
        // The mask now shares the panel's parent. In a layer lowered by -55 the opposite offset,
        // 55, stretches the mask back up to the full height.
        rect->SetOffsetMax({0, static_cast<float>(-chainHeight)});
    }
    mask->SetLocalScale(engine::Vec3::One());
    mask->SetLocalEulerAngles(engine::Vec3::Zero());
    int index = panel->SiblingIndex();
    // Puts the mask directly behind the panel. Taking the mask out from a lower index shifts the
    // panel down by one: mask 1 and panel 4 give target 3, and the panel ends at 4. Mask 5 and
    // panel 2 give target 2, which pushes the panel to 3.
    mask->SetSiblingIndex(mask->SiblingIndex() < index ? index - 1 : index);
}

void UIManager::addToUIStack(BaseUI* baseUI) {
    // Removing first keeps a panel in the stack at most once and moves a reshown one to the top.
    removeFromUIStack(baseUI);
    UIStack.emplace_back(baseUI);
}

void UIManager::removeFromUIStack(BaseUI* baseUI) { Erase(UIStack, baseUI); }

void UIManager::CloseUI(BaseUI* baseUI, Callback callback, bool immediately) {
    // A panel that is not listed or is already closing is ignored, and the callback is not run.
    if (!baseUI || !Listed(baseUI) || baseUI->IsCloseing()) return;
    baseUI->internal_BeginClosing();
    if (immediately) {
        ActualCloseUI(baseUI, std::move(callback));
        return;
    }
    engine::Ref<BaseUI> keep(baseUI);
    // Parked on the panel so that either the end of the exit animation or Clear can finish the
    // close.
    baseUI->pendingClose_ = [this, keep, callback = std::move(callback)] {
        if (keep) ActualCloseUI(keep.Get(), callback);
    };
    baseUI->internal_PlayAnimation(engine::Action([keep] {
                                       if (!keep) return;
                                       // The field is emptied before the call. That makes the
                                       // close run once, and ActualCloseUI, which also clears the
                                       // field, cannot destroy the function while it is running.
                                       if (auto done = std::exchange(keep->pendingClose_, nullptr)) done();
                                   }),
                                   false);
}

void UIManager::CloseUI(const std::string& templateName, Callback callback, bool immediately) {
    if (auto* ui = GetUI(templateName)) CloseUI(ui, std::move(callback), immediately);
}

void UIManager::ActualCloseUI(BaseUI* baseUI, Callback callback) {
    engine::Ref<BaseUI> keep(baseUI);
    baseUI->pendingClose_ = nullptr;
    // Must happen before ResumePreUI, which does nothing while a current panel is set. Closing a
    // panel behind the current one skips this and leaves the mask alone.
    if (curUI.Get() == baseUI) {
        if (BgMask) BgMask->SetActive(false);
        curUI.Reset();
    }
    if (baseUI->IsActive()) {
        baseUI->internal_Pause();
        baseUI->OnPause();
    }
    if (keep) keep->internal_EndClosing();
    if (keep) keep->OnClose();
    // Done before OnUIClose and the caller's callback, so neither finds this panel through GetUI.
    Erase(UIList, baseUI);
    removeFromUIStack(baseUI);
    if (keep) {
        OnUIClose.Invoke(baseUI);
        keep->closeBegun_ = false;
        Res::Recycle(keep->GetNode());
    }
    // Runs before the previous panel resumes: if the callback shows another panel, that one is
    // current and ResumePreUI leaves it in front.
    if (callback) callback();
    ResumePreUI();
}

void UIManager::ResumePreUI() {
    Drop(UIStack);
    if (UIStack.empty() || curUI) return;
    curUI = UIStack.back();
    // Resuming only activates the panel and restores its mask; SetData and the entrance animation
    // are not repeated.
    curUI->internal_Active();
    setBgMask(curUI.Get());
}

// Closes from the end of UIList, the newest first: with three panels, Clear(1) closes the third,
// then the second. Exit animations are skipped or cut short, so callbacks run within this call.
void UIManager::Clear(int keepCount) {
    Drop(UIList);
    while (static_cast<int>(UIList.size()) > keepCount) {
        engine::Ref<BaseUI> last = UIList.back();
        if (!last->IsCloseing()) {
            CloseUI(last.Get(), nullptr, true);
        } else if (last->pendingClose_) {
            // Still in its exit animation: complete the close now.
            if (auto* animator = BaseUI::Animator()) animator->Stop(*last);
            if (auto done = std::exchange(last->pendingClose_, nullptr)) done();
        }
        // Whatever could not close (a close already completing further up the call stack) leaves the list.
        if (last && Listed(last.Get()) && UIList.back() == last) {
            Erase(UIList, last.Get());
            removeFromUIStack(last.Get());
        }
        Drop(UIList);
    }
}

// Returns true only when the current panel took the request. CanCloseByBgMask governs both this
// and a click on the mask.
bool UIManager::Back() {
    auto* cur = curUI.Get();
    if (!cur || !cur->IsActive() || !cur->CanCloseByBgMask) return false;
    cur->OnEscape();
    return true;
}

void UIManager::OnCloseBgMask() {
    auto* cur = curUI.Get();
    if (!cur || !cur->IsActive() || !cur->CanCloseByBgMask) return;
    cur->OnBgMaskClick();
}

void UIManager::showWaiting() {
    // Requests are counted, so the indicator stays until each show is matched by a hide. Extra
    // hides are forgiven: from -2 the next show gives 1, not -1.
    showWaitingCount = showWaitingCount < 0 ? 1 : showWaitingCount + 1;
    if (WaitingObj) WaitingObj->SetActive(true);
}

void UIManager::hideWaiting() {
    --showWaitingCount;
    if (WaitingObj) WaitingObj->SetActive(showWaitingCount > 0);
}

TipMessage* UIManager::LoadTip(const std::string& templateName) {
    auto* node = Res::LoadResource<engine::Node>(templateName, true);
    if (!node) return nullptr;
    auto* tip = node->GetComponent<TipMessage>();
    if (!tip) {
        engine::Log::Error("No TipMessage on " + templateName);
        Res::Recycle(node);
        return nullptr;
    }
    // Without a tip layer the tip hangs under the manager's own node.
    node->SetParent(TipLayer ? TipLayer.Get() : GetNode(), false);
    node->SetLocalPosition(engine::Vec3::Zero());
    node->SetLocalScale(engine::Vec3::One());
    return tip;
}

void UIManager::ShowMessage(const std::string& str) {
    // A message still on screen is reused and restarted with the new text, so messages do not
    // queue.
    if (!message) message = engine::Ref<TipMessage>(LoadTip(kDefaultTipMessage));
    auto* tip = message.Get();
    if (!tip) return;
    tip->Reset();
    tip->StartAnim(engine::Bind(this, &UIManager::OnTipMessageFinish));
    tip->setTip(str);
}

void UIManager::OnTipMessageFinish() {
    auto* tip = message.Get();
    if (!tip) return;
    Res::Recycle(tip->GetNode());
    tip->Reset();
    // With the reference empty, the next ShowMessage fetches a tip through LoadTip again instead
    // of using the recycled one.
    message.Reset();
}

void UIManager::ShowCustomMessage(const std::string& templateName, const std::string& str, engine::Node* anchor,
                                  float offset_x, float offset_y, float offset_z) {
    // Custom tips have their own slot, so one can be on screen together with an ordinary message.
    if (!customMessage) customMessage = engine::Ref<TipMessage>(LoadTip(templateName));
    auto* tip = customMessage.Get();
    if (!tip) return;
    tip->Reset();
    engine::Node* node = tip->GetNode();
    if (anchor) node->SetPosition(anchor->Position());
    // The anchor sets the world position first; the offset is then added in the parent's local
    // units.
    node->SetLocalPosition(node->LocalPosition() + engine::Vec3{offset_x, offset_y, offset_z});
    tip->setTip(str);
    tip->StartAnim(engine::Bind(this, &UIManager::OnCustomTipMessageFinish));
}

void UIManager::OnCustomTipMessageFinish() {
    auto* tip = customMessage.Get();
    if (!tip) return;
    Res::Recycle(tip->GetNode());
    tip->Reset();
    customMessage.Reset();
}

// Ends the opening directly, the same step that ShowUI runs when the entrance animation is over.
void UIManager::ActualOpenUI(BaseUI* baseUI, Callback /*callback*/) {
    if (baseUI) baseUI->internal_EndOpening();
}
