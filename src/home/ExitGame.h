#pragma once

#include <string>

#include "engine/Object.h"
#include "ui/BaseUI.h"
#include "ui/UIModuleEnum.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

// Asks before the application quits (the back key on a screen with nothing else to close).
class ExitGame final : public BaseUI {
public:
    static inline const std::string kPath = UIModuleEnum::ExitGame;
    static constexpr int kCloseSound = 100107;

    engine::Ref<engine::ui::Button> quitButton;
    engine::Ref<engine::ui::Label> exitgametitle, NextLifeText, exitButtonText;
    // The quit has not been asked for yet.
    bool valid = true;

    void SetData(const UIArgs& args) override;
    void OnAwake() override;
    void OnClose() override;
    void OnEscape() override;

    void QuitButtonClick();
    void CloseButtonClick();

private:
    engine::Ref<engine::ui::Button> close_;
};

// Registers the settings, language, nickname, rate-us and exit panels.
void RegisterSettingPanels();
