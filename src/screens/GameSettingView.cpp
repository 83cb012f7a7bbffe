/*
 * Shows the two audio switches as pictures and passes the home button on to the quit panel. The
 * switch states live in SoundPlay, not here: a click flips the state there, then the pictures are
 * drawn again from what SoundPlay reports. OnAwake finds the buttons and checks the pictures once,
 * while SetData and OnClose bind and unbind the clicks for each opening.
 */
#include "screens/GameSettingView.h"

#include "assets/Res.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/InLevelPanelParts.h"
#include "ui/SoundPlay.h"
#include "ui/UIManager.h"

namespace {
constexpr int kClickSound = 100106;
// The values index sprites_, which is filled in the order of kSpriteNames; change the two together
// or a button shows the wrong picture.
enum SpriteIndex : size_t { SoundOn = 0, SoundOff = 1, MusicOn = 2, MusicOff = 3 };

void ShowSprite(const engine::Ref<engine::ui::Button>& button, const std::string& path) {
    // An empty path marks a picture that failed to load, and the button then keeps the image it
    // has.
    if (!button || path.empty()) return;
    if (auto* image = button->GetNode()->GetComponent<engine::ui::Image>()) image->SetSpritePath(path);
}
}  // namespace

void GameSettingView::OnAwake() {
    engine::Node* root = GetNode();
    close_ = ChildComponent<engine::ui::Button>(root, "CloseButton");
    music_ = ChildComponent<engine::ui::Button>(root, "ButtonLayout/MusicButton");
    sound_ = ChildComponent<engine::ui::Button>(root, "ButtonLayout/VoiceButton");
    home_ = ChildComponent<engine::ui::Button>(root, "ButtonLayout/HomeButton");
    login_ = ChildComponent<engine::ui::Button>(root, "ButtonLayout/FBButton");
    if (login_) {
        // The label is searched with inactive children included, then the whole login button is
        // hidden.
        if (auto* text = login_->GetNode()->GetComponentInChildren<engine::ui::Label>(true)) text->SetText("+500");
        login_->GetNode()->SetActive(false);
    }
    for (size_t i = 0; i < kSpriteNames.size(); ++i) {
        const std::string path = kSpriteFolder + "/" + kSpriteNames[i];
        // The load here only tests that the picture exists; what is kept is the path. A failure,
        // or Res not being ready, leaves the entry empty for ShowSprite to skip.
        const bool found =
            Framework::Asset::Res::Inited() && Framework::Asset::Res::LoadResource<engine::Sprite>(path, true);
        if (!found) engine::Log::Error("GameSettingView: no picture " + path + "; the button keeps its own");
        sprites_[i] = found ? path : std::string();
    }
}

void GameSettingView::SetData(const UIArgs&) {
    inlevel::Bind(close_, {this, &GameSettingView::CloseClick});
    inlevel::Bind(music_, {this, &GameSettingView::MusicClick});
    inlevel::Bind(sound_, {this, &GameSettingView::SoundClick});
    inlevel::Bind(home_, {this, &GameSettingView::HomeClick});
    inlevel::Bind(login_, {this, &GameSettingView::LoginClick});
    // Redrawn at each opening, since the switches may have changed while the view was closed.
    ShowButtonStates();
}

void GameSettingView::ShowButtonStates() {
    ShowSprite(sound_, sprites_[SoundPlay::isSoundOpen() ? SoundOn : SoundOff]);
    ShowSprite(music_, sprites_[SoundPlay::isMusicOpen() ? MusicOn : MusicOff]);
}

void GameSettingView::CloseClick() { Close(false); }

void GameSettingView::MusicClick() {
    SoundPlay::isMusicOpen(!SoundPlay::isMusicOpen());
    ShowButtonStates();
    SoundPlay::PlaySFX(kClickSound);
}

void GameSettingView::SoundClick() {
    SoundPlay::isSoundOpen(!SoundPlay::isSoundOpen());
    // The state flips before the click sound is requested, so PlaySFX runs under the new setting.
    ShowButtonStates();
    SoundPlay::PlaySFX(kClickSound);
}

void GameSettingView::HomeClick() {
    SoundPlay::PlaySFX(kClickSound);
    // The view is not closed here, so it is still there if the player backs out of quitting.
    if (inlevel::LevelIsEnding()) return;
    if (UIManager* ui = UIManager::Inst()) ui->ShowUI(UIModuleEnum::GameQuitPanel);
}

void GameSettingView::OnEscape() { Close(false); }

void GameSettingView::OnClose() {
    inlevel::Unbind(close_, {this, &GameSettingView::CloseClick});
    inlevel::Unbind(music_, {this, &GameSettingView::MusicClick});
    inlevel::Unbind(sound_, {this, &GameSettingView::SoundClick});
    inlevel::Unbind(home_, {this, &GameSettingView::HomeClick});
    inlevel::Unbind(login_, {this, &GameSettingView::LoginClick});
}
