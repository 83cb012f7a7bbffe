/*
 * Drives level tutorials as chains of one-shot event listeners. Init listens for the goal banner's
 * close; the handler for that opens row 0 and arms the next step, and later handlers drop their
 * own listener before or after arming the one that follows. Steps that end with the continue
 * button put their action in OnNext instead of on the bus. Each Finish removes every listener its
 * logic could still hold, because it can arrive at any step, and then runs the finish callback
 * through BaseTutorial::Finish. The rows are read by position, so a logic needs at least row 0,
 * and the two-step ones row 1 as well.
 */
#include "screens/LevelTutorials.h"

#include <string>
#include <utility>

#include "board/ControlAssistant.h"
#include "board/Slot.h"
#include "core/EventManager.h"
#include "core/RoutineManager.h"
#include "data/DataManager.h"
#include "data/TableBI.h"
#include "data/UserInfo.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "screens/GuideManager.h"
#include "screens/UITutorialPanel.h"
#include "tables/Table.h"
#include "tables/TableLevelTutorial.h"
#include "ui/UIManager.h"

using Vexmor::GameCore::ControlAssistant;
using Vexmor::GameCore::int2;
using Vexmor::GameCore::Slot;

namespace {

using Listener = EventManager::Listener;

// The check keeps a listener from being added twice, which would run a step's handler twice for
// one event.
void Subscribe(EventManagerType key, const Listener& listener) {
    EventManager* bus = EventManager::Inst();
    if (!bus->IsSubscribed(key, listener)) bus->Subscribe(key, listener);
}

// Only what is subscribed: a finish clears listeners that may already be gone.
void Unsubscribe(EventManagerType key, const Listener& listener) {
    // Exists is asked before Inst, so a finish that comes after the bus is gone does nothing.
    if (!EventManager::Exists()) return;
    EventManager* bus = EventManager::Inst();
    if (bus->IsSubscribed(key, listener)) bus->Unsubscribe(key, listener);
}

}  // namespace

UITutorialPanel* ShowUITutorialDialog(const std::shared_ptr<Framework::Tables::TableUITutorial>& row) {
    UIManager* ui = UIManager::Inst();
    auto* panel = ui ? dynamic_cast<UITutorialPanel*>(ui->ShowUI(UITutorialPanel::kPath)) : nullptr;
    if (!panel) {
        engine::Log::Error("Tutorial: the overlay " + UITutorialPanel::kPath + " did not open; the dialog is not shown");
        return nullptr;
    }
    panel->SetData(row);
    // Each call adds a listener to the button, so the click drops them all; a panel instance shown
    // again would otherwise still carry the earlier one. The listener holds a Ref and tests it, as
    // the button may be gone by then.
    if (engine::ui::Button* button = panel->continueBtn.Get()) {
        engine::Ref<engine::ui::Button> continueBtn(button);
        button->Clicked().AddListener(engine::Delegate<void()>([continueBtn] {
            if (engine::ui::Button* b = continueBtn.Get()) b->Clicked().RemoveAllListeners();
            BaseTutorial::CloseOverlay();
        }));
    }
    return panel;
}

// ---- BaseTutorial

void BaseTutorial::Finish() {
    // The callback is copied before the call, so it stays alive even if running it resets the
    // member. The derived Finish methods call this last and touch no member afterwards.
    if (auto callback = OnTutorialFinishCallBack) callback();
}

UITutorialPanel* BaseTutorial::OpenOverlay(const Row& row) {
    UIManager* ui = UIManager::Inst();
    auto* panel = ui ? dynamic_cast<UITutorialPanel*>(ui->ShowUI(UITutorialPanel::kPath)) : nullptr;
    if (!panel) {
        engine::Log::Error("Tutorial: the overlay " + UITutorialPanel::kPath + " did not open; the step waits unseen");
        return nullptr;
    }
    panel->SetData(row);
    return panel;
}

void BaseTutorial::CloseOverlay() {
    if (UIManager* ui = UIManager::Inst()) ui->CloseUI(UITutorialPanel::kPath);
}

