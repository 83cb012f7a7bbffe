/*
 * Runs one in-level booster button, from its first binding in setData to arming, cancelling and
 * unlocking. A click goes through UseBooster, which toggles on the selected flag: arming queues a
 * booster in the session's mBooster and takes one from the goods count, cancelling undoes both.
 * Launch and over events end in Disarm, which resets the button but gives nothing back. ShowCount
 * and ApplyLock repaint the button, and ApplyLock has to run last because ShowCount knows nothing
 * of the lock.
 */
#include "screens/BoosterItem.h"

#include "board/Content.h"
#include "core/EventDispatcher.h"
#include "core/EventManager.h"
#include "data/DataManager.h"
#include "data/UserInfo.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/Prefs.h"
#include "level/IBooster.h"
#include "level/LevelRule.h"
#include "level/SessionInfo.h"
#include "pieces/BoosterAssistant.h"
#include "screens/GuideManager.h"
#include "screens/LevelStart.h"
#include "screens/UILevelMenu.h"
#include "tables/TableGoods.h"
#include "ui/BackEventManager.h"
#include "ui/MatchUI_Utils.h"
#include "ui/SoundPlay.h"
#include "ui/UIManager.h"

namespace {

constexpr int kClickSound = 100106;
constexpr int kBackPriority = 1;
const char* const kGoodsCountChange = "StorageUserInfo_Change_GoodsCount";

using Vexmor::GameCore::Content;

UserInfo* User() {
    return DataManager::Inst()->userInfo();
}

// Null when there is no level scene or no start object, so callers test the result before using
// the menu.
UILevelMenu* Menu() {
    if (!LevelStart::HasMain()) return nullptr;
    LevelStart* start = LevelStart::main();
    return start ? start->levelUI.Get() : nullptr;
}

// A missing child and a child without the component both give an empty reference. That is why the
// parts are tested before each use.
template <class T>
engine::Ref<T> Part(engine::Node* root, const char* path) {
    engine::Node* node = root->Find(path);
    return engine::Ref<T>(node ? node->GetComponent<T>() : nullptr);
}

void Show(engine::Node* node, bool on) {
    if (node) node->SetActive(on);
}

// Gives the node around a label, such as "CountImage" for "CountImage/Count", so that hiding it
// takes the background away together with the number.
engine::Node* Holder(const engine::Ref<engine::ui::Label>& text) {
    return text && text->GetNode() ? text->GetNode()->Parent() : nullptr;
}

}  // namespace

void BoosterItem::OnCreate() {
    engine::Node* root = GetNode();
    boosterIcon = Part<engine::ui::Image>(root, "BoosterIcon");
    lockImage = Part<engine::ui::Image>(root, "LockImage");
    selectBG = root->Find("selectBG");
    boosterAmount = Part<engine::ui::Label>(root, "CountImage/Count");
    boosterPlus = Part<engine::ui::Label>(root, "PlusImage/Plus");
    button = Part<engine::ui::Button>(root, "BoosterIcon");
    lockButton = Part<engine::ui::Button>(root, "LockImage");
    if (lockButton) lockButton->Clicked().AddListener({this, &BoosterItem::OnLockClick});
    if (button) button->Clicked().AddListener({this, &BoosterItem::ClickIcon});
}

// May be called again to show another booster: the picture, count and lock are redone, while
// bound_ keeps the subscriptions from being added twice. The goods handlers compare against
// boosterId when an event arrives, so they follow the new id.
void BoosterItem::setData(int id, int bundleId, int) {
    boosterId = id;
    goodsBundleId = bundleId;
    auto row = Framework::Tables::TableGoods::Get(boosterId);
    if (boosterIcon && row && row->Icon) {
        boosterIcon->SetSpritePath(std::string(MatchUI_Utils::kIconFolder) + "/goods_" + *row->Icon);
        boosterIcon->SetNativeSize();
    }
    startPos = GetNode()->LocalPosition();
    endPos = startPos + engine::Vec3{0, -5, 0};
    // ShowCount turns on the count or the plus even for a locked booster; ApplyLock comes after it
    // to hide them again.
    ShowCount();
    ApplyLock();
    if (bound_) return;
    bound_ = true;
    BackEventManager::Subscribe({this, &BoosterItem::OnBack}, kBackPriority,
                                "UseBooster" + std::to_string(boosterId));
    if (EventManager* events = EventManager::Inst()) {
        events->Subscribe(EventManagerType::BoosterOver, {this, &BoosterItem::Disarm});
        events->Subscribe(EventManagerType::BoosterLaunch, {this, &BoosterItem::Disarm});
        events->Subscribe(EventManagerType::BuyBoosterSuccess, {this, &BoosterItem::OnBuySuccess});
    }
    EventUtil::EventDispatcher::AddEventListener<int, int, int>(
        kGoodsCountChange, engine::Bind(this, &BoosterItem::OnGoodsCountChange));
}

