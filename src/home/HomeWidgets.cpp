#include "home/HomeWidgets.h"

#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/TweenManager.h"
#include "home/ContinueWinPanel.h"
#include "home/UILoginReward.h"
#include "tables/Table.h"
#include "ui/BaseUI.h"

namespace {

void Punch(engine::Node& node) {
    engine::TweenManager::Current().KillTarget(&node);
    node.SetLocalScale({1, 1, 1});
    engine::TweenPunchScale(node, {0.2f, 0.2f, 0.2f}, 0.3f, {10, 1});
}

}  // namespace

void HideUnbuiltWidget(engine::Component& widget) { widget.GetNode()->SetActive(false); }

void CheastStarController::Init() {
    engine::Node* node = GetNode();
    tipText = ChildComponent<engine::ui::Label>(node, "CloseBtn/TipText");
    closeBtn = ChildComponent<engine::ui::Button>(node, "CloseBtn");
    if (closeBtn) {
        engine::Ref<CheastStarController> self(this);
        closeBtn->Clicked().AddListener([self] {
            if (self) self->OnClick();
        });
    }
}

void CheastStarController::Refresh() {
    auto* stored = Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageUserInfo>();
    const int stars = stored ? stored->CurStar() : 0;
    if (tipText) tipText->SetText(std::to_string(stars) + "/" + std::to_string(Table::GameConst.star_box_cost()));
}

void CheastStarController::Shake() { Punch(*GetNode()); }

void DailyTargetController::Shake() { Punch(*GetNode()); }

void RegisterHomeWidgets() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CheastStarController>("CheastStarController");
    ComponentRegistry::Register<CheastLevelController>("CheastLevelController");
    ComponentRegistry::Register<ContinueController>("ContinueController");
    ComponentRegistry::Register<DailyWheelController>("DailyWheelController");
    ComponentRegistry::Register<LoginRewardController>("LoginRewardController");
    ComponentRegistry::Register<FirstSalePromotionController>("FirstSalePromotionController");
    ComponentRegistry::Register<PurchaseRewardController>("PurchaseRewardController");
    ComponentRegistry::Register<DailyTargetController>("DailyTargetController");
    ComponentRegistry::Register<PersonalRaceStarRankController>("PersonalRaceStarRankController");
    RegisterLoginRewardPanels();
    RegisterContinueWinPanel();
}
