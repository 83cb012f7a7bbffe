/*
 * Shows the player's lives in three views: a panel with ad and coin offers, a panel with one
 * priced refill, and a bar with energy and coins. They read energy and coins from the user's
 * profile, and the infinite-life state and remaining seconds from MLifeManager, then redraw on a
 * per-second tick. The panels get that tick from SystemClock, the bar from an EventManager event.
 * These registrations are undone on destruction, and the panels drop theirs on close as well.
 */
#include "home/GameLifeSimplePanel.h"

#include <any>
#include <exception>
#include <string>

#include "core/CommonUtil.h"
#include "core/EventManager.h"
#include "core/SystemClock.h"
#include "data/AdManager.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/TableBI.h"
#include "data/Toast.h"
#include "data/UserInfo.h"
#include "data/WrenfoldPos.h"
#include "engine/ComponentRegistry.h"
#include "engine/Delegate.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/MLife.h"
#include "home/MLifeManager.h"
#include "tables/Table.h"
#include "tables/TableGoodsBundle.h"
#include "ui/LanguageTool.h"
#include "ui/UIManager.h"
#include "ui/UiTables.h"

namespace {

using Framework::Tables::TableGoodsBundle;
using Framework::Tables::TableInventory;

// The result is used without a null check, so the profile must be loaded before a caller gets
// here.
UserInfo* User() { return DataManager::Inst()->userInfo(); }

// Empty while the tables are not read yet.
std::string Text(const std::string& key) { return UiTables::Inited() ? LanguageTool::Get(key) : std::string(); }

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Switches the whole node, so anything below the label goes with it.
void Show(const engine::Ref<engine::ui::Label>& label, bool on) {
    if (label) label->GetNode()->SetActive(on);
}

void Show(const engine::Ref<engine::ui::Image>& image, bool on) {
    if (image) image->GetNode()->SetActive(on);
}

// Takes the same delegate off before adding it, so repeated binding leaves one listener and one
// tap acts once.
void Bind(const engine::Ref<engine::ui::Button>& button, const engine::Delegate<void()>& click) {
    if (!button) return;
    button->Clicked().RemoveListener(click);
    button->Clicked().AddListener(click);
}

void Unbind(const engine::Ref<engine::ui::Button>& button, const engine::Delegate<void()>& click) {
    if (button) button->Clicked().RemoveListener(click);
}

// The pack's button does nothing without a row.
std::shared_ptr<TableInventory> FirstPackOf(int goodsId) {
    // The first matching row in table order wins, and null rows are passed over. A failed read and
    // a missing pack are both logged and give null, so the panel still opens.
    try {
        for (const auto& row : TableInventory::GetAll())
            if (row && row->GoodsId == goodsId) return row;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("GameLifeSimplePanel: the inventory table cannot be read: ") + e.what());
        return nullptr;
    }
    engine::Log::Error("GameLifeSimplePanel: the inventory table has no pack of goods " + std::to_string(goodsId));
    return nullptr;
}

// Where a purchase ends when the coins do not cover the price; nothing is bought and the calling
// panel is not closed.
void OpenShop() {
    if (UIManager* ui = UIManager::Inst()) ui->ShowUI(UIModuleEnum::UIShop, false, {std::string("popup")});
}

// Both counters are keyed by date, so a new day reads its own entry and no reset is needed.
int TodayCount(bool daily) {
    auto* stored = Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageUserInfo>();
    return daily ? stored->DailyAdWheelCount().Item(SystemClock::DateKey()) : stored->AdWheelCount().Item(SystemClock::DateKey());
}

// Coins and today's counts are read when the ad callback runs, not when the ad was asked for.
void AdReward(int hasAd) {
    TableBI::Ad_Reward(3, hasAd, 0, User()->Coins(), TodayCount(false), TodayCount(true));
}

MLifeManager* Lives() { return MLifeManager::Inst(); }

}  // namespace

// ---- more-lives panel

