/*
 * Shows a message with one button and holds the callers' actions until the tip closes. OnAwake
 * finds the labels and the button, SetData fills them and queues the action, and OnClose runs the
 * queue in the order it was filled. The button only asks for the close, so its path ends in the
 * same OnClose.
 */
#include "ui/CommonTipWithTitle.h"

#include <any>
#include <string>
#include <utility>

#include "engine/Node.h"
#include "ui/LanguageTool.h"
#include "ui/UiTables.h"

std::string CommonTipWithTitle::Text(const std::string& idOrText) {
    // The tip can show before the tables are read (the asset update runs first).
    if (idOrText.empty() || !UiTables::Inited() || !UiTables::Language(idOrText)) return idOrText;
    // Reached only for an id with a row, so the "id:" text that Get returns for an unknown id does
    // not show up in the tip.
    return LanguageTool::Get(idOrText);
}

void CommonTipWithTitle::OnAwake() {
    engine::Node* node = GetNode();
    txt_title = ChildComponent<engine::ui::Label>(node, "root/Title");
    txt_context = ChildComponent<engine::ui::Label>(node, "root/Text");
    btn_confirm = ChildComponent<engine::ui::Button>(node, "root/Button");
    engine::Ref<CommonTipWithTitle> self(this);
    if (auto* confirm = btn_confirm.Get()) confirm->Clicked().AddListener(engine::Action([self] {
        if (self) self->Close(false);
    }));
}

void CommonTipWithTitle::SetData(const UIArgs& args) {
    if (auto* text = txt_context.Get()) text->SetText(Text(UIArg<std::string>(args, 0)));
    if (auto* confirm = btn_confirm.Get())
        if (engine::Node* label = confirm->GetNode()->FindChild("Text"))
            if (auto* l = label->GetComponent<engine::ui::Label>()) l->SetText(Text(UIArg<std::string>(args, 1)));
    if (engine::Action action = UIArg<engine::Action>(args, 2)) pending_.push_back(std::move(action));
}

void CommonTipWithTitle::OnClose() {
    // However the tip goes (button, back key, mask), whoever waits for it goes on.
    std::vector<engine::Action> actions = std::move(pending_);
    // The queue is emptied before the first action runs, so an action that asks for this tip again
    // adds to a fresh list, not to the one being walked.
    pending_.clear();
    for (auto& action : actions) action();
}

void RegisterCommonTipWithTitle() { RegisterPanel<CommonTipWithTitle>("CommonTipWithTitle"); }
