/*
 * Keeps weakly held member toggles and turns the others off when one reports itself on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

void ToggleGroup::Add(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end())
        toggles_.push_back(toggle);
}

void ToggleGroup::Remove(Toggle* toggle) {
    // Entries whose toggle is gone are swept out along the way.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t == toggle; });
}

void ToggleGroup::NotifyOn(Toggle* toggle) {
    // Toggles() returns a copy, so a listener that enables or disables a toggle can change
    // toggles_ without upsetting this loop.
    for (Toggle* t : Toggles())
        if (t != toggle) t->SetOn(false);
}

bool ToggleGroup::AnyOn() const {
    return !OnToggles().empty();
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (t) out.push_back(t.Get());
    return out;
}

std::vector<Toggle*> ToggleGroup::OnToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->IsOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllOff() {
    for (Toggle* t : Toggles()) t->SetOn(false);
}

}  // namespace engine::ui
