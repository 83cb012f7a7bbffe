#include "ui/CommonTipWithTitle.h"

#include <any>
#include <string>
#include <utility>

#include "engine/Node.h"
#include "tables/Table.h"
#include "ui/LanguageTool.h"

namespace {

std::string StringArg(const UIArgs& args, size_t i) {
    if (i >= args.size()) return "";
    if (const auto* s = std::any_cast<std::string>(&args[i])) return *s;
    if (const auto* c = std::any_cast<const char*>(&args[i])) return *c ? *c : "";
    return "";
}

template <class T>
engine::Ref<T> Bind(engine::Node* node, const char* path) {
    engine::Node* child = node ? node->Find(path) : nullptr;
    return engine::Ref<T>(child ? child->GetComponent<T>() : nullptr);
}

}  // namespace

std::string CommonTipWithTitle::Text(const std::string& idOrText) {
    // The tip can show before the tables are read (the asset update runs first).
    if (idOrText.empty() || !Table::Inited || !Table::Language.Get(idOrText)) return idOrText;
    return LanguageTool::Get(idOrText);
}

void CommonTipWithTitle::OnAwake() {
    engine::Node* node = GetNode();
    txt_title = Bind<engine::ui::Label>(node, "root/Title");
    txt_context = Bind<engine::ui::Label>(node, "root/Text");
    btn_confirm = Bind<engine::ui::Button>(node, "root/Button");
    engine::Ref<CommonTipWithTitle> self(this);
    if (auto* confirm = btn_confirm.Get()) confirm->Clicked().AddListener(engine::Action([self] {
        if (self) self->Close(false);
    }));
}

void CommonTipWithTitle::SetData(const UIArgs& args) {
    if (auto* text = txt_context.Get()) text->SetText(Text(StringArg(args, 0)));
    if (auto* confirm = btn_confirm.Get())
        if (engine::Node* label = confirm->GetNode()->FindChild("Text"))
            if (auto* l = label->GetComponent<engine::ui::Label>()) l->SetText(Text(StringArg(args, 1)));
    if (args.size() > 2)
        if (const auto* action = std::any_cast<engine::Action>(&args[2]); action && *action)
            pending_.push_back(*action);
}

void CommonTipWithTitle::OnClose() {
    // However the tip goes (button, back key, mask), whoever waits for it goes on.
    std::vector<engine::Action> actions = std::move(pending_);
    pending_.clear();
    for (auto& action : actions) action();
}

void RegisterCommonTipWithTitle() { RegisterPanel<CommonTipWithTitle>("CommonTipWithTitle"); }
