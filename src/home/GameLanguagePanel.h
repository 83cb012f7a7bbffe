#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/BaseUI.h"
#include "ui/LanguageTool.h"
#include "ui/UIModuleEnum.h"

namespace engine::ui {
class Button;
class Label;
class ToggleGroup;
}  // namespace engine::ui

class LanguageItem;

// The language chooser: a toggle per language makes it current at once; confirming a changed
// language restarts the scene flow at the start scene, so every text comes back in it.
class GameLanguagePanel final : public BaseUI {
public:
    static inline const std::string kPath = UIModuleEnum::GameLanguagePanel;
    static inline const std::string kStartScene = "StartScene";

    engine::Ref<engine::Node> LanContainer;
    engine::Ref<engine::ui::ToggleGroup> toggleGroup;
    engine::Ref<engine::ui::Label> titleText, confirmText;
    engine::Ref<engine::ui::Button> ConfirmButton;
    LanguageTool::LangType enterLangType = LanguageTool::LangType::NONE;
    std::vector<engine::Ref<LanguageItem>> items;

    void SetData(const UIArgs& args) override;
    void OnAwake() override;

    void ConfirmButtonClick();
    void CloseButtonClick();
};
