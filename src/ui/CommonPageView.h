#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"

// Drives a horizontal scroll view by its normalized position so that it settles on whole pages; sits
// on the view's node to hear its drags.
class CommonPageView final : public engine::Component,
                             public engine::ui::BeginDragHandler,
                             public engine::ui::EndDragHandler {
public:
    engine::Ref<engine::ui::ScrollView> m_ScrollRect;
    float m_fFrontalResistance = 100;
    float m_fSmoothing = 4;
    std::function<void(int)> OnPageChanged;

    // Counts the content's active children and spaces their positions evenly over 0..1.
    void InitPage();
    void TurnToPage(int index, bool immediately);
    void NextPage();
    void PrePage();
    void ScrollToFirstPage();
    void ScrollToStartPos();
    // One step of the glide towards the current page.
    void SetPage();

    int PageIndex() const { return m_nPageIndex; }
    int PageCount() const { return m_nPageCount; }
    float TargetPosition() const { return m_fTargetHorizontalPosition; }
    const std::vector<float>& PageList() const { return m_PageList; }

    void OnBeginDrag(engine::ui::PointerData& data) override;
    void OnEndDrag(engine::ui::PointerData& data) override;

protected:
    void OnUpdate() override;

private:
    engine::Ref<engine::ui::Rect> m_Content;
    int m_nPageCount = 0;
    float m_fPagePercent = 0;
    std::vector<float> m_PageList;
    float m_fTargetHorizontalPosition = 0;
    bool m_bIsDraging = false;
    int m_nPageIndex = 0;
};