void BaseTutorial::Report(const Row& row) {
    if (row) TableBI::Guild_succeed(row->Id);
}

// The guide manager hears of the tutorial only when the overlay really opened. On failure the
// callers still arm their next step, so the tutorial goes on without a visible overlay. The row
// list must not be empty here.
UITutorialPanel* BaseTutorial::OpenFirstStep() {
    UITutorialPanel* panel = OpenOverlay(levelTutorials.front());
    if (panel && GuideManager::Exists()) GuideManager::Inst()->OnTutorialShown(level);
    return panel;
}

// The listener names the pure virtual OnBannerClosed, so the event reaches the derived logic's
// override. UnsubscribeBanner has to build the same object and method pair to find it again.
void BaseTutorial::SubscribeBanner() {
    Subscribe(EventManagerType::PopShowTargetViewClose, Listener(this, &BaseTutorial::OnBannerClosed));
}

void BaseTutorial::UnsubscribeBanner() {
    Unsubscribe(EventManagerType::PopShowTargetViewClose, Listener(this, &BaseTutorial::OnBannerClosed));
}

// ---- CommonTutorial

void CommonTutorial::Init() { SubscribeBanner(); }

// Row 0 decides how the step ends: with a continue button only OnNext is set and board taps are
// ignored, otherwise only the tap listener is added. The tap also reports the row; neither path
// calls Finish.
void CommonTutorial::OnBannerClosed(const std::any&) {
    OpenFirstStep();
    UnsubscribeBanner();
    if (levelTutorials.front()->HasContiueBtn)
        OnNext = [this] { onNextLogic(); };
    else
        Subscribe(EventManagerType::ClickSlot, Listener(this, &CommonTutorial::OnClickSlot));
}

void CommonTutorial::onNextLogic() {
    CloseOverlay();
    OnNext = nullptr;
}

void CommonTutorial::OnClickSlot(const std::any&) {
    CloseOverlay();
    Unsubscribe(EventManagerType::ClickSlot, Listener(this, &CommonTutorial::OnClickSlot));
    Report(levelTutorials.front());
}

void CommonTutorial::Finish() {
    UnsubscribeBanner();
    Unsubscribe(EventManagerType::ClickSlot, Listener(this, &CommonTutorial::OnClickSlot));
    OnNext = nullptr;
    BaseTutorial::Finish();
}

// ---- CollectGoalTutorial

void CollectGoalTutorial::Init() { SubscribeBanner(); }

void CollectGoalTutorial::OnBannerClosed(const std::any&) {
    OpenFirstStep();
    UnsubscribeBanner();
    Subscribe(EventManagerType::ClickSlot, Listener(this, &CollectGoalTutorial::OnClickSlot));
}

void CollectGoalTutorial::OnClickSlot(const std::any&) {
    CloseOverlay();
    Unsubscribe(EventManagerType::ClickSlot, Listener(this, &CollectGoalTutorial::OnClickSlot));
    Report(levelTutorials.front());
    // Armed only after the tap, so a goal chip that arrives earlier does not open the second
    // dialog over the first.
    Subscribe(EventManagerType::ColorCollectionGoalArrive, Listener(this, &CollectGoalTutorial::OnGoalArrive));
}

void CollectGoalTutorial::OnGoalArrive(const std::any&) {
    OpenOverlay(levelTutorials[1]);
    // Dropped at the first arrival, so the chips that follow do not reopen the dialog.
    Unsubscribe(EventManagerType::ColorCollectionGoalArrive, Listener(this, &CollectGoalTutorial::OnGoalArrive));
    OnNext = [this] { OnContinue(); };
}

void CollectGoalTutorial::OnContinue() {
    CloseOverlay();
    Report(levelTutorials[1]);
    OnNext = nullptr;
}

void CollectGoalTutorial::Finish() {
    UnsubscribeBanner();
    Unsubscribe(EventManagerType::ClickSlot, Listener(this, &CollectGoalTutorial::OnClickSlot));
    Unsubscribe(EventManagerType::ColorCollectionGoalArrive, Listener(this, &CollectGoalTutorial::OnGoalArrive));
    OnNext = nullptr;
    BaseTutorial::Finish();
}

