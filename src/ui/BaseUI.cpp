#include "ui/BaseUI.h"

#include "ui/UIManager.h"

void BaseUI::OnEscape() { Close(false); }

void BaseUI::internal_PlayAnimation(engine::Action callBack, bool isEnter) {
    if (m_root && animator_) {
        animator_->Play(*this, std::move(callBack), isEnter);
        return;
    }
    if (callBack) callBack();
}

void BaseUI::Close(bool /*immediately*/) {
    // Always with the exit animation.
    if (auto* manager = UIManager::Inst()) manager->CloseUI(this, nullptr, false);
}

void BaseUI::internal_Active() {
    Status = UIStatus::Active;
    if (!IgnoreControlTopBar && topBarControl_) topBarControl_(m_TopBarType);
    if (_start) OnStart();
}

void BaseUI::internal_Pause() { Status = UIStatus::Pause; }

void BaseUI::internal_EndOpening() {
    // Moved out first: a listener may set a new one for the next opening.
    auto listeners = std::exchange(OnOpenLister, {});
    listeners.Invoke();
}

void BaseUI::internal_BeginClosing() {
    isCloseing_ = true;
    closeBegun_ = true;
}

void BaseUI::internal_EndClosing() {
    isCloseing_ = false;
    auto listeners = std::exchange(OnCloseLister, {});
    listeners.Invoke();
}

void BaseUI::OnCreate() {
    m_root = engine::Ref<engine::Node>(GetNode()->FindChild("root"));
    OnAwake();
}

void BaseUI::OnBegin() {
    OnStart();
    _start = true;
}
