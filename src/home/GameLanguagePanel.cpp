/*
 * Switches the game language from a set of toggles and restarts at the start scene when a change
 * is confirmed. OnAwake gathers the language items and ties their toggles to LanguageTool, SetData
 * remembers the language at opening, and the confirm button compares the two.
 */
#include "home/GameLanguagePanel.h"

#include "assets/Res.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "level/LevelsManager.h"
#include "ui/SoundPlay.h"
#include "ui/UIManager.h"
#include "ui/UITextLanguage.h"
#include "ui/UiTables.h"

namespace {

std::string Text(const std::string& key) { return UiTables::Inited() ? LanguageTool::Get(key) : std::string(); }

// Walks the subtree depth first, listing an item before those beneath it; the starting node itself
// is not tested.
void Collect(engine::Node* node, std::vector<engine::Ref<LanguageItem>>& out) {
    for (engine::Node* child : node->Children()) {
        if (auto* item = child->GetComponent<LanguageItem>()) out.emplace_back(item);
        Collect(child, out);
    }
}

}  // namespace

void GameLanguagePanel::OnAwake() {
    engine::Node* node = GetNode();
    LanContainer = engine::Ref<engine::Node>(node->Find("root/Container"));
    toggleGroup = ChildComponent<engine::ui::ToggleGroup>(node, "root/Container");
    titleText = ChildComponent<engine::ui::Label>(node, "root/Title");
    confirmText = ChildComponent<engine::ui::Label>(node, "root/ConfirmButton/Text");
    ConfirmButton = ChildComponent<engine::ui::Button>(node, "root/ConfirmButton");
    if (!CloseButton) CloseButton = ChildComponent<engine::ui::Button>(node, "root/CloseButton");
    if (titleText) titleText->SetText(Text("language"));
    if (confirmText) confirmText->SetText(Text("ok"));
    if (CloseButton) CloseButton->Clicked().AddListener({this, &GameLanguagePanel::CloseButtonClick});
    if (ConfirmButton) ConfirmButton->Clicked().AddListener({this, &GameLanguagePanel::ConfirmButtonClick});

    Collect(node, items);
    const LanguageTool::LangType current = LanguageTool::GetLangType();
    for (auto& item : items) {
        auto* toggle = item->GetNode()->GetComponent<engine::ui::Toggle>();
        if (!toggle) continue;
        // Set before the listener is added, so showing the current language does not itself call
        // SetLangType.
        toggle->SetOn(item->langType == current);
        const LanguageTool::LangType langType = item->langType;
        // Only the toggle going on acts; the one going off is ignored, so the order of the two
        // events does not matter. The language is captured by value, so the listener does not
        // touch the item.
        toggle->Changed().AddListener([langType](bool on) {
            if (on) LanguageTool::SetLangType(langType);
        });
    }
}

void GameLanguagePanel::SetData(const UIArgs&) {
    SetEnabled(true);
    // Taken at opening and not in OnAwake, so a later opening compares with the language in force
    // then.
    enterLangType = LanguageTool::GetLangType();
}

void GameLanguagePanel::ConfirmButtonClick() {
    // Picking another language and then the first one again counts as unchanged.
    if (LanguageTool::GetLangType() == enterLangType) {
        Close(false);
        return;
    }
    // Panels, resources and music are let go before the scene loads. The steps after Clear use
    // only static members, so they do not need this panel to be alive. A loadScene hook, when set,
    // takes the place of the engine's own loader.
    if (UIManager* ui = UIManager::Inst()) ui->Clear(0);
    Framework::Asset::Res::Release();
    SoundPlay::StopMusic();
    if (LevelsManager::loadScene)
        LevelsManager::loadScene(kStartScene);
    else
        engine::Engine::Current().LoadSceneAsync(kStartScene);
}

void GameLanguagePanel::CloseButtonClick() { Close(false); }
