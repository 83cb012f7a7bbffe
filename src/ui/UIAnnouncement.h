#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/BaseUI.h"

// The update notice: a title, a text and a confirm button that either closes the notice or opens the
// store link; the close button shows only when the notice may be closed.
class UIAnnouncement final : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/UI/UIAnnouncement";

    engine::Ref<engine::ui::Label> txt_title;
    engine::Ref<engine::ui::Label> txt_context;
    engine::Ref<engine::ui::Button> btn_confirm;
    engine::Ref<engine::ui::Button> btn_close;
    bool isClosed = false;

    // title, text, store link (may be empty), closable.
    void SetData(const UIArgs& args) override;
    void OnAwake() override;
    void OnClose() override;

    // Only web links leave the game.
    static bool IsOpenableLink(const std::string& link);

private:
    void OnConfirm();
    std::string link_;
};

// An update view for scenes that carry one: a store link and an action kept for its buttons, and a
// close button shown only when the update is not forced. The start-up update uses the notice panel.
class VersionUpdateView final : public engine::Component {
public:
    engine::Ref<engine::ui::Button> buttonUpdate;
    engine::Ref<engine::ui::Button> CloseButton;
    engine::Ref<engine::ui::Label> textTitle;
    engine::Ref<engine::ui::Label> textDes;
    engine::Ref<engine::ui::Label> textContinue;

    void SetData(const std::string& url, bool forceUpdate, engine::Action callback);
    void SetLanguage() {}
    const std::string& url() const { return appUrl; }
    bool hasCallback() const { return static_cast<bool>(Callback); }

private:
    std::string appUrl;
    engine::Action Callback;
};

void RegisterUIAnnouncement();