void GameLifeSimplePanel::OnAwake() {
    engine::Node* root = GetNode();
    InfinitySign = ChildComponent<engine::ui::Image>(root, "root/LifeInfo/HeartImage/Infinity");
    lifeCountTxt = ChildComponent<engine::ui::Label>(root, "root/LifeInfo/HeartImage/HeartText");
    timeText = ChildComponent<engine::ui::Label>(root, "root/LifeInfo/TimeText");
    introText = ChildComponent<engine::ui::Label>(root, "root/LifeInfo/NextLifeText");
    titleText = ChildComponent<engine::ui::Label>(root, "root/Title/TitleText");
    ad_lifeCost = ChildComponent<engine::ui::Label>(root, "root/BuyLife/adsLivesItem/Buy/Text");
    ad_lifeBtn = ChildComponent<engine::ui::Button>(root, "root/BuyLife/adsLivesItem/Buy");
    buy_lifeCoutTxt = ChildComponent<engine::ui::Label>(root, "root/BuyLife/5LivesItem/LifeIcon/Text");
    buy_lifeCost = ChildComponent<engine::ui::Label>(root, "root/BuyLife/5LivesItem/Buy/Text");
    buy_lifeBtn = ChildComponent<engine::ui::Button>(root, "root/BuyLife/5LivesItem/Buy");
    buy_infinityLifeCoutTxt = ChildComponent<engine::ui::Label>(root, "root/BuyLife/InfinityLivesItem/LifeIcon/Text");
    buy_infinityLifeCost = ChildComponent<engine::ui::Label>(root, "root/BuyLife/InfinityLivesItem/Buy/Text");
    buy_infinityLifeBtn = ChildComponent<engine::ui::Button>(root, "root/BuyLife/InfinityLivesItem/Buy");
    // Bound once here and not unbound in OnClose, unlike the three offer buttons, which SetData
    // binds on each opening.
    if (auto close = ChildComponent<engine::ui::Button>(root, "root/CloseButton"))
        Bind(close, {this, &GameLifeSimplePanel::ButtonCloseClick});

    // Looked up once; a missing pack leaves its labels as they were and makes its buy handler
    // return without a purchase.
    lifeInventory = FirstPackOf(Table::GoodsId.Energy());
    infinityLifeInventory = FirstPackOf(Table::GoodsId.InfiniteEnergy1H());
    if (lifeInventory) {
        SetText(buy_lifeCoutTxt, "+" + std::to_string(lifeInventory->Num));
        SetText(buy_lifeCost, std::to_string(lifeInventory->Price));
    }
    if (infinityLifeInventory) {
        // With a Num of 2 this reads "+2" followed by the hours_short text.
        SetText(buy_infinityLifeCoutTxt, "+" + std::to_string(infinityLifeInventory->Num) + Text("hours_short"));
        SetText(buy_infinityLifeCost, std::to_string(infinityLifeInventory->Price));
    }
    SetText(ad_lifeCost, Text("watch_ad"));
    SetText(titleText, Text("more_lives"));
}

void GameLifeSimplePanel::SetData(const UIArgs&) {
    Bind(ad_lifeBtn, {this, &GameLifeSimplePanel::adsLifeClick});
    Bind(buy_lifeBtn, {this, &GameLifeSimplePanel::buyLifeClick});
    Bind(buy_infinityLifeBtn, {this, &GameLifeSimplePanel::buyInifityLifeClick});
    const engine::Action tick(this, &GameLifeSimplePanel::PassOneSecond);
    // Remove, then add: a second SetData without a close in between still leaves one tick per
    // second.
    SystemClock::RemoveListener(tick);
    SystemClock::AddListener(tick);
}

void GameLifeSimplePanel::OnClose() {
    Unbind(ad_lifeBtn, {this, &GameLifeSimplePanel::adsLifeClick});
    Unbind(buy_lifeBtn, {this, &GameLifeSimplePanel::buyLifeClick});
    Unbind(buy_infinityLifeBtn, {this, &GameLifeSimplePanel::buyInifityLifeClick});
    SystemClock::RemoveListener(engine::Action(this, &GameLifeSimplePanel::PassOneSecond));
}

void GameLifeSimplePanel::OnDestroy() {
    // Needed for a panel destroyed while open, which the clock would otherwise go on calling. The
    // base version is called by hand because this override replaces it.
    SystemClock::RemoveListener(engine::Action(this, &GameLifeSimplePanel::PassOneSecond));
    BaseUI::OnDestroy();
}

