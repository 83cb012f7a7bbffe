/*
 * Runs a prize wheel from its opening arguments to the collected goods. SetData lays out the
 * cells, and OnStart draws the winning cell and the price before anything turns, so the spin only
 * plays out a result already known. A press pays directly or after a rewarded video, and
 * PayAndSpin then starts the StopSpin routine. That routine switches between the two phases that
 * OnUpdate turns into motion frame by frame, until OnStopped opens the goods panel and OnCollect
 * decides whether the wheel closes. clickSpin blocks presses and closing during a spin, and
 * closing_ blocks late answers once the wheel is on its way out.
 */
#include "home/UIWheel.h"
#include "home/UIWheelCells.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <utility>

#include "assets/Res.h"
#include "core/DebugUtil.h"
#include "data/AdManager.h"
#include "data/DataManager.h"
#include "data/TableBI.h"
#include "data/UserInfo.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "home/GoodsPanels.h"
#include "tables/Table.h"
#include "ui/LanguageTool.h"
#include "ui/UIManager.h"

namespace {

UserInfo* User() {
    return DataManager::Inst()->userInfo();
}

template <class T>
void Show(const engine::Ref<T>& part, bool on) {
    if (part) part->GetNode()->SetActive(on);
}

bool PaidByVideo(WheelTools::WheelType type) {
    return type == WheelTools::WheelType::AdWheel || type == WheelTools::WheelType::DailyAdWheel;
}

// The wheel type argument, given as the enum or as its number.
WheelTools::WheelType TypeArg(const UIArgs& args, size_t i) {
    // The pointer form of any_cast gives null for another type instead of throwing, so an argument
    // given as a number falls through to the conversion below.
    if (i < args.size())
        if (const auto* type = std::any_cast<WheelTools::WheelType>(&args[i])) return *type;
    return static_cast<WheelTools::WheelType>(UIArg<int>(args, i));
}

// The cells, given as the list or as a wheel id (a panel opened from the command line).
WheelTools::Cells CellsArg(const UIArgs& args, size_t i) {
    if (i < args.size())
        if (const auto* id = std::any_cast<int>(&args[i])) return WheelTools::GetWheel(*id);
    return UIArg<WheelTools::Cells>(args, i);
}

constexpr float kPi = 3.14159265358979f;

}  // namespace

void UIWheel::OnAwake() {
    engine::Node* root = GetNode();
    StopBtn = ChildComponent<engine::ui::Button>(root, "root/BG/StopBtn");
    CloseBtn = ChildComponent<engine::ui::Button>(root, "root/BG/CloseBtn");
    titleText = ChildComponent<engine::ui::Label>(root, "root/BG/titleText");
    coinImage = ChildComponent<engine::ui::Image>(root, "root/BG/StopBtn/coin");
    adsImage = ChildComponent<engine::ui::Image>(root, "root/BG/StopBtn/ads");
    // TurnRect is not searched for by path like the other parts; it is the field registered in
    // RegisterWheelComponents.
    if (!TurnRect) LogUtil::LogWarning("UIWheel: the template sets no TurnRect");
    goodsui::Bind(StopBtn, {this, &UIWheel::OnSpinClick});
    goodsui::Bind(CloseBtn, {this, &UIWheel::OnCloseClick});
    goodsui::SetText(titleText, goodsui::Text("booster_wheel"));
}

void UIWheel::SetData(const UIArgs& args) {
    // The disc angle and sumDistance are reset together, because OnUpdate shows sumDistance as the
    // angle and the disc would otherwise jump on the first frame.
    if (TurnRect) TurnRect->SetLocalEulerAngles(engine::Vec3::Zero());
    sumDistance = 0;
    wheelRewards = CellsArg(args, 0);
    wheelType = TypeArg(args, 1);
    freeCount = UIArg<int>(args, 2);
    // Empty cells are removed before the list is cut to GridCount, so they do not take the place
    // of real ones. BuildCells and OnStart dereference the cells without a test.
    std::erase(wheelRewards, nullptr);
    while (wheelRewards.size() > static_cast<size_t>(GridCount)) wheelRewards.pop_back();
    // Cells of an earlier opening go back first, or they would stay on the disc under the new
    // ones.
    RecycleCells();
    closing_ = false;
    // Without cells the panel closes as soon as it starts: nothing is paid, counted or given.
    if (wheelRewards.empty())
        LogUtil::LogWarning(DebugUtil::GetLogString("UIWheel: no cells for wheel type {0}; the wheel closes",
                                                  static_cast<int>(wheelType)));
    else
        BuildCells();
}

