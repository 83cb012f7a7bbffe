#pragma once

#include <string>

#include "engine/Object.h"
#include "ui/BaseUI.h"
#include "ui/UIModuleEnum.h"

namespace engine::ui {
class Button;
class InputField;
class Label;
}  // namespace engine::ui

// Edits the nickname. Opened with [canClose]: false keeps it open while no nickname is stored.
class GameChangeNamePanel final : public BaseUI {
public:
    static inline const std::string kPath = UIModuleEnum::GameChangeNamePanel;
    static inline const std::string kAskForName = "Input your nickname please";

    engine::Ref<engine::ui::Label> titleText;
    engine::Ref<engine::ui::Button> ConfirmButton;
    engine::Ref<engine::ui::InputField> inputField;
    engine::Ref<engine::ui::Label> ConfirmText;
    bool canClose = false;

    void SetData(const UIArgs& args) override;
    void OnAwake() override;

    void OnInputChanged(std::string txt);
    void ConfirmButtonClick();
    void CloseButtonClick();
};