void GameLifeSimplePanel::PassOneSecond() {
    MLifeManager* lives = Lives();
    // Infinite life takes over the whole display: the sign replaces the count, and the time shown
    // is what is left of it instead of the wait for the next life.
    if (lives->InfiniteLife()) {
        SetText(introText, Text("infinity_life_time"));
        Show(InfinitySign, true);
        Show(lifeCountTxt, false);
        SetText(timeText, CommonUtil::SecondToTimeFormat(lives->RemainInfiniteSecond));
        return;
    }
    SetText(introText, Text("next_life"));
    Show(InfinitySign, false);
    Show(lifeCountTxt, true);
    const int count = User()->Energy();
    SetText(lifeCountTxt, std::to_string(count));
    // With a maximum of 5, a count of 4 shows the recovery time, while 5 or more shows the
    // full_lives text because there is nothing to wait for.
    SetText(timeText, count >= MLife::LifeMaxCount() ? Text("full_lives")
                                                     : CommonUtil::SecondToTimeFormat(lives->RemainRecoverSecond));
}

void GameLifeSimplePanel::adsLifeClick() {
    // Checked before the ad starts, because the reward callback adds its life without testing the
    // limit again.
    if (User()->Energy() >= Table::GameConst.default_life()) {
        ShowToast("full_lives");
        return;
    }
    // The callbacks capture nothing and look the user up when they run, so the life is credited
    // even if this panel has closed during the ad.
    AdManager::Instance().ShowRewardAd(
        {},
        [] {
            User()->ChangeEnergy(1);
            AdReward(1);
        },
        {}, [] { AdReward(0); }, "adsLifeClick");
}

void GameLifeSimplePanel::buyLifeClick() {
    if (User()->Energy() >= Table::GameConst.default_life()) {
        ShowToast("full_lives");
        return;
    }
    if (!lifeInventory) return;
    // Having exactly the price is enough: at a price of 100, 100 coins buy the pack and 99 open
    // the shop.
    if (User()->Coins() < lifeInventory->Price) {
        OpenShop();
        return;
    }
    User()->AddCoin(-lifeInventory->Price);
    // The pack's full Num is passed on with no cut to the maximum here: with 4 lives and a pack of
    // 5, ChangeEnergy is given 5.
    User()->ChangeEnergy(lifeInventory->Num);
}

void GameLifeSimplePanel::buyInifityLifeClick() {
    // Energy is not checked here, so this pack can be bought with full lives too.
    if (!infinityLifeInventory) return;
    if (User()->Coins() < infinityLifeInventory->Price) {
        OpenShop();
        return;
    }
    // Price and pack both go through ChangeGoodsCount, the price as a negative count of the coin
    // goods.
    User()->ChangeGoodsCount(Table::GoodsId.Coin(), -infinityLifeInventory->Price);
    User()->ChangeGoodsCount(Table::GoodsId.InfiniteEnergy1H(), infinityLifeInventory->Num);
}

void GameLifeSimplePanel::RefillLifeButtonClick() {
    if (Lives()->LifeFull()) ShowToast("full_lives");
}

void GameLifeSimplePanel::ButtonCloseClick() { Close(false); }

// ---- refill panel

void GameLifeSimplePanel2::OnAwake() {
    engine::Node* root = GetNode();
    titleText = ChildComponent<engine::ui::Label>(root, "BaseBoard/TitleText");
    lifeCountText = ChildComponent<engine::ui::Label>(root, "BgImage/HeartImage/HeartText");
    nextLifeText = ChildComponent<engine::ui::Label>(root, "BgImage/NextLifeText");
    timeText = ChildComponent<engine::ui::Label>(root, "BgImage/TimeText");
    refillText = ChildComponent<engine::ui::Label>(root, "FillLifeButton/GreenImage/FillLifeText");
    refillMoneyText = ChildComponent<engine::ui::Label>(root, "FillLifeButton/GreenImage/CoinText");
    lifeCountImage = ChildComponent<engine::ui::Image>(root, "BgImage/HeartImage/NumImage");
    refillButton = ChildComponent<engine::ui::Button>(root, "FillLifeButton/GreenImage");
    close_ = ChildComponent<engine::ui::Button>(root, "BaseBoard/CloseButton");
}

