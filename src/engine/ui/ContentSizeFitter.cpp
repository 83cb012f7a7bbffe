/*
 * Sizes a rect to its node's preferred size on the axes set to Preferred. Enabling or changing a
 * mode only marks the rect for a layout rebuild; Fit does the sizing.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/Node.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

void ContentSizeFitter::SetHorizontal(FitMode mode) {
    horizontal_ = mode;
    // While inactive only the mode is stored; OnEnable marks the rect later.
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkForRebuild(Rect::Of(*GetNode()));
}

void ContentSizeFitter::SetVertical(FitMode mode) {
    vertical_ = mode;
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkForRebuild(Rect::Of(*GetNode()));
}

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::MarkForRebuild(Rect::Of(*GetNode()));
}

void ContentSizeFitter::Fit() {
    Rect& rect = Rect::Of(*GetNode());
    // Measured once, before either axis is written.
    Vec2 want = PreferredSizeOf(*GetNode());
    if (horizontal_ == FitMode::Preferred) rect.SetSize(Axis::Horizontal, want.x);
    if (vertical_ == FitMode::Preferred) rect.SetSize(Axis::Vertical, want.y);
}

}  // namespace engine::ui
