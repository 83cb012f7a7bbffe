#pragma once

#include <array>
#include <string>

#include "engine/Object.h"
#include "ui/BaseUI.h"
#include "ui/UIModuleEnum.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

// The in-level settings: music and sound switches (kept by the audio facade in the preferences) and
// the way to the quit confirmation.
class GameSettingView final : public BaseUI {
public:
    static inline const std::string kPath = UIModuleEnum::GameSettingView;
    static inline const std::string kSpriteFolder = "Match3Submodule/Export/Texture/public";
    // In this order: sound on, sound off, music on, music off.
    static inline const std::array<std::string, 4> kSpriteNames = {"ui_ingame_btn_sound01", "ui_ingame_btn_sound02",
                                                                   "ui_ingame_btn_music01", "ui_ingame_btn_music02"};

    void SetData(const UIArgs& args) override;
    void OnAwake() override;
    void OnClose() override;
    void OnEscape() override;

    void CloseClick();
    void MusicClick();
    void SoundClick();
    // The click sound, then the quit confirmation over this view unless the level is ending.
    void HomeClick();
    void LoginClick() {}
    // The two buttons show the switches' states.
    void ShowButtonStates();

    // The sprite path a button state uses; empty when the picture is missing.
    const std::string& Sprite(size_t i) const { return sprites_[i]; }

private:
    engine::Ref<engine::ui::Button> close_, music_, sound_, home_, login_;
    std::array<std::string, 4> sprites_;
};
