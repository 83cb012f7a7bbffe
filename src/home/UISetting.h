#pragma once

#include <optional>
#include <string>

#include "engine/Object.h"
#include "ui/BaseUI.h"
#include "ui/UIModuleEnum.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

// What the Apple ID sign-in hands back: an error, or the account's credential.
struct AppleSignInResult {
    std::optional<std::string> error;
    std::string userId;
    std::string identityToken;
    std::optional<std::string> displayName;
    std::optional<std::string> email;
};

// The home settings: music and sound switches (the same stored switches as the in-level settings),
// the player id and version, the language and nickname panels, and the social-network binding.
class UISetting final : public BaseUI {
public:
    static inline const std::string kPath = UIModuleEnum::UISetting;
    static constexpr int kClickSound = 100106;
    static inline const std::string kMusic = "music_04";

    engine::Ref<engine::ui::Button> closeBtn, musicBtn, languageBtn, changeNameBtn;
    engine::Ref<engine::ui::Image> musicOff;
    engine::Ref<engine::ui::Button> soundBtn;
    engine::Ref<engine::ui::Image> soundOff;
    engine::Ref<engine::ui::Button> fbBtn, appleSign;
    engine::Ref<engine::ui::Label> title, version, _uid, versionValue, _uidValue, _languageText, _fbText,
        _changeNameText;

    void OnAwake() override;
    void OnStart() override;

    void OnMusicClick();
    void OnSoundClick();
    void onClose();
    void OnFbClick();
    void OnLanguageSelect();
    void OnChangeNameBtn();
    void OnSignWithAppleClick();
    void OnSignWithAppleLogin(const AppleSignInResult& result);

    // The two "off" marks show the switches.
    void ShowSwitches();
};