void GameLifeSimplePanel2::SetData(const UIArgs& args) {
    // When given, this callback takes over crediting the refill; without it the panel changes the
    // energy itself.
    callback = UIArg<std::function<void(int)>>(args, 0);
    // Bound before the readiness check, so a panel opened too early can still be closed. The
    // refill button and the tick stay off in that case, since both need the tables and the
    // profile.
    Bind(close_, {this, &GameLifeSimplePanel2::ButtonCloseClick});
    if (!Table::Inited || !Framework::Storage::StorageManager::Inst()->Inited()) {
        engine::Log::Warning("GameLifeSimplePanel2: opened before the tables and the profile are read");
        return;
    }
    Bind(refillButton, {this, &GameLifeSimplePanel2::RefillLifeButtonClick});
    const engine::Action tick(this, &GameLifeSimplePanel2::PassOneSecond);
    SystemClock::RemoveListener(tick);
    SystemClock::AddListener(tick);
    RefreshPanel();
    // Fills the lives and the time without waiting for the first tick. It comes last because it
    // closes the panel straight away when the lives are already full.
    PassOneSecond();
}

void GameLifeSimplePanel2::OnClose() {
    Unbind(close_, {this, &GameLifeSimplePanel2::ButtonCloseClick});
    Unbind(refillButton, {this, &GameLifeSimplePanel2::RefillLifeButtonClick});
    SystemClock::RemoveListener(engine::Action(this, &GameLifeSimplePanel2::PassOneSecond));
}

void GameLifeSimplePanel2::OnDestroy() {
    SystemClock::RemoveListener(engine::Action(this, &GameLifeSimplePanel2::PassOneSecond));
    BaseUI::OnDestroy();
}

void GameLifeSimplePanel2::RefreshPanel() {
    // Chosen at opening only; the ticks do not touch the title.
    SetText(titleText, Text(User()->Energy() < MLife::LifeMaxCount() ? "more_lives" : "full_lives"));
    std::shared_ptr<TableGoodsBundle> bundle;
    // A read that throws is caught so the panel still opens. The bundle is then still null, so the
    // missing-row error is logged as well and the price becomes 0.
    try {
        bundle = TableGoodsBundle::Get(kRefillBundle);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("GameLifeSimplePanel2: the goods bundle table cannot be read: ") + e.what());
    }
    if (!bundle) engine::Log::Error("GameLifeSimplePanel2: the goods bundle table has no refill row 3");
    price = bundle ? bundle->Price : 0;
    SetText(refillMoneyText, std::to_string(price));
    SetText(nextLifeText, Text("next_life"));
    SetText(refillText, Text("refill"));
}

void GameLifeSimplePanel2::PassOneSecond() {
    MLifeManager* lives = Lives();
    if (lives->InfiniteLife()) {
        // The count label serves only for the word "infinite"; a finite count is drawn by the
        // image instead, so one of the two is shown and the other hidden.
        Show(lifeCountText, true);
        SetText(lifeCountText, Text("infinite"));
        Show(lifeCountImage, false);
        Show(nextLifeText, false);
        SetText(timeText, CommonUtil::SecondToTimeFormat(lives->RemainInfiniteSecond));
        return;
    }
    Show(lifeCountText, false);
    Show(lifeCountImage, true);
    Show(nextLifeText, true);
    const int count = User()->Energy();
    // The sprite is named after the count: 3 lives load num_3.
    if (lifeCountImage)
        lifeCountImage->SetSpritePath("Match3Submodule/Export/Texture/public/num_" + std::to_string(count));
    // The tick itself ends the panel once the lives are full, whether they recovered over time or
    // were credited elsewhere. The return keeps the recovery time from being written after the
    // close.
    if (count >= MLife::LifeMaxCount()) {
        SetText(timeText, "---");
        Close(false);
        return;
    }
    SetText(timeText, CommonUtil::SecondToTimeFormat(lives->RemainRecoverSecond));
}