void BoosterItem::OnDestroy() {
    if (button) button->Clicked().RemoveAllListeners();
    if (lockButton) lockButton->Clicked().RemoveListener({this, &BoosterItem::OnLockClick});
    // The bounce's completion callback captures this, so the sequence is ended before the
    // component goes away.
    sequence.Kill();
    // Without a setData call there are no event or back-key subscriptions to undo.
    if (!bound_) return;
    bound_ = false;
    EventUtil::EventDispatcher::RemoveEventListener<int, int, int>(
        kGoodsCountChange, engine::Bind(this, &BoosterItem::OnGoodsCountChange));
    if (EventManager* events = EventManager::Inst()) {
        events->Unsubscribe(EventManagerType::BoosterOver, {this, &BoosterItem::Disarm});
        events->Unsubscribe(EventManagerType::BoosterLaunch, {this, &BoosterItem::Disarm});
        events->Unsubscribe(EventManagerType::BuyBoosterSuccess, {this, &BoosterItem::OnBuySuccess});
    }
    BackEventManager::UnSubscribe({this, &BoosterItem::OnBack}, kBackPriority);
}

// Each call flips the state. With 3 goods, arming leaves 2; a second call cancels and brings back
// 3, while a launch goes through Disarm and leaves 2. The in-level use count moves up and down
// together with the goods.
bool BoosterItem::UseBooster() {
    SessionInfo* session = SessionInfo::current();
    if (selected) {
        // Cleared before anything else, so a Disarm reached from the calls below returns at once
        // instead of resetting the button twice.
        selected = false;
        Show(selectBG.Get(), false);
        hightLight(false);
        if (auto* assistant = Vexmor::GameCore::BoosterAssistant::main()) assistant->Cancel();
        if (session) session->mBooster.clear();
        User()->ChangeGoodsCount(boosterId, 1, WrenfoldPos::Unknown);
        DataManager::Inst()->ChangedDataInLevel()->ReduceInLevelGoodsUseCount(boosterId);
        EventManager::Inst()->Fire(EventManagerType::BoosterCancle);
        return true;
    }
    // The queue is shared by the whole session, so a booster armed by another button blocks this
    // one. The test comes before the goods count, so the buy panel is not offered either while the
    // rule is outside Wait mode.
    if (!session || !session->mBooster.empty() || !session->rule ||
        session->rule->GetMode() != PlayingMode::Wait)
        return false;
    if (User()->GetGoodsCount(boosterId) <= 0) {
        OpenBuyPanel(boosterId, goodsBundleId);
        return false;
    }
    auto row = Framework::Tables::TableGoods::Get(boosterId);
    const std::string name = row && row->Prefab ? *row->Prefab : std::string();
    auto* booster = Content::GetInstance<Vexmor::GameCore::IBooster>(name, Content::ContentType::Booster);
    if (!booster) {
        // A goods row without a booster template arms nothing and spends nothing.
        engine::Log::Error("BoosterItem: goods " + std::to_string(boosterId) +
                           " names no booster template \"" + name + "\"");
        return false;
    }
    // Reached once the goods count and the template are both known to be good, so the earlier
    // returns leave the queue and the count untouched.
    selected = true;
    Show(selectBG.Get(), true);
    SoundPlay::PlaySFX(kClickSound);
    session->mBooster.emplace_back(booster);
    EventManager::Inst()->Fire(EventManagerType::BoosterSelected, boosterId);
    User()->ChangeGoodsCount(boosterId, -1, WrenfoldPos::UseItemInLevel);
    DataManager::Inst()->ChangedDataInLevel()->AddInLevelGoodsUseCount(boosterId);
    hightLight(true);
    return false;
}

void BoosterItem::OpenBuyPanel(int goodsId, int goodsBundleId) {
    engine::Log::Info("BoosterItem: no goods " + std::to_string(goodsId) + " left; opening the buy panel");
    const UIArgs args{goodsId, goodsBundleId};
    // The hook wins over the panel manager. With neither present, the log line is all that
    // happens.
    if (openBuyPanel)
        openBuyPanel(args);
    else if (UIManager* ui = UIManager::Inst())
        ui->ShowUI(kBuyPanel, false, args);
}

// The guard matters because UseBooster toggles: without it, the back key would arm an idle button.
bool BoosterItem::OnBack() {
    if (!selected) return false;
    UseBooster();
    return true;
}

