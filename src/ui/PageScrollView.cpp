/*
 * Turns a scroll view into a pager. m_currentPage is the page, m_end the content position that
 * shows it, and OnLateUpdate eases the content towards m_end while _enableUpdate is set. Init has
 * to run before a page can turn, because GotoPage refuses indices above m_totalPage, which starts
 * at -1. The drag handlers pass movement to the base view; a release either turns a page through
 * GotoPage or lets the glide return to the current one. GotoPage also announces the turn and
 * updates the PageIndicator, whose dots are reused between builds.
 */
#include "ui/PageScrollView.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "assets/Res.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollBar.h"

using engine::Vec2;
using engine::ui::PointerData;

namespace {

float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// A picture's size in world units: through the images' loader when one is installed, else from the
// resource cache; nothing when neither has it.
std::optional<Vec2> PictureSize(const std::string& path) {
    const engine::Sprite* sprite = nullptr;
    // Held for the whole function, because sprite may point into it until the sizes are read.
    auto loaded = engine::ui::Image::LoadSprite(path);
    if (loaded)
        sprite = loaded.get();
    else if (!path.empty() && Framework::Asset::Res::Inited())
        sprite = Framework::Asset::Res::LoadResource<engine::Sprite>(path, true);
    if (!sprite) return std::nullopt;
    // 64 pixels at 100 pixels per unit give 0.64.
    return Vec2{static_cast<float>(sprite->Width()) / sprite->PixelsPerUnit(),
                static_cast<float>(sprite->Height()) / sprite->PixelsPerUnit()};
}

}  // namespace

bool PageScrollView::TakesHits() const {
    // A view without a graphic of its own is reached through its pages' graphics.
    auto* graphic = GetComponent<engine::ui::Graphic>();
    return !graphic || (graphic->Enabled() && graphic->HitTarget());
}

Vec2 PageScrollView::PagePosition(int index) const {
    engine::ui::Rect* content = Content();
    if (!content || index < 0) return {};
    // The index is checked for negatives first, since the cast would turn -1 into a huge position.
    engine::Node* page = content->GetNode()->Child(static_cast<size_t>(index));
    auto* rect = page ? page->GetComponent<engine::ui::Rect>() : nullptr;
    return rect ? rect->AnchoredPosition() : Vec2{};
}

void PageScrollView::PlaceAtEnd() {
    engine::ui::Rect* content = Content();
    if (!content) return;
    Vec2 pos = content->AnchoredPosition();
    // Only the scroll axis moves; the other coordinate stays where layout put it.
    At(pos, Axis()) = At(std::as_const(m_end), Axis());
    SetContentPosition(pos);
}

PageScrollView* PageScrollView::Init() {
    engine::ui::Rect* content = Content();
    if (!content) return this;
    content->SetPivot(Horizontal() ? Vec2{0, 0.5f} : Vec2{0.5f, 1});
    // The last page's index, not a count: three children give 2, an empty content gives -1.
    m_totalPage = static_cast<int>(content->GetNode()->ChildCount()) - 1;
    // A later pass (after a layout change) keeps the page the view is on.
    m_currentPage = std::clamp(m_currentPage, 0, std::max(m_totalPage, 0));
    // The content moves opposite to the page: a page at x = 720 is shown with the content at -720.
    if (m_totalPage >= 0) m_end = PagePosition(m_currentPage) * -1.0f;
    // A layout pass during a drag or glide must not snap the content; a running glide simply heads
    // for the new m_end.
    if (!m_drag && !_enableUpdate) PlaceAtEnd();
    if (PageIndicator* indicator = pageIndicator.Get()) {
        indicator->SetPageScrollView(this);
        // Build comes before ShowPage, which can only repaint dots that exist.
        indicator->Build(m_totalPage + 1);
        indicator->ShowPage(m_currentPage);
    }
    return this;
}

void PageScrollView::OnLayout(engine::ui::LayoutPhase phase) {
    if (phase != engine::ui::LayoutPhase::PostLayout) return;
    ScrollView::OnLayout(phase);
    if (autoInit) Init();
}

