/*
 * Ties the home page's wheel widget to the player's level and to the wheel panel. Init finds the
 * labels and the button, runs Refresh and then binds the click, which Clear removes again on
 * destruction. Refresh decides whether the node is active and may queue the introduction; OnClick
 * picks the kind of spin and passes it to OpenWheel. Panels outlive these calls, so their
 * callbacks hold Refs and test them before use.
 */
#include "home/DailyWheelController.h"

#include <string>
#include <utility>

#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "engine/Node.h"
#include "engine/ui/Rect.h"
#include "home/GoodsPanels.h"
#include "home/UIWheel.h"
#include "home/WheelTools.h"
#include "screens/UITutorialPanel.h"
#include "tables/Table.h"
#include "ui/BaseUI.h"
#include "ui/PopStackManager.h"
#include "ui/UIManager.h"

namespace {

// Where the introduction points: the widget's tip image, as it sits on the home page.
constexpr const char* kTipImage = "TipImage";

// The cells are fetched before the panel is shown, so a wheel without cells opens nothing. They
// are then moved into the arguments, after which the local copy must not be read.
void OpenWheel(WheelTools::WheelType type, engine::Ref<DailyWheelController> self) {
    UIManager* ui = UIManager::Inst();
    if (!ui) return;
    WheelTools::Cells cells = WheelTools::GetWheel(DailyWheelController::kWheelId);
    if (cells.empty()) return;  // logged by GetWheel
    const UIArgs args{std::move(cells), type, 1};
    // The cast gives null when no panel came back or it is of another class; no callback is set
    // then.
    if (auto* wheel = dynamic_cast<UIWheel*>(ui->ShowUI(UIWheel::kPath, false, args)))
        wheel->wheelCallback = [self](const Dic_int_int& goods) {
            if (self) self->OnWheelCallback(goods);
        };
}

}  // namespace

void DailyWheelController::Init() {
    engine::Node* node = GetNode();
    TipText = ChildComponent<engine::ui::Label>(node, "TipText");
    ReachText = ChildComponent<engine::ui::Label>(node, "ReachText");
    TitleText = ChildComponent<engine::ui::Label>(node, "TitleText");
    Refresh();
    goodsui::SetText(ReachText, goodsui::Text("reach"));
    // The title key given for this widget is the level chest's; the wheel has its own.
    goodsui::SetText(TitleText, goodsui::Text("lucky_wheel"));
    button = engine::Ref<engine::ui::Button>(node->GetComponent<engine::ui::Button>());
    goodsui::Bind(button, {this, &DailyWheelController::OnClick});
}

void DailyWheelController::Refresh() {
    // The tables and the profile are tested first because the level comparison reads both. The
    // unlock level itself counts: with 10 in the table, level 9 hides the widget and level 10
    // shows it.
    const bool shown = Table::Inited && goodsui::ProfileReady() &&
                       DataManager::Inst()->userInfo()->Level() >= Table::GameConst.dailyWheel_unlockLevel();
    GetNode()->SetActive(shown);
    if (!shown) return;
    auto* stored =
        Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageUserInfo>();
    // The stored flag is raised when the introduction is queued, not when it appears, so another
    // Refresh in between cannot queue a second one.
    if (stored && !stored->HasTutorialDailyWheel()) {
        stored->HasTutorialDailyWheel(true);
        QueueIntroduction();
    }
}

void DailyWheelController::QueueIntroduction() {
    // Looked up now but used when the panel opens, so the lambda keeps a Ref and checks it again
    // there.
    engine::Ref<engine::Node> tip(GetNode()->Find(kTipImage));
    PopStackManager::Inst()->Push(
        UITutorialSimplePanel::kPath, PopPriority::TutorialDailyWheel, [tip](BaseUI* panel) {
            auto* overlay = dynamic_cast<UITutorialSimplePanel*>(panel);
            if (!overlay) return;
            overlay->Clear();
            engine::Node* target = tip.Get();
            auto* rect = target ? target->GetComponent<engine::ui::Rect>() : nullptr;
            auto* frame = overlay->GetNode()->GetComponent<engine::ui::Rect>();
            if (rect && frame) {
                // The two rects have their own local spaces, so the tip's centre goes through
                // screen space to reach the overlay's.
                const engine::Vec2 centre =
                    frame->ScreenToLocal(rect->LocalToScreen(rect->LocalBox().Center()));
                const engine::Vec2 size = rect->Size();
                overlay->showCircle(centre, size.x, size.y, false);
            }
            overlay->showDialogWithBtn({0, -150, 0}, goodsui::Text("wheel_des"));
            overlay->showArrow(nullptr, target, {0, -150, 0}, "up");
        });
}

void DailyWheelController::OnClick() {
    engine::Ref<DailyWheelController> self(this);
    // The order sets the priority: a video-paid spin is offered only when the free one is not
    // available.
    if (WheelTools::hasDailyWheel())
        OpenWheel(WheelTools::WheelType::DailyWheel, self);
    else if (WheelTools::hasDailyAdWheel())
        OpenWheel(WheelTools::WheelType::DailyAdWheel, self);
    else if (UIManager* ui = UIManager::Inst())
        ui->ShowMessage(goodsui::Text("back_tomorrow"));
}

void DailyWheelController::Clear() {
    // The pair must be the same one Init bound, or the listener would stay on the button.
    goodsui::Unbind(button, {this, &DailyWheelController::OnClick});
}
