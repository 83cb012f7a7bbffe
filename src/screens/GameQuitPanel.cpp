/*
 * Runs the confirmation step that the settings' home button opens. SetData arms the one-shot flag
 * and the two buttons, and OnClose takes the same listeners off, so openings do not pile them up.
 * An accepted quit goes from the click into the session's match record, then to the close, then to
 * the start panel. The close button and escape share one path that leaves the session untouched.
 */
#include "screens/GameQuitPanel.h"

#include <any>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "level/LevelPanels.h"
#include "screens/GameStartPanel.h"
#include "screens/InLevelPanelParts.h"
#include "ui/SoundPlay.h"
#include "ui/UIManager.h"

namespace {
constexpr int kBackSound = 100107;
}  // namespace

void GameQuitPanel::OnAwake() {
    engine::Node* root = GetNode();
    title_ = ChildComponent<engine::ui::Label>(root, "BaseBoard/TitleText");
    close_ = ChildComponent<engine::ui::Button>(root, "BaseBoard/CloseButton");
    loseText_ = ChildComponent<engine::ui::Label>(root, "BgImage/LoseText");
    quit_ = ChildComponent<engine::ui::Button>(root, "QuitButton/GreenImage");
    quitText_ = ChildComponent<engine::ui::Label>(root, "QuitButton/GreenImage/QuitText");
}

void GameQuitPanel::SetData(const UIArgs&) {
    valid = true;
    inlevel::Bind(close_, {this, &GameQuitPanel::CloseClick});
    inlevel::Bind(quit_, {this, &GameQuitPanel::QuitClick});
    if (title_) title_->SetText(inlevel::Text("tip_sure"));
    if (loseText_) loseText_->SetText(inlevel::Text("you_will_lose") + " 1 " + inlevel::Text("life"));
    if (quitText_) quitText_->SetText(inlevel::Text("quit"));
}

void GameQuitPanel::QuitClick() {
    // The flag drops before any other work, so a second tap in the same opening cannot record the
    // quit twice.
    if (!valid) return;
    valid = false;
    SoundPlay::PlaySFX(kBackSound);
    if (SessionInfo* session = SessionInfo::current(); session && session->rule) {
        // Both fields are set before SendGameEvent so that they are in place when it runs. Without
        // a session or a rule the record is skipped and the start panel still opens.
        LevelRule* rule = session->rule.Get();
        rule->bIMatch.PlayerMove = rule->UsedMoves;
        rule->bIMatch.LevelResult = "Quit";
        rule->SendGameEvent();
    }
    Close(false);
    if (UIManager* ui = UIManager::Inst())
        ui->ShowUI(LevelPanels::kGameStartPanel, false, {std::any(GameStartPanel::GameStartType::Retry)});
}

void GameQuitPanel::CloseClick() {
    SoundPlay::PlaySFX(kBackSound);
    Close(false);
}

void GameQuitPanel::OnEscape() { CloseClick(); }

void GameQuitPanel::OnClose() {
    inlevel::Unbind(close_, {this, &GameQuitPanel::CloseClick});
    inlevel::Unbind(quit_, {this, &GameQuitPanel::QuitClick});
}
