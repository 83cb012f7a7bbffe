/*
 * Moves a content rect behind a viewport by drag, wheel, scroll bars or normalized position.
 * ContentBounds and ViewBounds give both boxes in the space of the content's parent, and OverEdge
 * turns them into the correction that drag, wheel and late update use. OnDrag places the content
 * directly; OnLateUpdate measures its speed meanwhile, lets it coast or spring back afterwards,
 * and reports changes. The bars are listened to while the view is enabled and are updated
 * silently, so showing a position does not set it again.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Delegate.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/ScrollBar.h"

namespace engine::ui {
namespace {

float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far an elastic view gives when pulled over its edge.
float Rubber(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // The give grows ever more slowly and stays below viewSize: 100 over the edge of a view of 200
    // gives (1 - 1 / 1.275) * 200, about 43.
    float give = (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize;
    return over < 0 ? -give : give;
}

}  // namespace

void ScrollView::OnCreate() {
    Rect::Of(*GetNode());
}

void ScrollView::OnEnable() {
    WireBars(true);
    LayoutRebuilder::MarkForRebuild(Rect::Of(*GetNode()));
    if (content_) {
        // The late update compares with these, so a move made while the view was disabled does not
        // count as a new one.
        prevPosition_ = content_->AnchoredPosition();
        prevContent_ = ContentBounds();
        prevView_ = ViewBounds();
    }
}

void ScrollView::OnDisable() {
    WireBars(false);
    dragging_ = false;
    velocity_ = {};
}

void ScrollView::SetContent(Rect* content) {
    content_ = content;
    // The step from the old content's place to the new one's must not pass for movement or drag
    // speed.
    if (content_) prevPosition_ = content_->AnchoredPosition();
}

Rect* ScrollView::Viewport() const {
    return viewport_ ? viewport_.Get() : &Rect::Of(*GetNode());
}

void ScrollView::SetViewport(Rect* viewport) {
    viewport_ = viewport;
}

void ScrollView::WireBars(bool on) {
    // Keeps a listener from being added twice.
    if (on == barsWired_) return;
    barsWired_ = on;
    auto wire = [on](ScrollBar* bar, Delegate<void(float)> listener) {
        if (!bar) return;
        if (on)
            bar->Changed().AddListener(listener);
        else
            bar->Changed().RemoveListener(listener);
    };
    wire(horizontalBar_.Get(), Bind(this, &ScrollView::OnHorizontalBar));
    wire(verticalBar_.Get(), Bind(this, &ScrollView::OnVerticalBar));
}

void ScrollView::SetHorizontalBar(ScrollBar* bar) {
    bool wired = barsWired_;
    // The old bar has to lose its listener while the member still points to it. The new bar is
    // then wired if the old state was.
    WireBars(false);
    horizontalBar_ = bar;
    WireBars(wired);
    ShowBars();
}

void ScrollView::SetVerticalBar(ScrollBar* bar) {
    bool wired = barsWired_;
    WireBars(false);
    verticalBar_ = bar;
    WireBars(wired);
    ShowBars();
}

void ScrollView::OnHorizontalBar(float value) {
    SetHorizontalNormalizedPosition(value);
}
void ScrollView::OnVerticalBar(float value) {
    SetVerticalNormalizedPosition(value);
}

Box ScrollView::ContentBounds() const {
    if (!content_) return {};
    content_->Sync();
    Node* n = content_->GetNode();
    Box b = content_->LocalBox();
    Vec3 p = n->LocalPosition(), s = n->LocalScale();
    // Position and scale put the box into the parent's space. A negative scale swaps the ends,
    // which min and abs put right.
    float x0 = p.x + b.x * s.x, x1 = p.x + (b.x + b.width) * s.x;
    float y0 = p.y + b.y * s.y, y1 = p.y + (b.y + b.height) * s.y;
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

Box ScrollView::ViewBounds() const {
    // The viewport need not be the content's parent, so its corners go through world space into
    // that parent's space, and the box around them is taken.
    auto corners = Viewport()->WorldCorners();
    Node* parent = content_ ? content_->GetNode()->Parent() : nullptr;
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec3 c : corners) {
        Vec2 p = parent ? parent->InverseTransformPoint(c).xy() : c.xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 ScrollView::ParentPoint(Vec2 screen) const {
    content_->SyncAncestors();
    Node* parent = content_->GetNode()->Parent();
    return parent ? parent->InverseTransformPoint({screen.x, screen.y, 0}).xy() : screen;
}

float ScrollView::AxisPosition(int axis) const {
    Box cb = ContentBounds(), vb = ViewBounds();
    float hidden = At(cb.Size(), axis) - At(vb.Size(), axis);
    // Content that fits has nothing to scroll, and the division below needs a length above zero.
    if (hidden <= 1e-3f) return 0;
    // At 0 the lower or left edges meet, at 1 the upper or right ones. Content from -50 to 250 in
    // a view from 0 to 100 has 200 hidden and gives 50 / 200 = 0.25.
    return (At(vb.Min(), axis) - At(cb.Min(), axis)) / hidden;
}

void ScrollView::SetAxisPosition(int axis, float value) {
    if (!content_) return;
    Box cb = ContentBounds(), vb = ViewBounds();
    float hidden = At(cb.Size(), axis) - At(vb.Size(), axis);
    if (hidden <= 1e-3f) return;
    // Solves AxisPosition for the content's lower edge: with the view at 0, 200 hidden and a value
    // of 0.25 that edge belongs at -50. The value is not clamped here.
    float delta = At(vb.Min(), axis) - value * hidden - At(cb.Min(), axis);
    if (std::abs(delta) < 1e-4f) return;
    Vec2 pos = content_->AnchoredPosition();
    At(pos, axis) += delta;
    SetContentPosition(pos);
}

Vec2 ScrollView::NormalizedPosition() const {
    return {AxisPosition(0), AxisPosition(1)};
}
void ScrollView::SetNormalizedPosition(Vec2 p) {
    SetAxisPosition(0, p.x);
    SetAxisPosition(1, p.y);
}
float ScrollView::HorizontalNormalizedPosition() const {
    return AxisPosition(0);
}
void ScrollView::SetHorizontalNormalizedPosition(float x) {
    SetAxisPosition(0, x);
}
float ScrollView::VerticalNormalizedPosition() const {
    return AxisPosition(1);
}
void ScrollView::SetVerticalNormalizedPosition(float y) {
    SetAxisPosition(1, y);
}

void ScrollView::SetContentPosition(Vec2 anchored) {
    if (content_) content_->SetAnchoredPosition(anchored);
}

// Gives what has to be added to the content, once moved by delta, to close a gap at the view's
// edge. With the view from 0 to 200 and longer content whose lower edge would come to 10, the
// result is -10.
Vec2 ScrollView::OverEdge(Vec2 delta) const {
    Vec2 out{};
    if (!content_ || movement_ == ScrollMovement::Unrestricted) return out;
    Box cb = ContentBounds(), vb = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_)) continue;
        float lo = At(cb.Min(), axis) + At(delta, axis), hi = At(cb.Max(), axis) + At(delta, axis);
        float extra = At(vb.Size(), axis) - At(cb.Size(), axis);
        if (extra > 0) {
            // Content smaller than the view keeps to the view around its pivot.
            float pivot = At(content_->Pivot(), axis);
            // Widens the range to the view's length. In a view from 0 to 200, content from 80 to
            // 180 with pivot 1 becomes -20 to 180; the correction is 20, and the content rests at
            // the top, from 100 to 200.
            lo -= extra * pivot;
            hi += extra * (1 - pivot);
        }
        // The range is at least as long as the view, so there can't be a gap at both ends.
        if (lo > At(vb.Min(), axis))
            At(out, axis) = At(vb.Min(), axis) - lo;
        else if (hi < At(vb.Max(), axis))
            At(out, axis) = At(vb.Max(), axis) - hi;
    }
    return out;
}

void ScrollView::OnInitializeDrag(PointerData& data) {
    // Ends the coasting; OnBeginDrag itself leaves the speed alone.
    if (data.IsPrimary()) velocity_ = {};
}

void ScrollView::OnBeginDrag(PointerData& data) {
    if (!data.IsPrimary() || !IsActiveAndEnabled() || !content_) return;
    // From the press, so the content stays under the finger once the drag begins.
    pointerStart_ = ParentPoint(data.pressPosition);
    contentStart_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollView::OnDrag(PointerData& data) {
    if (!dragging_ || !data.IsPrimary() || !IsActiveAndEnabled() || !content_) return;
    Vec2 current = content_->AnchoredPosition();
    Vec2 pos = contentStart_ + (ParentPoint(data.position) - pointerStart_);
    if (!horizontal_) pos.x = current.x;
    if (!vertical_) pos.y = current.y;
    // OverEdge measures from where the content is now, so it gets the step from current, not from
    // the start of the drag.
    Vec2 over = OverEdge(pos - current);
    pos = pos + over;
    if (movement_ == ScrollMovement::Elastic) {
        Vec2 view = ViewBounds().Size();
        // pos stands at the edge by now, and a softened part of the overshoot is put back. over
        // points back inside, hence the minus: -100 in a view of 200 leaves the content about 43
        // past the edge.
        pos.x -= Rubber(over.x, view.x);
        pos.y -= Rubber(over.y, view.y);
    }
    SetContentPosition(pos);
}

void ScrollView::OnEndDrag(PointerData& data) {
    // velocity_ is kept for the late update to coast on.
    if (data.IsPrimary()) dragging_ = false;
}

void ScrollView::OnScroll(PointerData& data) {
    if (!IsActiveAndEnabled() || !content_) return;
    Vec2 d = data.scrollDelta;
    if (vertical_ && !horizontal_) {
        // A view with one axis takes the stronger wheel direction: (3, 1) scrolls a vertical view
        // by 3.
        if (std::abs(d.x) > std::abs(d.y)) d.y = d.x;
        d.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::abs(d.y) > std::abs(d.x)) d.x = d.y;
        d.y = 0;
    }
    Vec2 current = content_->AnchoredPosition();
    Vec2 pos = current - d * scrollSensitivity_;
    // Elastic content may pass the edge here; the late update springs it back.
    if (movement_ == ScrollMovement::Clamped) pos = pos + OverEdge(pos - current);
    SetContentPosition(pos);
}

void ScrollView::OnLayout(LayoutPhase phase) {
    // The bars show sizes that layout may just have changed, so they wait for its end.
    if (phase == LayoutPhase::PostLayout) ShowBars();
}

void ScrollView::ShowBars() {
    if (!content_) return;
    Box cb = ContentBounds(), vb = ViewBounds();
    if (horizontalBar_) {
        horizontalBar_->SetHandleSize(cb.width > 0 ? std::clamp(vb.width / cb.width, 0.0f, 1.0f) : 1);
        // Set silently, since the event would come back through OnHorizontalBar and move the
        // content.
        horizontalBar_->SetValueSilently(HorizontalNormalizedPosition());
    }
    if (verticalBar_) {
        verticalBar_->SetHandleSize(cb.height > 0 ? std::clamp(vb.height / cb.height, 0.0f, 1.0f) : 1);
        verticalBar_->SetValueSilently(VerticalNormalizedPosition());
    }
}

void ScrollView::OnLateUpdate() {
    if (!content_) return;
    float dt = static_cast<float>(Engine::Current().UnscaledDeltaTime());
    Vec2 current = content_->AnchoredPosition();
    Vec2 over = OverEdge({});
    if (!dragging_ && (over != Vec2{} || velocity_ != Vec2{})) {
        Vec2 pos = current;
        for (int axis = 0; axis < 2; ++axis) {
            float& p = At(pos, axis);
            float& v = At(velocity_, axis);
            float o = At(over, axis);
            if (!(axis == 0 ? horizontal_ : vertical_)) {
                v = 0;
            } else if (movement_ == ScrollMovement::Elastic && o != 0) {
                // Springs back, nearly all the way in the elasticity's seconds.
                float k = elasticity_ > 0 ? 1 - std::pow(0.01f, dt / elasticity_) : 1;
                // k is the part of the way covered this frame; after elasticity_ seconds 1% is
                // left. With k = 0.9 an offset of 40 moves by 36, while one of 4 would leave 0.4,
                // less than half a unit, and is closed at once.
                p += std::abs(o * (1 - k)) < 0.5f ? o : o * k;
                v = 0;
            } else if (inertia_) {
                // The rate is the part of the speed left after a second, so the power makes the
                // slowing independent of frame length. Below 1 unit a second the content stops
                // instead of creeping on.
                v *= std::pow(decelerationRate_, dt);
                if (std::abs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movement_ == ScrollMovement::Clamped) {
            // An axis that would pass the edge is put back in the same frame and loses its speed,
            // so it doesn't keep pushing.
            Vec2 back = OverEdge(pos - current);
            if (back.x != 0) velocity_.x = 0;
            if (back.y != 0) velocity_.y = 0;
            pos = pos + back;
        }
        if (pos != current) SetContentPosition(pos);
    }
    Vec2 now = content_->AnchoredPosition();
    if (dragging_ && inertia_ && dt > 0) {
        Vec2 v = (now - prevPosition_) / dt;
        // Blends towards the measured speed: a frame of 0.02 s takes 0.2 of the difference, one of
        // 0.1 s or longer takes it whole. Holding still lets the speed fade, so a release after a
        // pause does not fling the content.
        float k = std::min(1.0f, dt * 10);
        velocity_ = velocity_ + (v - velocity_) * k;
    }
    Box cb = ContentBounds(), vb = ViewBounds();
    // Moves by drag, wheel, bar or setter and changes of size meet here as differences, so one
    // update reports them together.
    if (now != prevPosition_ || cb.Size() != prevContent_.Size() || vb != prevView_) {
        ShowBars();
        changed_.Invoke(NormalizedPosition());
    }
    // These were read before the event, so a move made by a listener is noticed in the next
    // update.
    prevPosition_ = now;
    prevContent_ = cb;
    prevView_ = vb;
}

}  // namespace engine::ui
