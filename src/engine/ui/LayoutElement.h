#pragma once

#include "engine/Component.h"

namespace engine::ui {

// Tells layouts how to treat its node: leave it out, or take these sizes (negative for none).
class LayoutElement final : public Component {
public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool on) { ignoreLayout_ = on; }
    float PreferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float w) { preferredWidth_ = w; }
    float PreferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float h) { preferredHeight_ = h; }

private:
    friend void RegisterUiComponents();
    bool ignoreLayout_ = false;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
};

}  // namespace engine::ui
