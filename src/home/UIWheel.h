#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/TableCells.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "home/WheelTools.h"
#include "ui/BaseUI.h"
#include "ui/UIModuleEnum.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

// The lucky wheel: a disc of up to eight prize cells. A spin (free, paid with coins or with a rewarded
// video) accelerates for a second, then decelerates onto the cell drawn beforehand by weight; the prize
// goes to the goods-gained panel. Arguments [cells (WheelTools::Cells, or a wheel id), WheelTools::WheelType
// (or its number), free spins].
// The opener sets wheelCallback, run with the goods when the wheel closes after its prize.
class UIWheel final : public BaseUI {
public:
    static inline const std::string kPath = UIModuleEnum::UIWheel;

    static constexpr float raduis = 180.0f;
    static inline const std::string awardItemPath = "Prefab/UIComponent/wheelAwardItem";
    static constexpr int GridCount = 8;
    static constexpr float MaxSpeed = 720.0f;
    static constexpr float Acceleration = -2000.0f;
    static constexpr float StopTurn = 2.0f;
    static constexpr float MinStopSpeed = 5.0f;
    static constexpr float SpinSeconds = 1.0f;

    float sumDistance = 0;
    float curSpeed = 0;
    float stopAcce = 0;
    float stopDistance = 0;
    bool spining = false;
    bool stoping = false;
    bool stop = true;
    bool clickSpin = false;
    int target = 0;
    int _coinCost = 0;
    WheelTools::Cells wheelRewards;
    WheelTools::WheelType wheelType = WheelTools::WheelType::CommonWheel;
    int freeCount = 0;
    std::vector<engine::Ref<engine::Node>> items;
    std::function<void(const Dic_int_int&)> wheelCallback;
    Dic_int_int result;

    engine::Ref<engine::ui::Button> StopBtn;
    engine::Ref<engine::ui::Button> CloseBtn;
    engine::Ref<engine::ui::Label> titleText;
    engine::Ref<engine::ui::Image> coinImage;
    engine::Ref<engine::ui::Image> adsImage;
    engine::Ref<engine::Node> TurnRect;

    void SetData(const UIArgs& args) override;
    void OnAwake() override;
    void OnStart() override;
    void OnClose() override;
    // The back key closes the idle wheel; while it turns the key is swallowed.
    void OnEscape() override;

    // The spin button.
    void OnSpinClick();
    // The close button: ignored while a spin is under way (the spin is already paid and counted).
    void OnCloseClick();
    // Called by the goods panel once the prize is credited.
    void OnCollect(const Dic_int_int& goods);
    // The disc's angle in degrees, counter-clockwise (cell i sits at -45 x i).
    float DiscAngle() const;

protected:
    void OnUpdate() override;

private:
    void Reset();
    void PayAndSpin();
    void CountSpin();
    void OnAdResult(bool success);
    void BuildCells();
    void RecycleCells();
    void OnStopped();
    engine::Routine StopSpin();
    bool closing_ = false;
};

void RegisterWheelComponents();
