#pragma once

#include "engine/Component.h"

namespace engine::ui {

enum class FitMode { Unconstrained = 0, Preferred = 1 };

// Sizes its rect to what its content wants (a label's text, a layout group's children).
class ContentSizeFitter final : public Component {
public:
    FitMode Horizontal() const { return horizontal_; }
    void SetHorizontal(FitMode mode);
    FitMode Vertical() const { return vertical_; }
    void SetVertical(FitMode mode);

    void Fit();

protected:
    void OnEnable() override;

private:
    friend void RegisterUiComponents();
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace engine::ui
