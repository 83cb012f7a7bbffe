/*
 * Runs one booster slot: it finds its child nodes, shows either a count badge or a plus badge, and
 * keeps its choice in the FrontBoosters list that LevelHelper holds. The goods and bundle ids have
 * to be set before the first Initialize, which reads them once for the icon, count and lock and
 * then subscribes to clicks and events. From then on clicks, count changes and purchases lead back
 * into setSelected, ShowCount and ApplyLock. OnDestroy takes the subscriptions back.
 */
#include "screens/FrontBoosterItem.h"

#include <algorithm>
#include <string>

#include "core/EventDispatcher.h"
#include "core/EventManager.h"
#include "data/DataManager.h"
#include "data/UserInfo.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/Prefs.h"
#include "level/LevelHelper.h"
#include "screens/BoosterItem.h"
#include "tables/TableGoods.h"
#include "ui/MatchUI_Utils.h"
#include "ui/SoundPlay.h"
#include "ui/UIManager.h"

namespace {

constexpr int kSelectSound = 100204;
constexpr int kUnselectSound = 100205;
const char* const kGoodsCountChange = "StorageUserInfo_Change_GoodsCount";

UserInfo* User() {
    return DataManager::Inst()->userInfo();
}

template <class T>
engine::Ref<T> Part(engine::Node* root, const char* path) {
    engine::Node* node = root ? root->Find(path) : nullptr;
    return engine::Ref<T>(node ? node->GetComponent<T>() : nullptr);
}

void Show(engine::Node* node, bool on) {
    if (node) node->SetActive(on);
}

template <class T>
void Show(const engine::Ref<T>& part, bool on) {
    if (part) part->GetNode()->SetActive(on);
}

// Gives the badge around a label: for "CountImage/count" it is CountImage, so hiding the holder
// hides the number and its background together.
engine::Node* Holder(const engine::Ref<engine::ui::Label>& text) {
    return text && text->GetNode() ? text->GetNode()->Parent() : nullptr;
}

}  // namespace

void FrontBoosterItem::SetData(int bundleId, int id) {
    goodsBundleId = bundleId;
    goodsId = id;
    Initialize();
}

void FrontBoosterItem::OnBegin() {
    if (!isInit) Initialize();
}

// The isInit guard keeps a second call, from OnBegin after SetData, from adding every listener
// twice.
void FrontBoosterItem::Initialize() {
    if (isInit) return;
    engine::Node* root = GetNode();
    unlockGO = root->Find("unlock");
    lockGO = root->Find("lock");
    engine::Node* open = unlockGO.Get();
    button = Part<engine::ui::Button>(open, "Button");
    selectBg = Part<engine::ui::Image>(open, "selectBg");
    BoosterIcon = Part<engine::ui::Image>(open, "BoosterIcon");
    choose = Part<engine::ui::Image>(open, "choose");
    count = Part<engine::ui::Label>(open, "CountImage/count");
    plus = Part<engine::ui::Label>(open, "PlusImage/plus");
    lockImage = Part<engine::ui::Image>(lockGO.Get(), "LockImage");
    lockBUtton =
        engine::Ref<engine::ui::Button>(lockGO ? lockGO->GetComponent<engine::ui::Button>() : nullptr);
    auto row = Framework::Tables::TableGoods::Get(goodsId);
    // Without a table row or icon name the image keeps the sprite it already has.
    if (BoosterIcon && row && row->Icon) {
        BoosterIcon->SetSpritePath(std::string(MatchUI_Utils::kIconFolder) + "/goods_" + *row->Icon);
        BoosterIcon->SetNativeSize();
    }
    // ShowCount must run before setSelected: unselecting shows the count badge unless the plus
    // badge is active, so the plus badge has to be settled first.
    ShowCount();
    ApplyLock();
    setSelected(false, false);
    if (button) button->Clicked().AddListener({this, &FrontBoosterItem::OnClick});
    if (lockBUtton) lockBUtton->Clicked().AddListener({this, &FrontBoosterItem::OnLockClick});
    EventUtil::EventDispatcher::AddEventListener<int, int, int>(
        kGoodsCountChange, engine::Bind(this, &FrontBoosterItem::OnGoodsCountChange));
    if (EventManager* events = EventManager::Inst())
        events->Subscribe(EventManagerType::BuyBoosterSuccess, {this, &FrontBoosterItem::OnBuySuccess});
    isInit = true;
}

void FrontBoosterItem::OnDestroy() {
    // Both animations stop even if the slot was never initialized; only the listeners depend on
    // isInit.
    tweener.Kill();
    sequence.Kill();
    if (!isInit) return;
    if (button) button->Clicked().RemoveListener({this, &FrontBoosterItem::OnClick});
    if (lockBUtton) lockBUtton->Clicked().RemoveListener({this, &FrontBoosterItem::OnLockClick});
    EventUtil::EventDispatcher::RemoveEventListener<int, int, int>(
        kGoodsCountChange, engine::Bind(this, &FrontBoosterItem::OnGoodsCountChange));
    if (EventManager* events = EventManager::Inst())
        events->Unsubscribe(EventManagerType::BuyBoosterSuccess, {this, &FrontBoosterItem::OnBuySuccess});
    isInit = false;
}

