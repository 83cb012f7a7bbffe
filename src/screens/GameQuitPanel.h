#pragma once

#include <string>

#include "engine/Object.h"
#include "ui/BaseUI.h"
#include "ui/UIModuleEnum.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

// Asks whether to leave the level. Leaving records the quit in the match record and opens the start
// panel in retry mode; the session runs on behind it and the life it took is not given back.
class GameQuitPanel final : public BaseUI {
public:
    static inline const std::string kPath = UIModuleEnum::GameQuitPanel;

    // The quit has not been taken in this opening.
    bool valid = true;

    void SetData(const UIArgs& args) override;
    void OnAwake() override;
    void OnClose() override;
    void OnEscape() override;

    // Once per opening.
    void QuitClick();
    void CloseClick();

private:
    engine::Ref<engine::ui::Label> title_, loseText_, quitText_;
    engine::Ref<engine::ui::Button> close_, quit_;
};
