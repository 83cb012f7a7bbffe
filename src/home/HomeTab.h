#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Object.h"

// The home screen's bottom tab bar; tab 0 is the shop page.
class HomeTab final : public engine::Component {
public:
    // One node per tab; a tab's child "Text" is its label.
    std::vector<engine::Ref<engine::Node>> tabs;
    int selected = -1;
    // Turns the home screen to the page of the tab.
    std::function<void(int)> onTabSelected;

    // Raises the tab and shows its label, lowers the others with hidden labels, then turns the page.
    void SelectTab(int index);
};
