#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

// A tall vertical strip that springs back inside its canvas's height (less two offsets).
class CustomScrollView final : public engine::Component {
public:
    static constexpr float Offset = 50;
    static constexpr float kSpringSeconds = 0.3f;

    void SetOffset(float top, float bottom) {
        m_TopOffset = top;
        m_BottomOffset = bottom;
    }
    float GetContainerHeight() const;
    // Back down to half the container when it sank too low.
    void OnResume();
    // As OnResume, then back up when it rose too high.
    void OnReleased();

    engine::ui::Canvas* FoundCanvas() const { return m_Canvas.Get(); }

protected:
    void OnBegin() override;

private:
    engine::Routine FindCanvas();
    void MoveTo(float y);

    engine::Ref<engine::ui::Rect> m_RectTransform;
    engine::Ref<engine::ui::Canvas> m_Canvas;
    engine::Ref<engine::ui::Rect> m_CanvasRect;
    float m_TopOffset = 0;
    float m_BottomOffset = 0;
    engine::Tween move_;
};