void UIWheel::BuildCells() {
    namespace res = Framework::Asset;
    for (size_t i = 0; i < wheelRewards.size(); ++i) {
        engine::Node* item =
            res::Res::Inited() ? res::Res::LoadResource<engine::Node>(awardItemPath, true) : nullptr;
        if (!item) {
            LogUtil::LogWarning(DebugUtil::GetLogString("UIWheel: no cell template {0}", awardItemPath));
            // Every cell uses the same template, so there is no point in trying the rest.
            return;
        }
        // Rotation and scale are set explicitly, so the layout does not depend on what the loaded
        // node carried before.
        item->SetLocalEulerAngles(engine::Vec3::Zero());
        item->SetLocalScale(engine::Vec3::One());
        items.emplace_back(item);
        const auto& cell = *wheelRewards[i];
        if (auto icon = ChildComponent<engine::ui::Image>(item, "Icon")) {
            goodsui::SetIcon(icon, cell.GoodsId, "UIWheel");
            if (auto* rect = icon->GetNode()->GetComponent<engine::ui::Rect>())
                rect->SetAnchoredPosition({0, -36});
        }
        if (auto* text = item->FindChild("Text"))
            if (auto* rect = text->GetComponent<engine::ui::Rect>()) rect->SetAnchoredPosition({0, -66});
        // A single item shows no number; two or more show the count.
        if (auto* label = item->GetComponentInChildren<engine::ui::Label>(true))
            label->SetText(cell.Num >= 2 ? std::to_string(cell.Num) : std::string());
        item->SetParent(TurnRect ? TurnRect.Get() : GetNode(), false);
        item->SetActive(true);
        // Cells run clockwise from the top, 45 degrees apart, so eight fill the circle. Cell 2
        // gets -90 degrees, which the formula below places at x = raduis, y = 0, on the right.
        // StopSpin steps by 360 / GridCount, and the two steps must agree or the wheel stops at
        // the wrong cell.
        const float angle = -45.0f * static_cast<float>(i);
        const float rad = angle * kPi / 180.0f;
        // The up vector turned by the cell's angle about z.
        const engine::Vec2 at{-std::sin(rad) * raduis, std::cos(rad) * raduis};
        if (auto* rect = item->GetComponent<engine::ui::Rect>()) {
            // Centred anchors make the position count from the middle of the disc.
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetAnchoredPosition(at);
        } else {
            item->SetLocalPosition({at.x, at.y, 0});
        }
        item->SetLocalEulerAngles({0, 0, angle});
    }
}

void UIWheel::Reset() {
    Show(adsImage, false);
    target = 0;
    curSpeed = 0;
    spining = stoping = clickSpin = false;
    stop = true;
    // Drops whole turns without moving the disc: -3000 becomes -120, the same angle.
    sumDistance = std::fmod(sumDistance, 360.0f);
    stopDistance = 0;
}

void UIWheel::OnStart() {
    Reset();
    if (wheelRewards.empty()) {
        // The exchange sets the flag and tells whether it was already set, so a repeated start
        // does not close the panel twice.
        if (!std::exchange(closing_, true)) Close(false);
        return;
    }
    // The cell is chosen here, and both the stopping angle and the prize derive from this index,
    // so they cannot disagree. It is used as an index into wheelRewards unchecked.
    target = WheelTools::getLuckyGrid(wheelRewards);
    const auto& cell = *wheelRewards[static_cast<size_t>(target)];
    result.clear();
    result[cell.GoodsId] = cell.Num;

    // A spin costs nothing while free ones are left, and also when the tables are not loaded.
    _coinCost = freeCount > 0 ? 0 : (Table::Inited ? Table::GameConst.FreeWheelCostCoin() : 0);
    auto text = StopBtn ? ChildComponent<engine::ui::Label>(StopBtn->GetNode(), "Text")
                        : engine::Ref<engine::ui::Label>();
    if (_coinCost == 0) {
        goodsui::SetText(text, goodsui::Text("spin"));
        Show(coinImage, false);
        // Reset has hidden the video mark, so it needs setting only in this branch; a spin with a
        // price shows the coin instead.
        Show(adsImage, PaidByVideo(wheelType));
    } else {
        goodsui::SetText(text, goodsui::Text("spin") + " " + std::to_string(_coinCost));
        Show(coinImage, true);
    }
}