void BoosterItem::hightLight(bool light) {
    // During the hammer tutorial the button keeps its parent and its count, both when arming and
    // when disarming.
    if (GuideManager::GetTutorialMsg() == "hammer") return;
    UILevelMenu* menu = Menu();
    if (light) {
        if (menu && menu->boosterTip) GetNode()->SetParent(menu->boosterTip->GetNode(), true);
        Show(Holder(boosterAmount), false);
        Show(Holder(boosterPlus), false);
        return;
    }
    if (menu && menu->levelBottomContentTransform)
        GetNode()->SetParent(menu->levelBottomContentTransform.Get(), true);
    // Both holders are turned on first, then ShowCount hides the one that does not fit the current
    // count.
    Show(Holder(boosterAmount), true);
    Show(Holder(boosterPlus), true);
    ShowCount();
}

void BoosterItem::OnLockClick() {
    if (UIManager* ui = UIManager::Inst())
        ui->ShowCustomMessage(kCustomMessage, "Lv." + std::to_string(UnlockLevel()),
                              lockImage ? lockImage->GetNode() : GetNode(), 0, 69, 0);
    // The message appears on each click, but a bounce has to finish before the next starts. A
    // click halfway down would otherwise take the lowered position as the resting place, and the
    // button would settle there.
    if (sequence.IsPlaying()) return;
    const engine::Vec3 at = GetNode()->LocalPosition();
    sequence = engine::Sequence::Create();
    sequence.Append(engine::TweenLocalMove(*GetNode(), at + engine::Vec3{0, -5, 0}, 0.1f))
        .Append(engine::TweenLocalMove(*GetNode(), at, 0.05f));
    sequence.OnComplete([this] { sequence = engine::Sequence(); });
}

bool BoosterItem::CountShown() const {
    engine::Node* holder = Holder(boosterAmount);
    return holder && holder->ActiveInHierarchy();
}

bool BoosterItem::PlusShown() const {
    engine::Node* holder = Holder(boosterPlus);
    return holder && holder->ActiveInHierarchy();
}

// Zero and below show the plus, anything above shows the number.
void BoosterItem::ShowCount() {
    const int count = User()->GetGoodsCount(boosterId);
    if (count > 0) {
        Show(Holder(boosterAmount), true);
        if (boosterAmount) boosterAmount->SetText(std::to_string(count));
        Show(Holder(boosterPlus), false);
    } else {
        Show(Holder(boosterPlus), true);
        if (boosterPlus) boosterPlus->SetText("+");
        Show(Holder(boosterAmount), false);
    }
}

// Goods without a table row count as unlocked from level 0.
int BoosterItem::UnlockLevel() const {
    auto row = Framework::Tables::TableGoods::Get(boosterId);
    return row ? row->UnlockLevel : 0;
}

void BoosterItem::ApplyLock() {
    // The unlock level itself is enough: with an unlock level of 15, level 14 is locked and level
    // 15 is open.
    const bool locked = User()->Level() < UnlockLevel();
    if (locked) {
        Show(lockImage ? lockImage->GetNode() : nullptr, true);
        Show(boosterIcon ? boosterIcon->GetNode() : nullptr, false);
        Show(Holder(boosterAmount), false);
        Show(Holder(boosterPlus), false);
        return;
    }
    engine::Prefs::SetInt(kUnlockKey + std::to_string(boosterId), 1);
    Show(lockImage ? lockImage->GetNode() : nullptr, false);
    Show(boosterIcon ? boosterIcon->GetNode() : nullptr, true);
    Show(Holder(boosterAmount), true);
    Show(Holder(boosterPlus), true);
    ShowCount();
}

// All bound buttons hear these events, so those that are not armed leave early and keep their
// place in the bar. The session's queue is not touched here.
void BoosterItem::Disarm(const std::any&) {
    if (!selected) return;
    hightLight(false);
    selected = false;
    Show(selectBG.Get(), false);
}

void BoosterItem::OnBuySuccess(const std::any& goodsId) {
    // The pointer form of any_cast gives null for an empty or differently typed argument, which is
    // then ignored. A matching id goes through the same checks as a click, so the bought booster
    // is armed only if the session allows it.
    const int* id = std::any_cast<int>(&goodsId);
    if (id && *id == boosterId) UseBooster();
}

void BoosterItem::OnGoodsCountChange(int goodsId, int, int) {
    if (goodsId == boosterId) ShowCount();
    // Runs for other goods too, and after ShowCount, so that a locked button ends up with its
    // count and plus hidden.
    ApplyLock();
}
