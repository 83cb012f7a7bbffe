/*
 * Keeps a strip's local y between two limits taken from the canvas height. OnBegin starts the
 * search for the canvas, and the release methods compare y with the limits and start a short
 * tween.
 */
#include "ui/CustomScrollView.h"

#include "engine/Node.h"
#include "engine/NodeTweens.h"

void CustomScrollView::OnBegin() {
    m_RectTransform = &engine::ui::Rect::Of(*GetNode());
    StartRoutine(FindCanvas());
}

engine::Routine CustomScrollView::FindCanvas() {
    co_yield engine::WaitEndOfFrame{};
    // Takes the nearest canvas above the node. Until it is found, the container height counts the
    // canvas as 0.
    for (engine::Node* n = GetNode()->Parent(); n; n = n->Parent()) {
        if (auto* canvas = n->GetComponent<engine::ui::Canvas>()) {
            m_Canvas = canvas;
            m_CanvasRect = &engine::ui::Rect::Of(*n);
            break;
        }
    }
}

float CustomScrollView::GetContainerHeight() const {
    float height = m_CanvasRect ? m_CanvasRect->Height() : 0;
    return height - m_TopOffset - m_BottomOffset;
}

void CustomScrollView::MoveTo(float y) {
    // Ends the earlier spring so that two tweens do not drive the same y.
    move_.Kill();
    move_ = engine::TweenLocalMoveY(*GetNode(), y, kSpringSeconds);
}

void CustomScrollView::OnResume() {
    float half = GetContainerHeight() / 2;
    if (GetNode()->LocalPosition().y < half - Offset) MoveTo(half);
}

void CustomScrollView::OnReleased() {
    float half = GetContainerHeight() / 2;
    float y = GetNode()->LocalPosition().y;
    OnResume();
    float own = m_RectTransform ? m_RectTransform->Height() : engine::ui::Rect::Of(*GetNode()).Height();
    // A strip of 2000 in a container of 1000 may rest between 450 and 1550; above that it springs
    // to 1500. If both limits are broken, this later move replaces the one from OnResume.
    if (y > own - half + Offset) MoveTo(own - half);
}
