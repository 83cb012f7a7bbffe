/*
 * Runs a row of tab buttons in which one tab is raised and labelled at a time. OnBegin starts a
 * routine that fills two parallel vectors of buttons and labels and selects tab 1. From then on
 * each tap goes through SelectTab, which restyles the whole row and reports the index to
 * SelectCallback.
 */
#include "home/HomeTab.h"

#include <string>

#include "engine/Node.h"
#include "home/PositionSetter.h"
#include "ui/LanguageTool.h"

namespace {

// Indexed by tab number, so the order must match the order of the tab nodes.
const char* const kLabelKeys[HomeTab::TabCount] = {"shop", "home", "items"};

}  // namespace

void HomeTab::SelectTab(int index) {
    SelectIndex = index;
    for (size_t k = 0; k < btns.size(); ++k) {
        const bool on = static_cast<int>(k) == index;
        if (engine::ui::Button* btn = btns[k].Get()) {
            engine::Node* node = btn->GetNode();
            // The setter is added on the first selection and reused afterwards, so repeated taps
            // do not pile up components.
            auto* setter = node->GetComponent<PositionSetter>();
            if (!setter) setter = node->AddComponent<PositionSetter>();
            setter->localPosition({0, on ? kRaisedY : kLoweredY, 0});
        }
        if (k < texts.size() && texts[k]) texts[k]->GetNode()->SetActive(on);
    }
    if (SelectCallback) SelectCallback(SelectIndex);
}

void HomeTab::OnBegin() { StartRoutine(StartUp()); }

engine::Routine HomeTab::StartUp() {
    // Until this frame has passed the vectors of a new bar are empty, and a tab selected in the
    // meantime is replaced by the final SelectTab(1).
    co_yield engine::WaitFrame{};
    btns.clear();
    texts.clear();
    for (int n = 1; n <= TabCount; ++n) {
        const std::string tab = "tabs/tab" + std::to_string(n) + "/btn";
        engine::Node* btnNode = GetNode()->Find(tab);
        engine::Node* textNode = GetNode()->Find(tab + "/Text");
        engine::Ref<engine::ui::Button> btn(btnNode ? btnNode->GetComponent<engine::ui::Button>() : nullptr);
        engine::Ref<engine::ui::Label> text(textNode ? textNode->GetComponent<engine::ui::Label>() : nullptr);
        if (btn) {
            // The listener tests the reference before using it, since the button's event may still
            // hold the listener when the bar is gone.
            engine::Ref<HomeTab> self(this);
            btn->Clicked().AddListener([self, n] {
                if (self) self->SelectTab(n - 1);
            });
        }
        if (text) text->SetText(LanguageTool::Get(std::string(kLabelKeys[n - 1])));
        // Missing nodes are pushed as empty references, which keeps the vector position equal to
        // the tab index.
        btns.push_back(btn);
        texts.push_back(text);
    }
    SelectTab(1);
}
