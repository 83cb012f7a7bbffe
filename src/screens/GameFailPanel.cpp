/*
 * Offers a way to play on after a lost level: buy a bundle of boosters with coins, spin a wheel,
 * or give up. SetData picks the bundle from the number of relives so far and builds its icons; the
 * buy and wheel handlers then report to the current SessionInfo through selectMoveBoosterResult.
 * The flag answered_ ties this together: a handler sets it before Close, and OnClose records a
 * refusal whenever it isn't set. Giving up can take two steps, because the first may only show
 * what would be lost.
 */
#include "screens/GameFailPanel.h"

#include <algorithm>
#include <any>
#include <utility>

#include "assets/Res.h"
#include "board/Content.h"
#include "core/CommonUtil.h"
#include "core/DebugUtil.h"
#include "core/SystemClock.h"
#include "data/DataManager.h"
#include "data/Toast.h"
#include "data/UserInfo.h"
#include "data/WrenfoldPos.h"
#include "engine/CloneNode.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "level/IBooster.h"
#include "level/LevelHelper.h"
#include "level/SessionInfo.h"
#include "screens/InLevelPanelParts.h"
#include "tables/Table.h"
#include "tables/TableGoodsBundle.h"
#include "ui/MatchUI_Utils.h"
#include "ui/UIManager.h"

namespace {

using Framework::Tables::TableGoodsBundle;
using Vexmor::GameCore::Content;
using Vexmor::GameCore::IBooster;

constexpr int kFreeWheel = 1;
constexpr int kAdWheel = 2;
constexpr float kBuyLockSeconds = 0.7f;

UserInfo* User() { return DataManager::Inst()->userInfo(); }

void Show(engine::Node* node, bool on) {
    if (node) node->SetActive(on);
}

template <class T>
void Show(const engine::Ref<T>& part, bool on) {
    if (part) part->GetNode()->SetActive(on);
}

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetText(engine::Node* node, const char* path, const std::string& text) {
    if (auto label = ChildComponent<engine::ui::Label>(node, path)) label->SetText(text);
}

void SetSprite(engine::Node* node, const char* path, const std::string& sprite) {
    if (auto image = ChildComponent<engine::ui::Image>(node, path)) {
        image->SetSpritePath(sprite);
        image->SetNativeSize();
    }
}

// Without a registered hook the callers get a default Wheels value, so they needn't test for the
// hook themselves.
FailPanelHooks::Wheels WheelState() { return FailPanelHooks::wheels ? FailPanelHooks::wheels() : FailPanelHooks::Wheels{}; }

// Every goods of the bundle names a booster template: only then is the continue worth its coins.
bool BundleQueuesBoosters(const TableGoodsBundle& bundle, std::vector<std::string>& names) {
    // An empty bundle counts as a failure, so coins are never taken for nothing.
    if (!bundle.Content || bundle.Content->empty()) return false;
    for (const auto& [goodsId, count] : *bundle.Content) {
        (void)count;
        auto row = Framework::Tables::TableGoods::Get(goodsId);
        if (!row || !row->AddBoosterLogicName || row->AddBoosterLogicName->empty()) return false;
        if (!Content::GetAssetPath(*row->AddBoosterLogicName, Content::ContentType::Booster)) return false;
        // One name is added per goods, whatever its count. After a false return the list may be
        // partly filled and must not be used.
        names.push_back(*row->AddBoosterLogicName);
    }
    return true;
}

}  // namespace

// No relives gives the first bundle and each further relive moves one bundle up; past the last
// bundle the clamp keeps offering the last one.
int GameFailPanel::OfferedBundleId() {
    return std::clamp(LevelHelper::Inst()->retryReliveCount + kFirstBundle, kFirstBundle, kLastBundle);
}

