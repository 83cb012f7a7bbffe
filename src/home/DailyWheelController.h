#pragma once

#include "core/TableCells.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

class UIWheel;

// The daily lucky wheel on the home page: shown from dailyWheel_unlockLevel; a tap opens the free
// daily spin, else a video-paid spin while today's are left, else says to come back tomorrow. Its
// introduction is queued once.
class DailyWheelController final : public engine::Component {
public:
    static constexpr int kWheelId = 1;

    engine::Ref<engine::ui::Label> TipText;
    engine::Ref<engine::ui::Label> ReachText;
    engine::Ref<engine::ui::Label> TitleText;
    engine::Ref<engine::ui::Button> button;

    void Init();
    void Refresh();
    void OnClick();
    void OnWheelCallback(const Dic_int_int&) {}
    void OnClose() {}
    // Removes the click listener.
    void Clear();

protected:
    void OnDestroy() override { Clear(); }

private:
    void QueueIntroduction();
};
