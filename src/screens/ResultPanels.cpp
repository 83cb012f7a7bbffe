#include "screens/ResultPanels.h"

#include <any>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/GameStartPanel.h"
#include "screens/InLevelPanelParts.h"
#include "ui/UIManager.h"

namespace {

void CloseOnClick(BaseUI& panel, const char* path) {
    engine::Ref<BaseUI> self(&panel);
    if (auto* button = ChildComponent<engine::ui::Button>(panel.GetNode(), path).Get())
        button->Clicked().AddListener(engine::Action([self] {
            if (self) self->Close(false);
        }));
}

}  // namespace

void GameWinPanel::OnAwake() { CloseOnClick(*this, "root/BtnContinue"); }

void GameWinPanel::SetData(const UIArgs& args) {
    score = UIArg<std::int32_t>(args, 0, score);
    stars = UIArg<std::int32_t>(args, 1, stars);
    if (engine::Node* row = GetNode()->Find("root/Stars"))
        for (size_t i = 0; i < row->ChildCount(); ++i)
            if (engine::Node* on = row->Child(i)->FindChild("On")) on->SetActive(static_cast<std::int32_t>(i) < stars);
    if (auto* label = ChildComponent<engine::ui::Label>(GetNode(), "root/Score").Get())
        label->SetText(std::to_string(score));
}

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
    Close(false);
    if (UIManager* ui = UIManager::Inst())
        ui->ShowUI(LevelPanels::kGameStartPanel, false, {std::any(GameStartPanel::GameStartType::Retry)});
}