// ---- CombineBombTutorial

void CombineBombTutorial::Init() { SubscribeBanner(); }

void CombineBombTutorial::OnBannerClosed(const std::any&) {
    OpenFirstStep();
    UnsubscribeBanner();
    Subscribe(EventManagerType::ClickSlot, Listener(this, &CombineBombTutorial::OnClickSlot));
}

void CombineBombTutorial::OnClickSlot(const std::any&) {
    CloseOverlay();
    Unsubscribe(EventManagerType::ClickSlot, Listener(this, &CombineBombTutorial::OnClickSlot));
    Report(levelTutorials.front());
    Subscribe(EventManagerType::CombineBomb, Listener(this, &CombineBombTutorial::OnCombineBomb));
}

// The CombineBomb listener stays on until ShowBombStep runs, so a valid delay_ is what makes a
// second chip made during the wait count for nothing.
void CombineBombTutorial::OnCombineBomb(const std::any& arg) {
    if (delay_.Valid()) return;
    // The pointer form of any_cast yields null instead of throwing when the event carries another
    // type. The argument must hold exactly an ISlotContent*; anything else leaves chip_ empty and
    // the default cell as fallback.
    auto* const* chip = std::any_cast<Vexmor::GameCore::ISlotContent*>(&arg);
    chip_ = engine::Ref<Vexmor::GameCore::ISlotContent>(chip ? *chip : nullptr);
    // Where the chip stood when it was made: the step's cell should the chip be gone by then.
    int2 fallback;
    if (chip_ && chip_->slot) fallback = chip_->slot->position;
    // The wait lets the chip move before its cell is marked. A chip made at (3, 4) that stands at
    // (3, 2) after 0.1 seconds gets the step at (3, 2); if it is being destroyed or has no slot by
    // then, the step marks (3, 4).
    delay_ = RoutineManager::Inst()->DelayCall([this, fallback] { ShowBombStep(fallback); }, 0.1f);
}

void CombineBombTutorial::ShowBombStep(int2 fallback) {
    // Cleared first because the routine has fired: a later Finish must not try to stop it.
    delay_ = {};
    int2 at = fallback;
    if (chip_ && chip_->slot && !chip_->IsDestroying()) at = chip_->slot->position;
    const Row& row = levelTutorials[1];
    const Triangle<int, int, int> cell(at.x, at.y, 0);
    // The cells go in before OpenOverlay hands the row to the panel. The row is shared, so
    // everyone else who holds it sees the new cells too.
    row->ClickCells = List_Triangle_int_int_int{cell};
    row->HLCells = List_Triangle_int_int_int{cell};
    OpenOverlay(row);
    Unsubscribe(EventManagerType::CombineBomb, Listener(this, &CombineBombTutorial::OnCombineBomb));
    Subscribe(EventManagerType::ClickSlot, Listener(this, &CombineBombTutorial::OnClickBomb));
}

void CombineBombTutorial::OnClickBomb(const std::any&) {
    CloseOverlay();
    Unsubscribe(EventManagerType::ClickSlot, Listener(this, &CombineBombTutorial::OnClickBomb));
    Report(levelTutorials[1]);
}

void CombineBombTutorial::Finish() {
    UnsubscribeBanner();
    Unsubscribe(EventManagerType::ClickSlot, Listener(this, &CombineBombTutorial::OnClickSlot));
    Unsubscribe(EventManagerType::ClickSlot, Listener(this, &CombineBombTutorial::OnClickBomb));
    Unsubscribe(EventManagerType::CombineBomb, Listener(this, &CombineBombTutorial::OnCombineBomb));
    // The pending call captures this, so it must be stopped before the logic can go away. The
    // exchange empties delay_ in the same step, which makes a second Finish skip the stop.
    if (delay_.Valid() && RoutineManager::Exists()) RoutineManager::Inst()->StopRoutine(std::exchange(delay_, {}));
    OnNext = nullptr;
    BaseTutorial::Finish();
}

