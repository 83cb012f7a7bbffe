#include "screens/ResultPanels.h"

#include <any>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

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

void GameRetryPanel::OnAwake() { CloseOnClick(*this, "root/BtnRetry"); }
