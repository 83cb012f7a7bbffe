/*
 * Shows the win-streak crown as a filling bar with a marker that moves up beside it. SetData reads
 * the current step and either draws it at once or draws the step below and starts Rise, which
 * waits and then tweens marker and bar together. Steps count from 1 while the two position tables
 * count from 0, hence the step - 1 lookups.
 */
#include "home/ContinueWinPanel.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/UserInfo.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "tables/Table.h"
#include "ui/LanguageTool.h"

namespace {
// The crown step; 0 before the tables and the profile are read.
int CrownStep() {
    if (!Table::Inited || !Framework::Storage::StorageManager::Inst()->Inited()) return 0;
    return DataManager::Inst()->userInfo()->CurrentContinuedWinRewardLevel();
}

// The language text; empty before the tables are read.
std::string Text(const std::string& key) { return Table::Inited ? LanguageTool::Get(key) : std::string(); }

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void ContinueWinPanel::OnAwake() {
    engine::Node* node = GetNode();
    titleText = ChildComponent<engine::ui::Label>(node, "root/BaseBoard/TitleText");
    descriptionText = ChildComponent<engine::ui::Label>(node, "root/BgImage/TipText");
    continueText = ChildComponent<engine::ui::Label>(node, "root/ContinueButton/GreenImage/ContinueText");
    continueButton = ChildComponent<engine::ui::Button>(node, "root/ContinueButton/GreenImage");
    CloseBtn = ChildComponent<engine::ui::Button>(node, "root/CloseBtn");
    progressBar = ChildComponent<engine::ui::Image>(node, "root/BgImage/progressbar");
    star1 = engine::Ref<engine::Node>(node->Find("root/BgImage/star1"));
    if (star1) {
        star1->SetActive(false);
        // The marker's place in the prefab serves as step 1, and its x and z serve the higher
        // steps too.
        starPos = star1->LocalPosition();
    }
    if (continueButton) continueButton->Clicked().AddListener([this] { Close(false); });
    if (CloseBtn) CloseBtn->Clicked().AddListener([this] { Close(false); });
}

void ContinueWinPanel::SetData(const UIArgs& args) {
    const bool animated = UIArg<bool>(args, 0);
    SetText(titleText, Text("crown"));
    SetText(descriptionText, Text("crown_des"));
    SetText(continueText, Text("continue"));
    // A cap above the three steps shows the full crown.
    continueWin = std::min(CrownStep(), kSteps);
    // A panel filled again may still have a rise waiting or moving. The routine is stopped before
    // the tweens are killed, so neither can move what ShowStep sets next.
    StopAllRoutines();
    if (star1) engine::TweenManager::Current().KillTarget(star1.Get());
    if (progressBar) engine::TweenManager::Current().KillTarget(progressBar.Get());
    if (!animated) {
        ShowStep(continueWin);
    } else if (continueWin > 1) {
        // For step 3 this draws step 2, with the marker at 139 and the bar at 0.65, and Rise then
        // moves them to 284 and 1.0.
        ShowStep(continueWin - 1);
        StartRoutine(Rise(continueWin));
    } else {
        // Step 1 has no lower marker position to rise from, so it is drawn at once. A negative
        // step becomes 0 because ShowStep would ignore it and leave the old picture.
        ShowStep(std::max(continueWin, 0));
    }
}

void ContinueWinPanel::ShowStep(int step) {
    if (step < 0 || step > kSteps) return;
    if (star1) {
        star1->SetActive(step > 0);
        if (step == 1) star1->SetLocalPosition(starPos);
        else if (step > 1) star1->SetLocalPosition({starPos.x, static_cast<float>(highLightY[step - 1]), starPos.z});
    }
    // Step 0 has no table entry, so it must not reach the lookup.
    if (progressBar) progressBar->SetFillAmount(step == 0 ? 0.0f : progress[step - 1]);
}

engine::Routine ContinueWinPanel::Rise(int step) {
    co_yield engine::WaitSeconds{kRiseDelay};
    if (star1) {
        star1->SetActive(true);
        engine::TweenLocalMoveY(*star1, static_cast<float>(highLightY[step - 1]), kRiseTime);
    }
    if (engine::ui::Image* bar = progressBar.Get()) {
        // The tween reads its start value from the bar itself, and naming the bar as its target is
        // what lets KillTarget in SetData find it.
        engine::Tween::Value<float>([bar] { return bar->FillAmount(); }, [bar](float f) { bar->SetFillAmount(f); },
                                    progress[step - 1], kRiseTime)
            .Target(bar);
    }
}

// A rise still in its delay must not start tweens on a closed panel.
void ContinueWinPanel::OnClose() { StopAllRoutines(); }

void RegisterContinueWinPanel() { RegisterPanel<ContinueWinPanel>("ContinueWinPanel"); }
