/*
 * Fills the retry panel's texts and leads both of its buttons to the start panel in retry mode.
 * OnAwake looks its parts up by path and skips those it does not find, so a changed path leaves a
 * text unset or a button dead without an error.
 */
#include "screens/ResultPanels.h"

#include <any>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/GameStartPanel.h"
#include "screens/InLevelPanelParts.h"
#include "ui/UIManager.h"

void GameRetryPanel::OnAwake() {
    engine::Node* root = GetNode();
    const std::string retry = inlevel::Text("retry");
    for (const char* path : {"root/TitleText", "root/RetryBtn/Text"})
        if (auto* label = ChildComponent<engine::ui::Label>(root, path).Get()) label->SetText(retry);
    if (auto* label = ChildComponent<engine::ui::Label>(root, "root/content/description").Get())
        label->SetText(inlevel::Text("no_cube"));
    for (const char* path : {"root/CloseButton", "root/RetryBtn"})
        if (auto* button = ChildComponent<engine::ui::Button>(root, path).Get())
            button->Clicked().AddListener({this, &GameRetryPanel::RetryClick});
}

void GameRetryPanel::RetryClick() {
    // This panel closes before the start panel is shown.
    Close(false);
    if (UIManager* ui = UIManager::Inst())
        ui->ShowUI(LevelPanels::kGameStartPanel, false, {std::any(GameStartPanel::GameStartType::Retry)});
}