void GameLifeSimplePanel2::RefillLifeButtonClick() {
    UserInfo* user = User();
    // Past this check at least one life is missing, so the difference added further down is
    // positive.
    if (user->Energy() >= MLife::LifeMaxCount()) {
        ShowToast("full_lives");
        return;
    }
    // A refill without a price (no table row) would be free; the button does nothing then.
    if (price <= 0) return;
    if (user->Coins() < price) {
        OpenShop();
        return;
    }
    user->AddCoin(-price, WrenfoldPos::BuyEnergyCostCoin);
    // The callback gets the life count to reach, while ChangeEnergy gets the difference. With a
    // maximum of 5 and 2 lives left, the callback receives 5 and ChangeEnergy 3. The coins are
    // already taken in both cases.
    if (callback)
        callback(MLife::LifeMaxCount());
    else
        user->ChangeEnergy(MLife::LifeMaxCount() - user->Energy(), WrenfoldPos::BuyEnergyAddEnergy);
    Close(false);
}

void GameLifeSimplePanel2::ButtonCloseClick() { Close(false); }

// ---- lives bar

void UserInfoBar::OnBegin() { Init(); }

// Can run more than once: the lookups and the redraw repeat, while subscribed_ holds the bar to
// one subscription. If there is no EventManager yet, the bar is filled once and stays unsubscribed
// until Init runs again.
void UserInfoBar::Init() {
    engine::Node* root = GetNode();
    InfiniteImage = ChildComponent<engine::ui::Image>(root, "Energy/InfiniteImage");
    EnergyCountText = ChildComponent<engine::ui::Label>(root, "Energy/EnergyCountText");
    TimeText = ChildComponent<engine::ui::Label>(root, "Energy/TimeText");
    CashCountText = ChildComponent<engine::ui::Label>(root, "Cash/CashCountText");
    CoinCountText = ChildComponent<engine::ui::Label>(root, "Coin/CoinCountText");
    // Fills the bar without waiting for the first event; the argument is ignored, so an empty one
    // will do.
    RefreshData({});
    if (EventManager* events = EventManager::Inst(); events && !subscribed_) {
        events->Subscribe(EventManagerType::PassOneSecond, {this, &UserInfoBar::RefreshData});
        subscribed_ = true;
    }
}

void UserInfoBar::OnDestroy() {
    // Exists is asked first because the manager may already be gone at teardown. Only a bar that
    // did subscribe unsubscribes.
    if (EventManager* events = EventManager::Exists() ? EventManager::Inst() : nullptr; events && subscribed_)
        events->Unsubscribe(EventManagerType::PassOneSecond, {this, &UserInfoBar::RefreshData});
    // Cleared so that a later Init can subscribe again.
    subscribed_ = false;
}

void UserInfoBar::RefreshData(const std::any&) {
    ShowEnergy();
    SetText(CoinCountText, engine::Format("{0:N0}", User()->Coins()));
}

void UserInfoBar::ShowEnergy() {
    MLifeManager* lives = Lives();
    // The time label is shared: it counts down the infinite time here and the recovery time below,
    // so it stays visible in both cases.
    if (lives->InfiniteLife()) {
        SetText(TimeText, CommonUtil::SecondToTimeFormat(lives->RemainInfiniteSecond));
        Show(EnergyCountText, false);
        Show(InfiniteImage, true);
        return;
    }
    const int count = User()->Energy();
    // At the maximum the label is emptied, not hidden. With a maximum of 5, a count of 4 shows the
    // wait and 5 shows nothing.
    SetText(TimeText, count < MLife::LifeMaxCount() ? CommonUtil::SecondToTimeFormat(lives->RemainRecoverSecond) : "");
    Show(InfiniteImage, false);
    Show(EnergyCountText, true);
    SetText(EnergyCountText, std::to_string(count));
}

// Has to run before one of these three names is looked up. The bar goes straight into the
// component registry, while the two panels go through RegisterPanel.
void RegisterLifePanels() {
    RegisterPanel<GameLifeSimplePanel>("GameLifeSimplePanel");
    RegisterPanel<GameLifeSimplePanel2>("GameLifeSimplePanel2");
    engine::ComponentRegistry::Register<UserInfoBar>("UserInfoBar");
}