// Selecting with none in stock opens the buy panel and leaves the slot unselected. Otherwise the
// goods id joins FrontBoosters, and unselecting takes one matching entry out again. The manual
// flag only decides whether unselecting makes a sound, which keeps the reset in Initialize silent.
void FrontBoosterItem::setSelected(bool on, bool manual) {
    auto& chosen = LevelHelper::Inst()->FrontBoosters;
    if (on) {
        if (User()->GetGoodsCount(goodsId) <= 0) {
            BoosterItem::OpenBuyPanel(goodsId, goodsBundleId);
            return;
        }
        selected = true;
        SoundPlay::PlaySFX(kSelectSound);
        Show(selectBg, true);
        Show(choose, true);
        Show(Holder(count), false);
        Show(Holder(plus), false);
        chosen.push_back(goodsId);
        return;
    }
    selected = false;
    Show(selectBg, false);
    Show(choose, false);
    engine::Node* plusHolder = Holder(plus);
    // After a selected state both badges are hidden, so the count returns; with an empty stock the
    // plus badge is showing and the count stays hidden.
    Show(Holder(count), !(plusHolder && plusHolder->ActiveSelf()));
    if (auto it = std::find(chosen.begin(), chosen.end(), goodsId); it != chosen.end()) chosen.erase(it);
    if (manual) SoundPlay::PlaySFX(kUnselectSound);
}

void FrontBoosterItem::ShowCount() {
    const int c = User()->GetGoodsCount(goodsId);
    if (c > 0 && count) count->SetText(std::to_string(c));
    // While the slot is selected both holders stay hidden.
    Show(Holder(count), c > 0 && !selected);
    Show(Holder(plus), c <= 0 && !selected);
}

// A goods id without a table row gives 0, so the slot is not held back by a level.
int FrontBoosterItem::UnlockLevel() const {
    auto row = Framework::Tables::TableGoods::Get(goodsId);
    return row ? row->UnlockLevel : 0;
}

void FrontBoosterItem::ApplyLock() {
    const bool unlocked = User()->Level() >= UnlockLevel();
    // The unlock is also stored in the preferences, one key per goods id; nothing here sets it
    // back to 0.
    if (unlocked) engine::Prefs::SetInt(BoosterItem::kUnlockKey + std::to_string(goodsId), 1);
    Show(lockGO.Get(), !unlocked);
    Show(unlockGO.Get(), unlocked);
}

// Shows the needed level, such as "Lv.12" for an unlock level of 12, then shakes the lock picture.
void FrontBoosterItem::OnLockClick() {
    engine::Node* anchor = lockImage ? lockImage->GetNode() : GetNode();
    if (UIManager* ui = UIManager::Inst())
        ui->ShowCustomMessage(BoosterItem::kCustomMessage, "Lv." + std::to_string(UnlockLevel()), anchor, 0,
                              110, 0);
    if (!lockImage) return;
    engine::Node& lock = *lockImage->GetNode();
    // Each animation starts only when its last run is over, so quick taps don't stack rotations.
    if (!tweener.IsPlaying()) {
        engine::ShakeOptions shake;
        shake.vibrato = 16;
        shake.randomness = 180;
        shake.fade = false;
        tweener = engine::TweenShakeRotation(lock, 0.8f, engine::Vec3{0, 0, 15}, shake)
                      .Easing(engine::Ease::Linear)
                      .OnComplete([node = engine::Ref<engine::Node>(&lock)] {
                          if (node) node->SetLocalEulerAngles(engine::Vec3::Zero());
                      });
    }
    // Five turns of 0.1 seconds swing the lock for half a second, and the completion handler
    // leaves it upright.
    if (!sequence.IsPlaying()) {
        sequence = engine::Sequence::Create();
        for (float degrees : {-10.f, 10.f, -5.f, 5.f, 0.f})
            sequence.Append(engine::TweenLocalRotate(lock, degrees, 0.1f));
        sequence.OnComplete([node = engine::Ref<engine::Node>(&lock)] {
            if (node) node->SetLocalEulerAngles(engine::Vec3::Zero());
        });
    }
}

void FrontBoosterItem::OnBuySuccess(const std::any& id) {
    // The pointer form of any_cast gives null for a payload that isn't an int, where the reference
    // form would throw.
    const int* bought = std::any_cast<int>(&id);
    if (bought && *bought == goodsId) setSelected(true, false);
}

void FrontBoosterItem::OnGoodsCountChange(int id, int, int) {
    // The badge follows only this slot's goods, while the lock is checked again on a change to any
    // goods.
    if (id == goodsId) ShowCount();
    ApplyLock();
}