void GameFailPanel::OnAwake() {
    engine::Node* root = GetNode();
    panel = engine::Ref<engine::Node>(root->Find("root/panel"));
    clickTip = ChildComponent<engine::ui::Label>(root, "root/clickTipText");
    hideButton = ChildComponent<engine::ui::Button>(root, "root/HideButton");
    returnButton = ChildComponent<engine::ui::Button>(root, "root/ReturnButton");
    CloseButton = ChildComponent<engine::ui::Button>(root, "root/panel/CloseButton");
    BuyButton = ChildComponent<engine::ui::Button>(root, "root/panel/BuyBtn");
    playText = ChildComponent<engine::ui::Label>(root, "root/panel/BuyBtn/PlayText");
    titleText = ChildComponent<engine::ui::Label>(root, "root/panel/TitleText");
    coinNumber = ChildComponent<engine::ui::Label>(root, "root/panel/BuyBtn/CoinNumberText");
    boosterIcons = engine::Ref<engine::Node>(root->Find("root/panel/BoosterIcons"));
    LoseContinueWinTip = engine::Ref<engine::Node>(root->Find("root/panel/LoseContinueWinTip"));
    ContinueWin = engine::Ref<engine::Node>(root->Find("root/panel/ContinueWinTip"));
    ContinueWinTip = ChildComponent<engine::ui::Label>(root, "root/panel/ContinueWinTip");
    boosterIconTemplate = engine::Ref<engine::Node>(root->Find("root/panel/T_Icon"));
    LoseDailyTargetTip = engine::Ref<engine::Node>(root->Find("root/panel/LoseDailyTargetTip"));
    LoseDailyAndCrownTip = engine::Ref<engine::Node>(root->Find("root/panel/LoseDailyAndCrownTip"));
    freeWheelBtn = ChildComponent<engine::ui::Button>(root, "root/panel/freeWheelBtn");
    freeWheelCd = ChildComponent<engine::ui::Label>(root, "root/panel/freeWheelBtn/freeWheelCd");
    adWheelBtn = ChildComponent<engine::ui::Button>(root, "root/panel/adWheelBtn");
    adWheelCount = ChildComponent<engine::ui::Label>(root, "root/panel/adWheelBtn/adWheelCount");

    Show(LoseContinueWinTip.Get(), false);
    Show(LoseDailyTargetTip.Get(), false);
    Show(LoseDailyAndCrownTip.Get(), false);
    // The template stays hidden; SetData clones it for each goods in the bundle.
    Show(boosterIconTemplate.Get(), false);
    if (freeWheelBtn) SetText(freeWheelBtn->GetNode(), "Text", inlevel::Text("win_moves"));
    if (adWheelBtn) SetText(adWheelBtn->GetNode(), "Text", inlevel::Text("win_moves"));
    SetText(titleText, inlevel::Text("out_of_moves"));
    SetText(playText, inlevel::Text("play_on"));
    SetText(LoseContinueWinTip.Get(), "Desc", inlevel::Text("quit_lose"));
    engine::Ref<GameFailPanel> self(this);
    // These two handlers are added once here and not unbound in OnClose, unlike the buttons bound
    // in SetData.
    if (hideButton) hideButton->Clicked().AddListener(engine::Action([self] {
        if (self) self->showPanel(false);
    }));
    if (returnButton) returnButton->Clicked().AddListener(engine::Action([self] {
        if (self) self->showPanel(true);
    }));
}

