#pragma once

#include <vector>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/BaseUI.h"

// The tip at "UICommonTipWithTitle": a message and one button. Arguments: the message, the button's
// text (each a text id of the language table, or shown as it is), and an optional action run when the
// tip is confirmed. A tip asked for while it is open keeps the earlier actions: closing runs them all.
class CommonTipWithTitle final : public BaseUI {
public:
    static constexpr const char* Path = "UICommonTipWithTitle";

    engine::Ref<engine::ui::Label> txt_title;
    engine::Ref<engine::ui::Label> txt_context;
    engine::Ref<engine::ui::Button> btn_confirm;

    void OnAwake() override;
    void SetData(const UIArgs& args) override;
    void OnClose() override;

    // A text id's text in the current language, else the text itself.
    static std::string Text(const std::string& idOrText);

private:
    std::vector<engine::Action> pending_;
};

void RegisterCommonTipWithTitle();
