#pragma once

#include "engine/Component.h"

// Gives a toggle its switch sounds; templates bind a button's click to PlayClickEffect with a row id.
class ButtonClickAudio final : public engine::Component {
public:
    static constexpr int kToggleOnSound = 100106;
    static constexpr int kToggleOffSound = 100107;

    // Plays the clip of the sounds-table row id (no loop, no delay).
    void PlayClickEffect(int id);
    void PlayToggleEffect(bool on);

protected:
    void OnBegin() override;
    void OnDestroy() override;
};
