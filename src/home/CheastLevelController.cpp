/*
 * Drives the level chest on the home page: it picks the first reward row above the level already
 * collected and compares that row's level with the player's. Refresh stores the row, the target
 * level and the status, and OnClick acts on what the last Refresh stored. A reached chest opens
 * the reward cards, and the collected level is written only in their callback. The first time the
 * chest is reached, a tutorial overlay is queued, and a routine frames the chest once the overlay
 * is up.
 */
#include "home/CheastLevelController.h"

#include <cmath>

#include "core/DebugUtil.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "home/CheastOpenTipPanel.h"
#include "screens/UITutorialPanel.h"
#include "tables/Table.h"
#include "ui/BaseUI.h"
#include "ui/LanguageTool.h"
#include "ui/PopStackManager.h"
#include "ui/UIManager.h"

namespace {

using Framework::Storage::StorageUserInfo;
using Framework::Tables::TableLevelReward;

StorageUserInfo* Stored() { return Framework::Storage::StorageManager::Inst()->GetStorage<StorageUserInfo>(); }

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

engine::Ref<engine::Node> ChildNode(engine::Node* node, const char* path) {
    return engine::Ref<engine::Node>(node->Find(path));
}

}  // namespace

void CheastLevelController::Init() {
    engine::Node* node = GetNode();
    levelTxt = ChildComponent<engine::ui::Label>(node, "CloseBtn/TipText");
    ReachText = ChildComponent<engine::ui::Label>(node, "CloseBtn/ReachText");
    TitleText = ChildComponent<engine::ui::Label>(node, "CloseBtn/TitleText");
    openText = ChildComponent<engine::ui::Label>(node, "OpenBtn/OpenText");
    openBtn = ChildNode(node, "OpenBtn");
    closeBtn = ChildNode(node, "CloseBtn");
    button = engine::Ref<engine::ui::Button>(node->GetComponent<engine::ui::Button>());
    // Runs before the listener is added, so the first click already finds a status and a row.
    Refresh();
    SetText(ReachText, LanguageTool::Get("reach"));
    SetText(TitleText, LanguageTool::Get("quillon_chest"));
    SetText(openText, LanguageTool::Get("open"));
    if (button) button->Clicked().AddListener({this, &CheastLevelController::OnClick});
    else DebugUtil::LogWarning("CheastLevelController: the widget has no button");
}

std::shared_ptr<TableLevelReward> CheastLevelController::GetNextReward() {
    const int gained = Stored()->LevelBox_GainLevel();
    // The first match wins, so the rows must stand in rising level order: with rows at 5, 10 and
    // 20 and level 5 collected, the row for 10 comes next.
    for (const auto& row : TableLevelReward::GetAll())
        if (row->Level > gained) return row;
    return nullptr;
}

void CheastLevelController::ShowOpen(bool open) {
    if (closeBtn) closeBtn->SetActive(!open);
    if (openBtn) openBtn->SetActive(open);
}

void CheastLevelController::Refresh() {
    levelReward = GetNextReward();
    if (!levelReward) {
        // With no row left above the collected level, a click only opens the waiting tip.
        cheastStatus = CheastStatus::Waiting;
        return;
    }
    SetText(levelTxt, LanguageTool::Get("level") + " " + std::to_string(levelReward->Level));
    targetLevel = levelReward->Level;
    // Reaching the level exactly is enough: for a row at 10, a player at 9 sees the closed chest
    // and a player at 10 the open one.
    if (DataManager::Inst()->userInfo()->Level() < levelReward->Level) {
        cheastStatus = CheastStatus::NotReach;
        ShowOpen(false);
    } else {
        cheastStatus = CheastStatus::Reach;
        ShowOpen(true);
        showTutorial();
    }
}