void GameFailPanel::SetData(const UIArgs&) {
    // Puts back what an earlier showing may have changed: the answer, the give-up warning and the
    // visibility of the offer and tips.
    answered_ = false;
    showGiveUpWarning = false;
    Show(boosterIcons.Get(), true);
    Show(ContinueWin.Get(), true);
    Show(LoseContinueWinTip.Get(), false);
    Show(LoseDailyTargetTip.Get(), false);
    Show(LoseDailyAndCrownTip.Get(), false);

    LevelHelper* helper = LevelHelper::Inst();
    if (helper->oldContinuedWin > 0) {
        // The crown pictures stop at 3: a streak of 2 uses active_crown2, a streak of 5 uses
        // active_crown3.
        const std::string crown =
            MatchUI_Utils::kIconFolder + "/active_crown" + std::to_string(std::min(helper->oldContinuedWin, 3));
        SetSprite(LoseContinueWinTip.Get(), "crown_image", crown);
        SetSprite(LoseDailyAndCrownTip.Get(), "crown_image", crown);
    }

    inlevel::Bind(CloseButton, {this, &GameFailPanel::CloseButtonClick});
    inlevel::Bind(BuyButton, {this, &GameFailPanel::buyAddMoves});
    inlevel::Bind(freeWheelBtn, {this, &GameFailPanel::onFreeWheelClick});
    inlevel::Bind(adWheelBtn, {this, &GameFailPanel::onAdWheelClick});
    const engine::Action tick(this, &GameFailPanel::OnSecond);
    // Removing first keeps a repeated SetData from registering the same tick twice.
    SystemClock::RemoveListener(tick);
    SystemClock::AddListener(tick);

    if (BuyButton) {
        // The buy button starts locked and EnableBuyLater opens it after 0.7 seconds, so a tap
        // still meant for the board can't spend coins.
        BuyButton->SetInteractable(false);
        StartRoutine(EnableBuyLater());
    }

    // Icons from an earlier offer go first, otherwise the new ones would be added beside them.
    ClearIcons();
    // Before the tables are read (a bare panel check) the offer stays empty.
    boosterBundle = Table::Inited ? TableGoodsBundle::Get(OfferedBundleId()) : nullptr;
    if (!boosterBundle && Table::Inited) DebugUtil::LogError("GameFailPanel: no goods bundle {0}", OfferedBundleId());
    if (boosterBundle && boosterBundle->Content && boosterIconTemplate && boosterIcons) {
        for (const auto& [goodsId, count] : *boosterBundle->Content) {
            (void)count;
            auto row = Framework::Tables::TableGoods::Get(goodsId);
            engine::Node* icon = engine::CloneNode(*boosterIconTemplate, boosterIcons.Get());
            icon->SetName("Icon" + std::to_string(goodsId));
            icon->SetLocalScale(engine::Vec3::One());
            // The template was switched off in OnAwake, so the copy is switched on explicitly.
            icon->SetActive(true);
            if (row && row->Icon) SetSprite(icon, "good", MatchUI_Utils::kIconFolder + "/goods_" + *row->Icon);
            icons_.emplace_back(icon);
        }
    }

    RefreshWheels();
    // The line under the offer follows the relives: 0 shows only the added moves, 1 adds the
    // rocket text, and 2 or more add the boosters text.
    const int relives = helper->retryReliveCount;
    if (relives <= 0)
        SetText(ContinueWinTip, inlevel::Text("add_moves"));
    else
        SetText(ContinueWinTip,
                inlevel::Text("add_5_moves") + " + " + inlevel::Text(relives == 1 ? "rocket" : "boosters"));
    SetText(coinNumber, std::to_string(boosterBundle ? boosterBundle->Price : 0));
    showPanel(true);
}

void GameFailPanel::OnStart() { RefreshWheels(); }

engine::Routine GameFailPanel::EnableBuyLater() {
    co_yield engine::WaitSeconds{kBuyLockSeconds};
    // The button is tested again because the wait lies between this line and the start of the
    // routine.
    if (BuyButton) BuyButton->SetInteractable(true);
}

// Shows at most one wheel button, and none unless both the state hook and the opening hook are
// set.
void GameFailPanel::RefreshWheels() {
    const bool wheelsThere = FailPanelHooks::wheels && FailPanelHooks::openWheel;
    const FailPanelHooks::Wheels state = WheelState();
    bool showFree = true;
    // The ad wheel takes the place of the free one only when the free spin is used up and an ad
    // wheel exists. After a relive the next line brings the free button back in every case.
    if (!state.freeWheelFree && state.hasAdWheel) showFree = false;
    if (LevelHelper::Inst()->retryReliveCount > 0) showFree = true;
    Show(freeWheelBtn, wheelsThere && showFree);
    Show(adWheelBtn, wheelsThere && !showFree);
    // The counter reads like "2/5" for a state count of 2 and a daily limit of 5; before the
    // tables are read the limit shows as 0.
    SetText(adWheelCount, inlevel::Text("watch_video") + " " +
                              engine::Format("{0}/{1}", state.adWheelCount,
                                             Table::Inited ? Table::GameConst.AdWheelCountOneDay() : 0));
    // Called directly so that the countdown is right at once instead of after the next clock tick.
    OnSecond();
}

void GameFailPanel::OnSecond() {
    // Read anew on each tick, so the label changes to the free text by itself when the time left
    // reaches 0.
    const int left = WheelState().freeWheelLeftTime;
    SetText(freeWheelCd, left <= 0 ? inlevel::Text("Free")
                                   : CommonUtil::SecondToTimeFormat(left) + " " + inlevel::Text("next_free"));
}

