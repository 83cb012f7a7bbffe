/*
 * Drives the star chest on the home page, which compares the player's stored stars with a fixed
 * cost from the game constants. Refresh picks the reward row for the player's level, updates the
 * counter and the bar, and stores the status that OnClick later switches on. Opening the chest
 * shows the reward cards, and the stars are paid only in their collect callback. Refresh has to
 * run again before the widget shows the stars left.
 */
#include "home/CheastStarController.h"

#include <cmath>
#include <string>

#include "core/DebugUtil.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/CheastOpenTipPanel.h"
#include "tables/Table.h"
#include "ui/BaseUI.h"
#include "ui/LanguageTool.h"

namespace {

using Framework::Storage::StorageUserInfo;
using Framework::Tables::TableStarReward;

StorageUserInfo* Stored() { return Framework::Storage::StorageManager::Inst()->GetStorage<StorageUserInfo>(); }

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Whole numbers without decimals.
std::string Number(float value) {
    // A float such as 12.0 equals its floor and prints as "12".
    if (value == std::floor(value)) return std::to_string(static_cast<long long>(value));
    // to_string writes six decimals, so 2.5 arrives as "2.500000" and is cut back to "2.5".
    std::string text = std::to_string(value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    return text;
}

}  // namespace

void CheastStarController::Init() {
    engine::Node* node = GetNode();
    tipTxt = ChildComponent<engine::ui::Label>(node, "CloseBtn/TipText");
    starChest = ChildComponent<engine::ui::Label>(node, "CloseBtn/starChest");
    openText = ChildComponent<engine::ui::Label>(node, "OpenBtn/OpenText");
    openBtn = engine::Ref<engine::Node>(node->Find("OpenBtn"));
    closeBtn = engine::Ref<engine::Node>(node->Find("CloseBtn"));
    progressbar = ChildComponent<engine::ui::Image>(node, "CloseBtn/progressBar");
    button = engine::Ref<engine::ui::Button>(node->GetComponent<engine::ui::Button>());
    Refresh();
    SetText(starChest, LanguageTool::Get("star_chest"));
    SetText(openText, LanguageTool::Get("open"));
    if (button) button->Clicked().AddListener({this, &CheastStarController::OnClick});
    else DebugUtil::LogWarning("CheastStarController: the widget has no button");
}

std::shared_ptr<TableStarReward> CheastStarController::GetNextReward(int level) {
    // The top is exclusive and the first match wins, so the rows must stand in rising order: with
    // tops 10 and 20, level 9 takes the first row and level 10 the second.
    for (const auto& row : TableStarReward::GetAll())
        if (row->LevelTop > level) return row;
    return nullptr;
}

void CheastStarController::ShowOpen(bool open) {
    if (closeBtn) closeBtn->SetActive(!open);
    if (openBtn) openBtn->SetActive(open);
}

void CheastStarController::Refresh() {
    starReward = GetNextReward(DataManager::Inst()->userInfo()->Level());
    const int cost = Table::GameConst.star_box_cost();
    if (cost <= 0 && starReward) {
        // Without a cost the chest would open over and over for nothing.
        DebugUtil::LogError("CheastStarController: star_box_cost is {0}; the star chest stays shut", cost);
        // Clearing the row sends this case through the same branch as a level above the last band.
        starReward = nullptr;
    }
    if (!starReward) {
        cheastStatus = CheastStatus::Waiting;
        return;
    }
    curStar = static_cast<float>(Stored()->CurStar());
    needStar = static_cast<float>(cost);
    SetText(tipTxt, Number(curStar) + "/" + Number(needStar));
    // Having exactly the cost is enough: 29 of 30 stays closed, 30 of 30 opens.
    if (curStar < needStar) {
        // The cost check above keeps needStar over zero, so the division is defined and the fill
        // stays below 1 here.
        if (progressbar) progressbar->SetFillAmount(curStar / needStar);
        cheastStatus = CheastStatus::NotReach;
        ShowOpen(false);
    } else {
        cheastStatus = CheastStatus::Reach;
        ShowOpen(true);
    }
}

void CheastStarController::OnClick() {
    switch (cheastStatus) {
        case CheastStatus::NotReach:
            CheastOpenTipPanel::Open(LanguageTool::Get("star_chest"), LanguageTool::Format("need_Star", Number(needStar)),
                                     LanguageTool::Get("continue"), "star");
            break;
        case CheastStatus::Waiting:
            CheastOpenTipPanel::Open(LanguageTool::Get("star_chest"), "waiting", LanguageTool::Get("continue"), "star");
            break;
        case CheastStatus::Reach: {
            if (!starReward) break;
            engine::Ref<CheastStarController> self(this);
            OpenChestRewardCards(starReward->Rewards.value_or(Dic_int_int{}), [self] {
                // The stars are paid whether or not the widget still exists; otherwise the same
                // stars could open the chest again.
                if (self) self->CollectCallback();
                else Stored()->CurStar(Stored()->CurStar() - Table::GameConst.star_box_cost());
            });
            break;
        }
    }
}

// Takes off the cost instead of resetting to zero, so stars beyond it count towards the next
// chest: 45 stars at a cost of 30 leave 15.
void CheastStarController::CollectCallback() { Stored()->CurStar(Stored()->CurStar() - Table::GameConst.star_box_cost()); }

void CheastStarController::Clear() {
    if (button) button->Clicked().RemoveListener({this, &CheastStarController::OnClick});
}

void CheastStarController::Shake() {
    engine::Node& node = *GetNode();
    // A running punch is stopped and the scale put back to 1 first; otherwise a second shake would
    // start from a half-scaled node and settle at the wrong size.
    engine::TweenManager::Current().KillTarget(&node);
    node.SetLocalScale({1, 1, 1});
    engine::TweenPunchScale(node, {0.2f, 0.2f, 0.2f}, 0.3f, {10, 1});
}