void CheastLevelController::showTutorial() {
    if (engine::Prefs::GetInt(kTutorialKey) > 0) return;
    // Written before the overlay is queued, so a later Refresh of the still uncollected chest does
    // not queue it again.
    engine::Prefs::SetInt(kTutorialKey, 1);
    tutorialShown = true;
    auto row = Framework::Tables::TableUITutorial::Get(kTutorialRow);
    if (!row) DebugUtil::LogWarning("CheastLevelController: the UI tutorial table has no row {0}", kTutorialRow);
    // The callbacks below run later, when the widget may be gone, so they hold this Ref and test
    // it before use.
    engine::Ref<CheastLevelController> self(this);
    PopStackManager::Inst()->Push(UITutorialPanel::kPath, PopPriority::ChestLevelTutorial, [self, row](BaseUI* ui) {
        auto* overlay = dynamic_cast<UITutorialPanel*>(ui);
        if (!overlay) return;
        if (row) overlay->SetData(row);
        // Its continue button (when the row has one) closes the introduction too.
        if (engine::ui::Button* button = overlay->continueBtn.Get()) {
            engine::Ref<engine::ui::Button> continueBtn(button);
            button->Clicked().AddListener([self, continueBtn] {
                if (engine::ui::Button* b = continueBtn.Get()) b->Clicked().RemoveAllListeners();
                if (self) self->closeTutorial();
                else if (UIManager* manager = UIManager::Inst()) manager->CloseUI(UITutorialPanel::kPath);
            });
        }
        if (self) self->StartRoutine(self->FrameTutorial(engine::Ref<UITutorialPanel>(overlay)));
    });
}

engine::Routine CheastLevelController::FrameTutorial(engine::Ref<UITutorialPanel> overlay) {
    engine::Ref<CheastLevelController> self(this);
    // The home page may still be sliding into place: frame the chest once it stands still.
    engine::Vec2 center, size, last{-1e9f, -1e9f};
    // Waits at most 120 frames, then frames the chest wherever it was last measured. The far-off
    // start value of last keeps the first measurement from counting as still, so two measurements
    // less than half a unit apart on both axes are needed.
    for (int frame = 0; frame < 120; ++frame) {
        co_yield engine::WaitFrame{};
        // Either object can disappear during the wait, so both are tested after each resume and
        // before GetNode is used.
        if (!self || !overlay) co_return;
        if (!overlay->TargetBox(GetNode(), center, size)) co_return;
        if (std::abs(center.x - last.x) < 0.5f && std::abs(center.y - last.y) < 0.5f) break;
        last = center;
    }
    overlay->showRect(center, size.x, size.y);
    overlay->showArrow(nullptr, GetNode(), {0, -150, 0}, "up");
}

void CheastLevelController::closeTutorial() {
    tutorialShown = false;
    UIManager* ui = UIManager::Inst();
    if (!ui) return;
    // The overlay is shared: the next tutorial gets its continue button without our listener.
    auto* overlay = dynamic_cast<UITutorialPanel*>(ui->GetUI(UITutorialPanel::kPath));
    // The row's id is compared so that an overlay now holding another tutorial's row keeps its
    // listeners.
    if (overlay && overlay->_uiTutorial && overlay->_uiTutorial->Id == kTutorialRow && overlay->continueBtn)
        overlay->continueBtn->Clicked().RemoveAllListeners();
    ui->CloseUI(UITutorialPanel::kPath);
}

void CheastLevelController::OnClick() {
    // A click on the chest ends the introduction and then still does its normal work below.
    if (tutorialShown) closeTutorial();
    switch (cheastStatus) {
        case CheastStatus::NotReach:
            CheastOpenTipPanel::Open(LanguageTool::Get("quillon_chest"), LanguageTool::Format("reach_level", targetLevel),
                                     LanguageTool::Get("continue"), "level");
            break;
        case CheastStatus::Waiting:
            CheastOpenTipPanel::Open(LanguageTool::Get("quillon_chest"), "waiting", LanguageTool::Get("continue"),
                                     "level");
            break;
        case CheastStatus::Reach: {
            if (!levelReward) break;
            // Copied because a Refresh may replace levelReward before the cards call back.
            const int level = levelReward->Level;
            engine::Ref<CheastLevelController> self(this);
            // The level is stored even when the widget has gone by then; otherwise the same chest
            // would be offered again after its rewards were given.
            OpenChestRewardCards(levelReward->Rewards.value_or(Dic_int_int{}), [self, level] {
                if (self) self->CollectCallback(level);
                else Stored()->LevelBox_GainLevel(level);
            });
            break;
        }
    }
}

// Moves the mark that GetNextReward reads, so the next Refresh goes on to the following row.
void CheastLevelController::CollectCallback(int level) { Stored()->LevelBox_GainLevel(level); }

void CheastLevelController::Clear() {
    if (button) button->Clicked().RemoveListener({this, &CheastLevelController::OnClick});
}