// Lets the player look at the board: false hides the panel and the UIManager's background mask and
// swaps the hide button for the return button. The offer itself stays as it was.
void GameFailPanel::showPanel(bool value) {
    showPanel_ = value;
    Show(panel.Get(), value);
    if (UIManager* ui = UIManager::Inst(); ui && ui->BgMask) ui->BgMask->SetActive(value);
    SetText(clickTip, inlevel::Text(value ? "see_board" : "tap_return"));
    Show(returnButton, !value);
    Show(hideButton, value);
}

// The checks run from coins to price to bundle content, and nothing is spent until all of them
// pass. Too few coins lead to the shop with this panel still open.
void GameFailPanel::buyAddMoves() {
    if (!boosterBundle) return;
    const int price = boosterBundle->Price;
    UserInfo* user = User();
    if (user->Coins() < price) {
        if (UIManager* ui = UIManager::Inst()) ui->ShowUI(kShop, false, {std::string("popup")});
        return;
    }
    // An offer priced at 0 or less is not handed out for free.
    if (price <= 0) return;
    std::vector<std::string> boosters;
    if (!BundleQueuesBoosters(*boosterBundle, boosters)) {
        // Nothing to hand the session: the player keeps the coins and the offer stays open.
        DebugUtil::LogError("GameFailPanel 道具读表错误");
        return;
    }
    // Coins go only after every goods in the bundle was matched to a booster template.
    user->AddCoin(-price, WrenfoldPos::UseCoinPlayOn);
    SessionInfo* session = SessionInfo::current();
    for (const std::string& name : boosters) {
        auto* booster = Content::Emit<IBooster>(name, Content::ContentType::Booster);
        // The boosters wait in the session's list; a name that yields no booster is skipped.
        if (booster && session) session->mBooster.push_back(booster);
    }
    DataManager::Inst()->ChangedDataInLevel()->AddBuyLifeCount();
    // Set before Close, because OnClose would otherwise record the purchase as a refusal.
    answered_ = true;
    Close(false);
    if (session) session->selectMoveBoosterResult = SessionInfo::SelectMoveBooster::Use;
}

void GameFailPanel::onFreeWheelClick() {
    if (!FailPanelHooks::openWheel) return;
    engine::Ref<GameFailPanel> self(this);
    // The wheel answers later through this callback, when the panel may be gone, so the reference
    // is tested before use. The second argument is 1 when the free spin is ready and 0 when it
    // isn't.
    FailPanelHooks::openWheel(kFreeWheel, WheelState().freeWheelFree ? 1 : 0, [self](const std::map<int, int>& goods) {
        if (self) self->OnWheelCallback(goods);
    });
}

void GameFailPanel::onAdWheelClick() {
    // Without an ad wheel the player gets a message, and this check comes before the one for the
    // opening hook.
    if (!WheelState().hasAdWheel) {
        ShowToast("no_ad_tip");
        return;
    }
    if (!FailPanelHooks::openWheel) return;
    engine::Ref<GameFailPanel> self(this);
    FailPanelHooks::openWheel(kAdWheel, 1, [self](const std::map<int, int>& goods) {
        if (self) self->OnWheelCallback(goods);
    });
}

// Reacts only to a prize that contains the extra moves; with another prize the panel stays open
// and the player can still buy or give up.
void GameFailPanel::OnWheelCallback(const std::map<int, int>& goods) {
    if (!goods.count(Table::GoodsId.Add5Moves())) return;
    LevelHelper::AddFiveMove(1);
    SessionInfo* session = SessionInfo::current();
    // Checked after AddFiveMove: the panel closes only if the session now holds the Use result,
    // otherwise the player keeps the choice.
    if (!session || session->selectMoveBoosterResult != SessionInfo::SelectMoveBooster::Use) return;
    DataManager::Inst()->ChangedDataInLevel()->AddWheelGotLifeCount();
    answered_ = true;
    Close(false);
}

