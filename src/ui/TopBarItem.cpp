/*
 * Runs the top bar entries for coins, lives and settings: they find their parts by child name,
 * show a value and answer clicks. Counts and times are read through TopBarHooks each time they are
 * shown, so no copy is kept here. Coins refresh on the GoodsCountChange event and lives on the
 * SystemClock callback; both listeners are removed in OnDestroy. Fly is separate from the counts:
 * it animates a coin to the entry's icon and then calls back.
 */
#include "ui/TopBarItem.h"

#include <string>
#include <vector>

#include "assets/Res.h"
#include "core/CommonUtil.h"
#include "core/EventDispatcher.h"
#include "core/SystemClock.h"
#include "core/Utils.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "ui/LanguageTool.h"
#include "ui/TopBarHooks.h"
#include "ui/UIManager.h"
#include "ui/UIModuleEnum.h"

using Framework::Asset::Res;

namespace {

// Gives null when the child or its label is missing, so the text fields may be unset and are
// checked before each use.
engine::ui::Label* LabelAt(engine::Node* node, const char* child) {
    auto* n = node->Find(child);
    return n ? n->GetComponent<engine::ui::Label>() : nullptr;
}

}  // namespace

void TopBarItem::OnCreate() {
    engine::Node* node = GetNode();
    iconTransform = engine::Ref<engine::Node>(node->Find("icon"));
    button = engine::Ref<engine::ui::Button>(node->GetComponent<engine::ui::Button>());
    numText = engine::Ref<engine::ui::Label>(LabelAt(node, "numText"));
    if (button) button->Clicked().AddListener(engine::Bind(this, &TopBarItem::ClickedButton));
}

void TopBarItem::setNum(int count) {
    if (numText) numText->SetText(std::to_string(count));
}

// The routine receives a Ref to the item because it resumes in a later frame and has to test then
// whether the item is still there.
void TopBarItem::Fly(engine::Vec3 startPos, std::function<void()> done) {
    StartRoutine(FlyRoutine(engine::Ref<TopBarItem>(this), startPos, std::move(done)));
}

engine::Routine TopBarItem::FlyRoutine(engine::Ref<TopBarItem> item, engine::Vec3 startPos,
                                       std::function<void()> done) {
    // One frame, so that a bar shown just now has its layout.
    co_yield nullptr;
    engine::Node* coin = nullptr;
    // Starts as true so that without an item, icon or coin the wait loop is skipped and done still
    // runs. Only a started tween sets it to false, and the tween's completion sets it back after 1
    // second.
    bool arrived = true;
    if (item && item->iconTransform) {
        const engine::Vec3 end = item->iconTransform->Position();
        const engine::Vec3 middle = Framework::Utils::Utils::GetMiddlePoint(startPos, end, 0.2f);
        coin = Res::LoadResource<engine::Node>(TopBarItem::kFlyCoin, true);
        if (coin) {
            engine::Node* parent = item->GetNode()->Parent();
            // The coin goes under the item's grandparent if there is one, else under its parent.
            // Scale and position are set after this, so that they hold under the new parent.
            coin->SetParent(parent && parent->Parent() ? parent->Parent() : parent, true);
            coin->SetLocalScale(engine::Vec3::One());
            coin->SetPosition(startPos);
            arrived = false;
            engine::TweenPath(*coin, {startPos, middle, end}, 1.0f, engine::PathOptions{false, 10, false})
                .Easing(engine::Ease::InOutCubic)
                .OnComplete([&arrived] { arrived = true; });
        }
    }
    while (!arrived) co_yield nullptr;
    if (coin) Res::Recycle(coin);
    if (done) done();
}

void CoinTopBarItem::OnCreate() {
    // The base call comes first because it finds numText, which ShowCoins writes to. Showing once
    // here fills the label before any change event arrives.
    TopBarItem::OnCreate();
    ShowCoins();
    EventUtil::EventDispatcher::AddEventListener<int, int, int>(
        GoodsCountChange, engine::Bind(this, &CoinTopBarItem::OnGoodsCountChange));
}

void CoinTopBarItem::OnDestroy() {
    EventUtil::EventDispatcher::RemoveEventListener<int, int, int>(
        GoodsCountChange, engine::Bind(this, &CoinTopBarItem::OnGoodsCountChange));
}

void CoinTopBarItem::ShowCoins() {
    if (numText) numText->SetText(std::to_string(TopBarHooks::Read(TopBarHooks::coins)));
}

