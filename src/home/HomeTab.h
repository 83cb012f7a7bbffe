#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

// The home screen's bottom tab bar: tab 0 is the shop page, 1 the home page, 2 the goods page.
class HomeTab final : public engine::Component {
public:
    static constexpr int TabCount = 3;
    static constexpr float kRaisedY = 45;
    static constexpr float kLoweredY = 25;

    std::vector<engine::Ref<engine::ui::Button>> btns;
    std::vector<engine::Ref<engine::ui::Label>> texts;
    // Turns the home screen to the page of the tab.
    std::function<void(int)> SelectCallback;
    int SelectIndex = 2;

    // Raises the chosen tab and shows its label, lowers the others with hidden labels, then turns
    // the page.
    void SelectTab(int index);

protected:
    void OnBegin() override;

private:
    // A frame after the bar starts: binds the buttons and labels, then selects the home tab.
    engine::Routine StartUp();
};