// ---- BoosterTutorial

void BoosterTutorial::Init() {
    // In this logic the first row's Msg is a booster key, not text to show. A missing or unknown
    // key leaves goods at 0, and the player is given nothing.
    const std::string msg = levelTutorials.front()->Msg.value_or("");
    int goods = 0;
    auto& ids = Table::GoodsId;
    if (msg == "hammer")
        goods = ids.Hammer();
    else if (msg == "cropper")
        goods = ids.Cropper();
    else if (msg == "weight")
        goods = ids.Weight();
    else if (msg == "tornado")
        goods = ids.Tornado();
    if (goods != 0) {
        UserInfo* user = DataManager::Inst()->userInfo();
        // Tops up only an empty stock: a count of 0 becomes 1, while a count of 3 stays 3.
        if (user->GetGoodsCount(goods) <= 0) user->SetGoodsCount(goods, 1, WrenfoldPos::Unknown);
    }
    SubscribeBanner();
}

void BoosterTutorial::OnBannerClosed(const std::any&) {
    // Kept so that OnBoosterSelected can put row 1 into the open overlay instead of opening it
    // again.
    baseGuidePanel = engine::Ref<UITutorialPanel>(OpenFirstStep());
    UnsubscribeBanner();
    Subscribe(EventManagerType::BoosterSelected, Listener(this, &BoosterTutorial::OnBoosterSelected));
    OnNext = [this] { OnNextFunction(); };
}

// Continuing without picking the booster ends the whole tutorial, and row 0 is not reported.
void BoosterTutorial::OnNextFunction() {
    CloseOverlay();
    Unsubscribe(EventManagerType::BoosterSelected, Listener(this, &BoosterTutorial::OnBoosterSelected));
    OnNext = nullptr;
    Finish();
}

// With a single row the pick closes the overlay; with two, the overlay switches to row 1 and waits
// for a tap on a cell. That tap comes from the board control's own onClick, not from the ClickSlot
// event. In both cases OnNext is emptied, so continue no longer ends the tutorial.
void BoosterTutorial::OnBoosterSelected(const std::any&) {
    const Row first = levelTutorials.front();
    if (levelTutorials.size() < 2) {
        CloseOverlay();
    } else {
        if (baseGuidePanel) baseGuidePanel->SetData(levelTutorials[1]);
        if (ControlAssistant* control = ControlAssistant::main()) {
            control->onClick.AddListener(engine::Delegate<void(Slot*)>(this, &BoosterTutorial::OnClickSlot));
            // Set only when the listener was really added, so Finish knows whether there is one to
            // remove.
            slotHandler_ = true;
        }
    }
    Unsubscribe(EventManagerType::BoosterSelected, Listener(this, &BoosterTutorial::OnBoosterSelected));
    OnNext = nullptr;
    Report(first);
}

void BoosterTutorial::OnClickSlot(Slot*) {
    // Row 1 must be reported before the list is cleared, since afterwards no row can be read.
    Report(levelTutorials[1]);
    levelTutorials.clear();
    CloseOverlay();
    if (ControlAssistant* control = ControlAssistant::main())
        control->onClick.RemoveListener(engine::Delegate<void(Slot*)>(this, &BoosterTutorial::OnClickSlot));
    slotHandler_ = false;
    Finish();
}

void BoosterTutorial::Finish() {
    UnsubscribeBanner();
    Unsubscribe(EventManagerType::BoosterSelected, Listener(this, &BoosterTutorial::OnBoosterSelected));
    // Covers a finish that comes between the pick and the tap; after OnClickSlot the flag is
    // already false.
    if (slotHandler_)
        if (ControlAssistant* control = ControlAssistant::main())
            control->onClick.RemoveListener(engine::Delegate<void(Slot*)>(this, &BoosterTutorial::OnClickSlot));
    slotHandler_ = false;
    OnNext = nullptr;
    BaseTutorial::Finish();
}