// Returns true when it put up a warning and the panel stays, false when it closed the panel. With
// a crown streak or collected daily targets at stake, the first call warns and the second closes;
// with nothing at stake the first call closes.
bool GameFailPanel::GiveUpStep() {
    LevelHelper* helper = LevelHelper::Inst();
    UserInfo* user = User();
    auto level = Table::Inited ? Framework::Tables::TableLevelInfo::Get(user->Level()) : nullptr;
    // The crown warning needs a running streak, a player level at or above the unlock level and a
    // level that isn't marked noCrown. A level without a table row counts as not marked.
    const bool crown = Table::Inited && (!level || level->noCrown <= 0) && !showGiveUpWarning &&
                       helper->oldContinuedWin > 0 && user->Level() >= Table::GameConst.continuedWin_unlockLevel();
    const FailPanelHooks::DailyTarget daily =
        FailPanelHooks::dailyTarget ? FailPanelHooks::dailyTarget() : FailPanelHooks::DailyTarget{};
    const bool target = !showGiveUpWarning && daily.count > 0;
    if (!crown && !target) {
        helper->Reset();
        Close(false);
        return false;
    }
    // This makes both conditions above false on the next call, which then closes; SetData clears
    // it for the next showing.
    showGiveUpWarning = true;
    Show(boosterIcons.Get(), false);
    Show(ContinueWin.Get(), false);
    engine::Node* tip = nullptr;
    // When both are at stake one combined tip is shown, so the two single tips stay hidden as
    // SetData left them.
    if (crown && target) {
        tip = LoseDailyAndCrownTip.Get();
        Show(tip, true);
        SetText(tip, "Desc", inlevel::Text("lose_collect_crown"));
    } else if (crown) {
        Show(LoseContinueWinTip.Get(), true);
        Show(LoseDailyTargetTip.Get(), false);
        Show(LoseDailyAndCrownTip.Get(), false);
        // Leaves early because the crown tip has no daily-target icon or amount to fill in.
        return true;
    } else {
        Show(LoseContinueWinTip.Get(), false);
        tip = LoseDailyTargetTip.Get();
        Show(tip, true);
        SetText(tip, "Desc", inlevel::Text("lose_collect"));
        Show(LoseDailyAndCrownTip.Get(), false);
    }
    if (auto icon = ChildComponent<engine::ui::Image>(tip, "Icon"); icon && !daily.icon.empty()) {
        icon->SetSpritePath("Texture/dailyTargetIcon/" + daily.icon);
        icon->SetNativeSize();
    }
    // The amount at stake, such as "x12" for a count of 12.
    SetText(tip, "Text", "x" + std::to_string(daily.count));
    return true;
}

void GameFailPanel::CloseButtonClick() { GiveUpStep(); }

void GameFailPanel::GiveUp() {
    // Gives up in one go: if the first step only warned, the second one closes the panel.
    if (GiveUpStep()) GiveUpStep();
}

void GameFailPanel::OnEscape() {
    if (GiveUpStep()) Close(false);
}

void GameFailPanel::ClearIcons() {
    // Destroys only the clones made in SetData, never the template, and skips entries that are
    // already gone.
    for (auto& icon : icons_)
        if (icon) engine::Node::Destroy(icon.Get());
    icons_.clear();
}

void GameFailPanel::OnClose() {
    // The exchange reads the answer and clears it in one step. Closing without a purchase or a
    // wheel win therefore tells the session UnUse.
    if (!std::exchange(answered_, false))
        if (SessionInfo* session = SessionInfo::current())
            session->selectMoveBoosterResult = SessionInfo::SelectMoveBooster::UnUse;
    SystemClock::RemoveListener(engine::Action(this, &GameFailPanel::OnSecond));
    inlevel::Unbind(CloseButton, {this, &GameFailPanel::CloseButtonClick});
    inlevel::Unbind(BuyButton, {this, &GameFailPanel::buyAddMoves});
    inlevel::Unbind(freeWheelBtn, {this, &GameFailPanel::onFreeWheelClick});
    inlevel::Unbind(adWheelBtn, {this, &GameFailPanel::onAdWheelClick});
    ClearIcons();
}

// Covers a panel destroyed without OnClose, since the clock would otherwise still hold a callback
// into it.
void GameFailPanel::OnDestroy() { SystemClock::RemoveListener(engine::Action(this, &GameFailPanel::OnSecond)); }
