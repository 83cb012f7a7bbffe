#include "home/HomeTab.h"

void HomeTab::SelectTab(int index) {
    selected = index;
    for (size_t i = 0; i < tabs.size(); ++i) {
        engine::Node* tab = tabs[i].Get();
        if (!tab) continue;
        const bool on = static_cast<int>(i) == index;
        engine::Vec3 p = tab->LocalPosition();
        tab->SetLocalPosition({p.x, on ? 45.f : 25.f, p.z});
        if (auto* label = tab->FindChild("Text")) label->SetActive(on);
    }
    if (onTabSelected) onTabSelected(index);
}