void UIWheel::OnSpinClick() {
    if (clickSpin || closing_ || wheelRewards.empty()) return;
    // The video replaces a price of zero. Once a video wheel has a coin cost, it is paid in coins
    // like the others.
    if (PaidByVideo(wheelType) && _coinCost == 0) {
        engine::Ref<UIWheel> self(this);
        AdManager::Instance().ShowRewardAd(
            nullptr,
            [self] {
                if (self) self->OnAdResult(true);
            },
            nullptr,
            [self] {
                if (self) self->OnAdResult(false);
            },
            "dailyAdWheel");
        // Nothing is paid or started yet; a finished video continues through OnAdResult.
        return;
    }
    PayAndSpin();
}

void UIWheel::OnAdResult(bool success) {
    // The reported step is 2 for a finished AdWheel video, 1 for a finished DailyAdWheel video and
    // 0 for a failed one.
    int step = 0;
    if (success && wheelType == WheelTools::WheelType::AdWheel) {
        DataManager::Inst()->ChangedDataInLevel()->AddWatchAdCount();
        step = 2;
    } else if (success) {
        step = 1;
    }
    // Reported before PayAndSpin, so the coins and wheel counts are those from before this spin.
    TableBI::Ad_Reward(step, success ? 1 : 0, 0, User()->Coins(), WheelTools::getAdWheelCount(),
                       WheelTools::getDailyAdWheelCount());
    // A video that ends after the wheel closed or began turning pays for nothing.
    if (success && !clickSpin && !closing_) PayAndSpin();
}

void UIWheel::PayAndSpin() {
    // The balance is checked before anything changes: too few coins open the shop and leave the
    // spin count and the wheel untouched.
    if (User()->Coins() < _coinCost) {
        goodsui::OpenShopPopup();
        return;
    }
    StartRoutine(StopSpin());
    // May fall below zero on paid spins, which does no harm to the price test, as it asks for more
    // than 0.
    freeCount -= 1;
    User()->AddCoin(-_coinCost);
    CountSpin();
}

void UIWheel::CountSpin() {
    // There is no default case, so a compiler that checks enum switches can point out a wheel type
    // added later.
    switch (wheelType) {
        case WheelTools::WheelType::FreeWheel:
            WheelTools::UpdateFreeWheelStarTime();
            break;
        case WheelTools::WheelType::AdWheel:
            WheelTools::useAdWheel(1);
            break;
        case WheelTools::WheelType::DailyWheel:
            WheelTools::useDailyWheel(1);
            break;
        case WheelTools::WheelType::DailyAdWheel:
            WheelTools::useDailyAdWheel(1);
            break;
        case WheelTools::WheelType::CommonWheel:
            break;
    }
}

// The first phase lasts a fixed time and the second covers a fixed distance, computed only when
// the first ends, because the angle reached by then depends on the frames.
engine::Routine UIWheel::StopSpin() {
    spining = true;
    stoping = false;
    stop = false;
    clickSpin = true;
    co_yield engine::WaitSeconds{SpinSeconds};
    spining = false;
    stoping = true;
    const float s = std::fmod(sumDistance, 360.0f);
    // Turning is clockwise, so distances are negative. The sum cancels the partial turn s and ends
    // at the target's angle, where its cell is on top. With eight cells, s = -100 and target 2
    // give -360 + 100 + 90 = -170 plus the extra turns: the disc ends at -270, the same as +90,
    // which undoes cell 2's own -90. StopTurn must be whole to keep that angle, and at least 1 so
    // that the distance is negative for every target.
    stopDistance = -360.0f - s - 360.0f * StopTurn + static_cast<float>(target * 360 / GridCount);
    // Constant braking from speed v to rest over distance d takes v * v / (2 * d). At speed -400
    // with -800 to go this gives 100, positive because it works against the negative speed.
    stopAcce = curSpeed * curSpeed / (-2.0f * stopDistance);
}

