#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Object.h"
#include "ui/BaseUI.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

// A wheel with a fixed outcome, which no feature opens: cells laid round the disc, one 9 s spin easing
// out onto a fixed cell, and a tick each time a cell border passes the pointer. The six- and eight-cell
// panels below differ only in their layout, their stop and their tick.
class UIWheelCellBase : public BaseUI {
public:
    static constexpr float kRadius = 180.0f;
    static constexpr float kSpinSeconds = 9.0f;
    static constexpr int kTurns = 5;  // whole clockwise turns before the stop

    engine::Ref<engine::Node> TurnRect;
    engine::Ref<engine::ui::Button> SpinBtn;
    std::vector<engine::Ref<engine::Node>> cells;

    void OnAwake() override;
    void OnClose() override;
    // Starts the spin; ignored while one runs.
    void Spin();
    bool spinning() const { return spinning_; }
    int ticks() const { return ticks_; }

    // Clockwise degrees from the top of cell i.
    float CellAngle(int i) const { return offset_ + step_ * static_cast<float>(i); }
    // The disc's rotation when the spin ends, in (-360 * (kTurns + 1), 0].
    float StopAngle() const;

protected:
    UIWheelCellBase(int count, float step, float offset, int stopCell, float stopExtra)
        : count_(count), step_(step), offset_(offset), stopCell_(stopCell), stopExtra_(stopExtra) {}
    virtual void Tick() = 0;
    void OnUpdate() override;

private:
    int BorderIndex(float rotation) const;

    int count_;
    float step_, offset_;
    int stopCell_;
    float stopExtra_;
    bool spinning_ = false;
    float elapsed_ = 0;
    int border_ = 0;
    int ticks_ = 0;
};

// Six cells 60 degrees apart; stops on cell 5; ticks with its own clip.
class UIWheelCell6 final : public UIWheelCellBase {
public:
    static inline const std::string kPath = "Prefab/UI/UIWheelCell6";
    static inline const std::string kTickClip = "Audio/Sound/turntable01";
    UIWheelCell6() : UIWheelCellBase(6, 60, 0, 5, 0) {}

protected:
    void Tick() override;
};

// Eight cells 45 degrees apart from 22.5 degrees; stops 17 degrees past cell 3; ticks with the sound
// table's turntable sound, at most every 0.15 s.
class UIWheelCell8 final : public UIWheelCellBase {
public:
    static inline const std::string kPath = "Prefab/UI/UIWheelCell8";
    static constexpr float kTickGap = 0.15f;
    UIWheelCell8() : UIWheelCellBase(8, 45, 22.5f, 3, 17) {}

protected:
    void Tick() override;

private:
    std::optional<double> lastTick_;
};

void RegisterWheelCellPanels();