void PageScrollView::GotoPage(int pageIndex, bool anim) {
    // Cleared before the range check, so even a refused call takes the view out of a drag.
    m_drag = false;
    if (pageIndex == m_currentPage || pageIndex < 0 || pageIndex > m_totalPage) return;
    m_currentPage = pageIndex;
    m_end = PagePosition(pageIndex) * -1.0f;
    _enableUpdate = true;
    // Listeners run with the page and target already updated, but before the content has moved.
    onPageChange.Invoke(pageIndex);
    if (PageIndicator* indicator = pageIndicator.Get()) indicator->ShowPage(pageIndex);
    if (!anim) {
        // A jump cancels the glide, so onScrollOver does not fire for it.
        _enableUpdate = false;
        PlaceAtEnd();
    }
}

void PageScrollView::NextPage() {
    if (HasNextPage()) GotoPage(m_currentPage + 1, true);
}

void PageScrollView::PrevPage() {
    if (HasPrevPage()) GotoPage(m_currentPage - 1, true);
}

void PageScrollView::ShowPage(int /*index*/) {}

void PageScrollView::OnScroll(PointerData& /*data*/) {}

void PageScrollView::OnBeginDrag(PointerData& data) {
    if (!TakesHits() || !data.IsPrimary()) return;
    m_drag = true;
    // Has no effect while m_drag holds OnLateUpdate back; after the release it makes the content
    // glide even if no page was turned.
    _enableUpdate = true;
    m_isIn = true;
    m_dragTime = static_cast<float>(engine::Engine::Current().RealTime());
    ScrollView::OnBeginDrag(data);
}

void PageScrollView::OnDrag(PointerData& data) {
    if (!dragEnableOutSide && !m_isIn) return;
    // A copy is kept so that losing focus can end the drag without a pointer event.
    m_dragEventData = data;
    if (TakesHits()) ScrollView::OnDrag(data);
}

void PageScrollView::OnEndDrag(PointerData& data) {
    // m_drag is already false when GotoPage interrupted the drag or OnPointerUp ended it, so a
    // second end cannot turn another page.
    if (!TakesHits() || !data.IsPrimary() || !m_drag) {
        // A drag cut short by a page turn still ends in the base view.
        if (data.IsPrimary() && IsDragging()) ScrollView::OnEndDrag(data);
        return;
    }
    m_drag = false;
    m_dragEventData.reset();
    ScrollView::OnEndDrag(data);
    const int axis = Axis();
    // Measured from the press, not from the point where the drag was recognised.
    Vec2 moved = data.position - data.pressPosition;
    float elapsed = static_cast<float>(engine::Engine::Current().RealTime()) - m_dragTime;
    const float alongAxis = At(std::as_const(moved), axis);
    if (std::abs(alongAxis) > kFlickPixels && elapsed < kFlickSeconds) {
        // The cosine of the angle to the axis; 0.5 allows 60 degrees. A move of (-80, 60) has
        // length 100 and gives -0.8, a forward flick on a horizontal view. The distance test above
        // rules out a zero length.
        float along = alongAxis / moved.Length();
        // Right turns back a page, left on; up turns on, down back.
        bool forward = axis == 0 ? along <= -0.5f : along >= 0.5f;
        bool back = axis == 0 ? along >= 0.5f : along <= -0.5f;
        if (forward && HasNextPage())
            NextPage();
        else if (back && HasPrevPage())
            PrevPage();
    }
    // Otherwise the view glides back to the page it is on.
    if (engine::ui::ScrollBar* bar = HorizontalBar())
        bar->SetValueSilently(m_totalPage > 0 ? static_cast<float>(m_currentPage) / static_cast<float>(m_totalPage)
                                              : 0.0f);
}

void PageScrollView::OnPointerUp(PointerData& data) {
    OnEndDrag(data);
}

void PageScrollView::OnPointerExit(PointerData& /*data*/) {
    m_isIn = false;
}

