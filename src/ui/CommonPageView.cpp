/*
 * Turns a free horizontal scroll into one that rests on evenly spaced stops. InitPage builds the
 * list of stops and has to run before pages can be turned. TurnToPage, which paging calls and the
 * end of a drag lead to, records the index and the target, and OnUpdate then glides towards that
 * target frame by frame. A drag suspends the glide, so the finger and the glide do not fight over
 * the position.
 */
#include "ui/CommonPageView.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"

void CommonPageView::InitPage() {
    m_PageList.clear();
    m_nPageCount = 0;
    m_Content = m_ScrollRect ? m_ScrollRect->Content() : nullptr;
    if (!m_Content) return;
    for (engine::Node* child : m_Content->GetNode()->Children())
        if (child->ActiveInHierarchy()) ++m_nPageCount;
    // One page sits at 0.
    m_fPagePercent = m_nPageCount > 1 ? 1.0f / static_cast<float>(m_nPageCount - 1) : 0.0f;
    // Five active children give a step of 1/4, so the stops are 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i < m_nPageCount; ++i) m_PageList.push_back(m_fPagePercent * static_cast<float>(i));
}

void CommonPageView::OnUpdate() {
    if (!m_bIsDraging) SetPage();
}

void CommonPageView::SetPage() {
    if (!m_ScrollRect) return;
    // The share of the remaining way covered in this frame: 0.02 s at smoothing 4 gives 0.08. The
    // upper bound of 1 keeps a long frame from overshooting the target.
    float k = std::clamp(static_cast<float>(engine::Engine::Current().DeltaTime()) * m_fSmoothing, 0.0f, 1.0f);
    float now = m_ScrollRect->HorizontalNormalizedPosition();
    m_ScrollRect->SetHorizontalNormalizedPosition(now + (m_fTargetHorizontalPosition - now) * k);
}

void CommonPageView::TurnToPage(int index, bool immediately) {
    if (index < 0 || index >= static_cast<int>(m_PageList.size())) {
        engine::Log::Error("Page not exist!!!");
        return;
    }
    auto at = [this](int i) { return m_PageList[static_cast<size_t>(i)]; };
    if (immediately) {
        if (m_ScrollRect) m_ScrollRect->SetHorizontalNormalizedPosition(at(index));
    } else if (std::abs(index - m_nPageIndex) > 1 && m_ScrollRect) {
        // Jumps to the neighbour of the target so that the glide covers one page.
        m_ScrollRect->SetHorizontalNormalizedPosition(at(index > m_nPageIndex ? index - 1 : index + 1));
    }
    m_nPageIndex = index;
    m_fTargetHorizontalPosition = at(index);
    // Called after the index and target are stored, so a listener that reads them sees the new
    // page.
    if (OnPageChanged) OnPageChanged(index);
    SetPage();
}

// The index moves before the call, so TurnToPage sees a distance of 0 and glides without a jump.
// On the last page the call still reports that page again.
void CommonPageView::NextPage() {
    if (m_nPageIndex < m_nPageCount - 1) ++m_nPageIndex;
    TurnToPage(m_nPageIndex, false);
}

void CommonPageView::PrePage() {
    if (m_nPageIndex > 0) --m_nPageIndex;
    TurnToPage(m_nPageIndex, false);
}

// Clearing the index first makes the distance 0, so the view glides over all pages between instead
// of jumping next to the first.
void CommonPageView::ScrollToFirstPage() {
    m_nPageIndex = 0;
    TurnToPage(0, false);
}

// Unlike ScrollToFirstPage this moves at once, does not call OnPageChanged and works with an empty
// page list.
void CommonPageView::ScrollToStartPos() {
    m_nPageIndex = 0;
    m_fTargetHorizontalPosition = 0;
    if (m_ScrollRect) m_ScrollRect->SetHorizontalNormalizedPosition(0);
}

void CommonPageView::OnBeginDrag(engine::ui::PointerData& /*data*/) {
    m_bIsDraging = true;
}

void CommonPageView::OnEndDrag(engine::ui::PointerData& data) {
    m_bIsDraging = false;
    if (m_PageList.empty() || !m_ScrollRect) return;
    // A fast last movement carries the aim at most one page further.
    float carry = m_fFrontalResistance > 0
                      ? std::clamp(-data.delta.x / m_fFrontalResistance, -m_fPagePercent, m_fPagePercent)
                      : 0.0f;
    // With five pages and resistance 100, a last movement of -50 gives 0.5, cut to 0.25; released
    // at 0.3 the aim is 0.55 and page 2 wins. On a tie the lower page stays.
    float aim = m_ScrollRect->HorizontalNormalizedPosition() + carry;
    int best = 0;
    for (int i = 1; i < static_cast<int>(m_PageList.size()); ++i)
        if (std::abs(m_PageList[static_cast<size_t>(i)] - aim) < std::abs(m_PageList[static_cast<size_t>(best)] - aim))
            best = i;
    TurnToPage(best, false);
}
