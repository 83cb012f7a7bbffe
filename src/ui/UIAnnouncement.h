#pragma once

#include <string>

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

void RegisterUIAnnouncement();
