/*
 * Shows the quit prompt and carries out the answer. OnAwake finds the buttons and labels, SetData
 * then arms the prompt, binds the clicks and fills in the texts, and OnClose unbinds. The panel
 * registration for the settings group is here too.
 */
#include "home/ExitGame.h"

#include "engine/App.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "home/GameChangeNamePanel.h"
#include "home/GameLanguagePanel.h"
#include "home/RateUsPanel.h"
#include "home/UISetting.h"
#include "ui/LanguageTool.h"
#include "ui/SoundPlay.h"
#include "ui/UiTables.h"

namespace {

// Gives empty text while the tables are not ready, so the prompt can still open.
std::string Text(const std::string& key) { return UiTables::Inited() ? LanguageTool::Get(key) : std::string(); }

}  // namespace

void ExitGame::OnAwake() {
    engine::Node* node = GetNode();
    quitButton = ChildComponent<engine::ui::Button>(node, "OneToFourStar/GreenImage");
    exitgametitle = ChildComponent<engine::ui::Label>(node, "BaseBoard/exitTitle");
    NextLifeText = ChildComponent<engine::ui::Label>(node, "BaseBoard/NextLifeText");
    exitButtonText = ChildComponent<engine::ui::Label>(node, "OneToFourStar/GreenImage/exitButtonText");
    close_ = ChildComponent<engine::ui::Button>(node, "BaseBoard/CloseButton");
}

void ExitGame::SetData(const UIArgs&) {
    // Arms the quit button again for each showing, as QuitButtonClick clears the flag.
    valid = true;
    // Bound once however often the prompt is asked for while it is open.
    OnClose();
    if (close_) close_->Clicked().AddListener({this, &ExitGame::CloseButtonClick});
    if (quitButton) quitButton->Clicked().AddListener({this, &ExitGame::QuitButtonClick});
    if (exitgametitle) exitgametitle->SetText(Text("tip_sure"));
    if (NextLifeText) NextLifeText->SetText(Text("exit_tips"));
    if (exitButtonText) exitButtonText->SetText(Text("quit"));
}

// SetData also calls this before it binds, so on the first showing it runs with no listener added
// yet.
void ExitGame::OnClose() {
    if (close_) close_->Clicked().RemoveListener({this, &ExitGame::CloseButtonClick});
    if (quitButton) quitButton->Clicked().RemoveListener({this, &ExitGame::QuitButtonClick});
}

void ExitGame::QuitButtonClick() {
    if (!valid) return;
    // Cleared before the quit request, so further clicks while the application is still ending do
    // nothing.
    valid = false;
    engine::App::Quit();
}

void ExitGame::CloseButtonClick() {
    SoundPlay::PlaySFX(kCloseSound);
    Close(false);
}

// The back key takes the close button's path, sound included, and so never quits from the prompt.
void ExitGame::OnEscape() { CloseButtonClick(); }

void RegisterSettingPanels() {
    RegisterPanel<UISetting>("UISetting");
    RegisterPanel<GameLanguagePanel>("GameLanguagePanel");
    RegisterPanel<GameChangeNamePanel>("GameChangeNamePanel");
    RegisterPanel<RateUsPanel>("RateUsPanel");
    RegisterPanel<ExitGame>("ExitGame");
}