void UIWheel::OnUpdate() {
    if (stop) return;
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    float step = 0;
    if (spining) {
        // Speed is kept between -MaxSpeed and 0, so Acceleration has to be negative for the wheel
        // to move at all.
        curSpeed = std::clamp(curSpeed + dt * Acceleration, -MaxSpeed, 0.0f);
        step = curSpeed * dt;
    } else if (stoping) {
        // The speed never drops below MinStopSpeed, so rounding over the frames cannot leave the
        // disc standing short of its target.
        curSpeed = std::clamp(curSpeed + stopAcce * dt, -MaxSpeed, -MinStopSpeed);
        step = curSpeed * dt;
        const float rest = stopDistance - step;
        // Both values are negative, so a positive rest is an overshoot. With -3 left and a step of
        // -5, rest is 2 and the step is cut to -3, landing exactly on the target.
        if (rest > 0) {
            step += rest;
            stopDistance = 0;
        } else {
            stopDistance = rest;
        }
    } else {
        return;
    }
    sumDistance += step;
    // The disc shows the distance turned, so it ends exactly where the count says.
    if (TurnRect) TurnRect->SetLocalEulerAngles({0, 0, sumDistance});
    if (stoping && stopDistance >= 0) OnStopped();
}

void UIWheel::OnStopped() {
    // Halts OnUpdate first, so the end of a spin is handled once.
    stop = true;
    if (UIManager* ui = UIManager::Inst()) {
        engine::Ref<UIWheel> self(this);
        // The cast gives null when the panel did not open or is of another type, and then no
        // collect callback is set.
        auto* gain =
            dynamic_cast<UIGainGoodsPanel*>(ui->ShowUI(UIGainGoodsPanel::kPath, false, {result, kPath}));
        if (gain)
            gain->setCollectCallback([self](const Dic_int_int& goods) {
                if (self) self->OnCollect(goods);
            });
        else
            LogUtil::LogError("UIWheel: no goods panel for the prize");
    }
    // Comes after the panel has been given result, and releases clickSpin so the wheel can be
    // pressed or closed again.
    Reset();
}

void UIWheel::OnCollect(const Dic_int_int& goods) {
    // Daily wheels close after any prize. FreeWheel and AdWheel close only when the prize holds
    // the extra moves, and CommonWheel is never closed from here.
    const bool daily =
        wheelType == WheelTools::WheelType::DailyWheel || wheelType == WheelTools::WheelType::DailyAdWheel;
    const bool fail =
        wheelType == WheelTools::WheelType::FreeWheel || wheelType == WheelTools::WheelType::AdWheel;
    const bool moves = Table::Inited && goods.count(Table::GoodsId.Add5Moves()) > 0;
    if (!(daily || (fail && moves))) return;  // the wheel stays for another spin
    // The callback gets the goods before the close begins. closing_ is set before Close so that a
    // late video result cannot start another spin.
    if (wheelCallback) wheelCallback(goods);
    closing_ = true;
    Close(false);
}

void UIWheel::OnCloseClick() {
    // A turning wheel cannot be closed, so a spin already paid for reaches its prize. Escape goes
    // through the same test.
    if (clickSpin) return;
    closing_ = true;
    Close(false);
}

void UIWheel::OnEscape() {
    OnCloseClick();
}

float UIWheel::DiscAngle() const {
    return TurnRect ? TurnRect->LocalEulerAngles().z : sumDistance;
}

void UIWheel::RecycleCells() {
    for (auto& item : items)
        if (item) Framework::Asset::Res::Recycle(item.Get());
    items.clear();
}

void UIWheel::OnClose() {
    RecycleCells();
    // Ends a StopSpin still waiting for its time; it would otherwise wake up and set the stopping
    // state on a closed wheel. closing_ is left alone, as SetData clears it at the next opening.
    StopAllRoutines();
    stop = true;
    spining = stoping = clickSpin = false;
}

void RegisterWheelComponents() {
    RegisterPanel<UIWheel>("UIWheel", engine::field("TurnRect", &UIWheel::TurnRect));
    RegisterWheelCellPanels();
}
