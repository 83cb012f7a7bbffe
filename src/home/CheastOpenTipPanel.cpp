/*
 * Fills the tip panel that explains a chest which cannot be opened yet, and opens the reward cards
 * for one that can. Open packs four strings into positional arguments, and SetData unpacks them by
 * the same positions into the labels and the choice of picture. Both open functions log a warning
 * and return false when their panel does not come up.
 */
#include "home/CheastOpenTipPanel.h"

#include <any>
#include <utility>

#include "core/DebugUtil.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/GameRewardCardPanel.h"
#include "ui/UIManager.h"

void CheastOpenTipPanel::OnAwake() {
    engine::Node* node = GetNode();
    titleText = ChildComponent<engine::ui::Label>(node, "root/BaseBoard/TitleText");
    descriptionText = ChildComponent<engine::ui::Label>(node, "root/BgImage/TipText");
    continueText = ChildComponent<engine::ui::Label>(node, "root/ContinueButton/GreenImage/ContinueText");
    continueButton = ChildComponent<engine::ui::Button>(node, "root/ContinueButton/GreenImage");
    // A prefab without this picture leaves the Ref empty, and SetData then skips it.
    if (engine::Node* image = node->Find("root/BgImage/TipImage")) tipImage = engine::Ref<engine::Node>(image);
    if (engine::Node* image = node->Find("root/BgImage/TipImage1")) tipImage1 = engine::Ref<engine::Node>(image);
}

void CheastOpenTipPanel::SetData(const UIArgs& args) {
    auto set = [](const engine::Ref<engine::ui::Label>& label, const std::string& text) {
        if (label) label->SetText(text);
    };
    set(titleText, UIArg<std::string>(args, 0));
    set(descriptionText, UIArg<std::string>(args, 1));
    set(continueText, UIArg<std::string>(args, 2));
    // Exactly one of the two pictures is active for a given kind, so the one from an earlier
    // opening is switched off.
    const bool level = UIArg<std::string>(args, 3) == "level";
    if (tipImage) tipImage->SetActive(level);
    if (tipImage1) tipImage1->SetActive(!level);
    if (continueButton) {
        // A panel opened again keeps one listener.
        continueButton->Clicked().RemoveListener({this, &CheastOpenTipPanel::OnContinueClick});
        continueButton->Clicked().AddListener({this, &CheastOpenTipPanel::OnContinueClick});
    }
}

void CheastOpenTipPanel::OnClose() {
    if (continueButton) continueButton->Clicked().RemoveListener({this, &CheastOpenTipPanel::OnContinueClick});
}

bool CheastOpenTipPanel::Open(const std::string& title, const std::string& description,
                              const std::string& continueLabel, const std::string& kind) {
    UIManager* ui = UIManager::Inst();
    // The order here must match the indexes 0 to 3 in SetData.
    if (ui && ui->ShowUI(kPath, false, {title, description, continueLabel, kind})) return true;
    DebugUtil::LogWarning("CheastOpenTipPanel: the panel {0} did not open", kPath);
    return false;
}

bool OpenChestRewardCards(const Dic_int_int& rewards, std::function<void()> collectCallback) {
    UIManager* ui = UIManager::Inst();
    auto* panel = ui ? dynamic_cast<GameRewardCardPanel*>(ui->ShowUI(GameRewardCardPanel::kPath, false, {rewards, false}))
                     : nullptr;
    // Covers a missing manager, a panel that was not shown and a panel of another type alike.
    if (!panel) {
        DebugUtil::LogWarning("Chest: the reward cards {0} did not open; the chest stays as it is",
                              GameRewardCardPanel::kPath);
        return false;
    }
    // Handed over only once the panel exists. On the failure path above, the callback is dropped
    // without running, so nothing is marked as collected or spent.
    panel->setCollectCallBack(std::move(collectCallback));
    return true;
}

void RegisterCheastOpenTipPanel() { RegisterPanel<CheastOpenTipPanel>("CheastOpenTipPanel"); }