// The event's arguments are ignored; the total is read afresh, so the label cannot drift from it.
void CoinTopBarItem::OnGoodsCountChange(int, int, int) { ShowCoins(); }

void CoinTopBarItem::onClick() {
    // A click counts only if topBarType matches the class, so an entry set to another type ignores
    // it.
    if (topBarType != TopBarType::Coin) return;
    if (!isHomeBar) {
        if (auto* ui = UIManager::Inst()) ui->ShowUI(UIModuleEnum::UIShop, false, {std::string("popup")});
        return;
    }
    // The hook is tested first because calling an empty std::function throws. Without uiHome there
    // is no screen to switch.
    if (uiHome && TopBarHooks::selectHomeTab) TopBarHooks::selectHomeTab(*uiHome, 0);
}

void EnergyTopBarItem::OnCreate() {
    TopBarItem::OnCreate();
    engine::Node* node = GetNode();
    EnergyCountText = engine::Ref<engine::ui::Label>(LabelAt(node, "EnergyCountText"));
    TimeText = engine::Ref<engine::ui::Label>(LabelAt(node, "TimeText"));
    if (auto* n = node->Find("InfiniteImage")) InfiniteImage = engine::Ref<engine::ui::Image>(n->GetComponent<engine::ui::Image>());
    ShowEnergy();
    SystemClock::AddListener(engine::Bind(this, &EnergyTopBarItem::ShowEnergy));
}

void EnergyTopBarItem::OnDestroy() { SystemClock::RemoveListener(engine::Bind(this, &EnergyTopBarItem::ShowEnergy)); }

// During an infinite-life period the time left replaces the count. Otherwise 3 lives of 5 show the
// time to the next life, and 5 of 5 show the "full" text. With both count hooks unset, 0 < 0 is
// false and the "full" text appears too.
void EnergyTopBarItem::ShowEnergy() {
    const int energy = TopBarHooks::Read(TopBarHooks::energy);
    // Generic because it takes both Label and Image refs; an unset ref is skipped.
    auto show = [](auto& ref, bool on) {
        if (ref) ref->GetNode()->SetActive(on);
    };
    if (TopBarHooks::infiniteLife && TopBarHooks::infiniteLife()) {
        if (TimeText)
            TimeText->SetText(CommonUtil::SecondToTimeFormat(TopBarHooks::Read(TopBarHooks::remainInfiniteSecond)));
        show(EnergyCountText, false);
        show(InfiniteImage, true);
        return;
    }
    if (TimeText)
        TimeText->SetText(energy < TopBarHooks::Read(TopBarHooks::lifeMaxCount)
                              ? CommonUtil::SecondToTimeFormat(TopBarHooks::Read(TopBarHooks::remainRecoverSecond))
                              : LanguageTool::Get("full"));
    // Both branches set both parts, so the display changes over correctly when an infinite period
    // starts or ends.
    show(InfiniteImage, false);
    show(EnergyCountText, true);
    if (EnergyCountText) EnergyCountText->SetText(std::to_string(energy));
}

void EnergyTopBarItem::onClick() {
    if (topBarType != TopBarType::Energy) return;
    auto* ui = UIManager::Inst();
    if (!ui) return;
    // Same comparison as in ShowEnergy: below the maximum the lives panel opens, otherwise a
    // message is shown.
    if (TopBarHooks::Read(TopBarHooks::energy) < TopBarHooks::Read(TopBarHooks::lifeMaxCount))
        ui->ShowUI(UIModuleEnum::GameLifeSimplePanel, false, {});
    else
        ui->ShowMessage(LanguageTool::Get("full_lives"));
}

// The base OnCreate is not called, so numText and iconTransform stay unset: setNum does nothing,
// and Fly calls done after one frame without a coin.
void SettingTopBarItem::OnCreate() {
    // Only the button: no count and no icon.
    button = engine::Ref<engine::ui::Button>(GetNode()->GetComponent<engine::ui::Button>());
    if (button) button->Clicked().AddListener(engine::Bind(static_cast<TopBarItem*>(this), &TopBarItem::ClickedButton));
}

void SettingTopBarItem::onClick() {
    if (topBarType != TopBarType::Setting) return;
    if (auto* ui = UIManager::Inst()) ui->ShowUI(UIModuleEnum::UISetting, false, {});
}