void PageScrollView::OnApplicationFocus(bool focused) {
    if (focused) return;
    m_isIn = false;
    if (m_dragEventData) {
        // OnEndDrag resets m_dragEventData, so it is given a copy rather than a reference into it.
        PointerData data = *m_dragEventData;
        OnEndDrag(data);
    }
}

void PageScrollView::OnLateUpdate() {
    engine::ui::Rect* content = Content();
    if (!m_drag && content) {
        // Stops the base view's own motion, which would otherwise compete with the glide.
        StopMovement();
        if (_enableUpdate) {
            const int axis = Axis();
            Vec2 pos = content->AnchoredPosition();
            float now = At(std::as_const(pos), axis), end = At(std::as_const(m_end), axis);
            bool arrived = std::abs(now - end) <= 1;
            // Covers a share of the remaining distance per call: from 0 to -720 with 0.2 it goes
            // to -144, then -259.2. The steps keep shrinking, so within one unit the content is
            // set exactly on the end.
            At(pos, axis) = arrived ? end : now + (end - now) * std::clamp(pageDamp, 0.0f, 1.0f);
            SetContentPosition(pos);
            if (arrived) {
                // Cleared before the event, so a listener can start another glide with GotoPage.
                _enableUpdate = false;
                onScrollOver.Invoke();
            }
        }
    }
    ScrollView::OnLateUpdate();
}

void PageIndicator::Build(int count) {
    auto size = PictureSize(defaultState);
    // Without both pictures the existing dots stay untouched.
    if (!size || !PictureSize(selectedState)) return;
    m_PageItemWidth = size->x * 100;
    m_PageItemHeight = size->y * 100;
    // A later build reuses the dots it has and drops those it no longer needs.
    std::erase_if(dots_, [](const engine::Ref<engine::Node>& dot) { return !dot || dot->IsDestroying(); });
    const size_t want = static_cast<size_t>(std::max(count, 0));
    while (dots_.size() > want) {
        engine::Node::Destroy(dots_.back().Get());
        dots_.pop_back();
    }
    // Comes after the trimming, so a count of zero still removes the old dots.
    if (count < 1) return;
    // Keeps the selection on an existing dot when the row gets shorter.
    m_prevPage = std::clamp(m_prevPage, 0, count - 1);
    const float step = m_PageItemWidth + space;
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<size_t>(i);
        // Dots are visited in order, so equality means the next one is missing and has to be made.
        if (at == dots_.size()) {
            engine::Node* made = engine::Node::Create("PageItem", GetNode());
            made->AddComponent<engine::ui::Image>();
            dots_.emplace_back(made);
        }
        engine::Node* dot = dots_[at].Get();
        auto* image = dot->GetComponent<engine::ui::Image>();
        image->SetSpritePath(i == m_prevPage ? selectedState : defaultState);
        image->SetMaterialName(material);
        auto& rect = engine::ui::Rect::Of(*dot);
        rect.SetSizeDelta({m_PageItemWidth, m_PageItemHeight});
        dot->SetLocalScale({1, 1, 1});
        // With three dots and a step of 30, the positions are -30, 0 and 30.
        rect.SetAnchoredPosition(
            {step * static_cast<float>(i) - step * static_cast<float>(count - 1) / 2, 0});
    }
}

void PageIndicator::ShowPage(int pageIndex) {
    if (pageIndex == m_prevPage) return;
    auto image = [this](int i) -> engine::ui::Image* {
        // A missing dot gives null, so the page is still remembered below and a later Build can
        // select it.
        if (i < 0 || static_cast<size_t>(i) >= dots_.size() || !dots_[static_cast<size_t>(i)]) return nullptr;
        return dots_[static_cast<size_t>(i)]->GetComponent<engine::ui::Image>();
    };
    if (auto* old = image(m_prevPage)) old->SetSpritePath(defaultState);
    if (auto* now = image(pageIndex)) now->SetSpritePath(selectedState);
    m_prevPage = pageIndex;
}
