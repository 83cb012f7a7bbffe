/*
 * Resolves an image's sprite and builds the quads that show all or part of it. The sprite is
 * either set directly or loaded from its path by the shared loader on first need, and a change of
 * either touches the layout because the preferred size follows the sprite. Populate turns the fill
 * settings into geometry: one cropped quad for straight fills, a fan of triangles for a radial
 * one.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiState.h"

namespace engine::ui {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// Where a ray from the box's centre at the angle (radians, counter-clockwise from +x) leaves the box.
Vec2 RayToEdge(const Box& b, float angle) {
    Vec2 c = b.Center();
    float dx = std::cos(angle), dy = std::sin(angle);
    float hx = b.width * 0.5f, hy = b.height * 0.5f;
    // A ray nearly parallel to an axis gets a huge distance there, so the other axis decides. For
    // a 200 by 100 box at angle 0, tx is 100 and ty 1e30, giving the middle of the right edge.
    float tx = std::abs(dx) > 1e-6f ? hx / std::abs(dx) : 1e30f;
    float ty = std::abs(dy) > 1e-6f ? hy / std::abs(dy) : 1e30f;
    float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void Image::SetSpriteLoader(SpriteLoader loader) {
    internal::State().spriteLoader = std::move(loader);
}

std::shared_ptr<Sprite> Image::LoadSprite(const std::string& path) {
    auto& loader = internal::State().spriteLoader;
    return loader && !path.empty() ? loader(path) : nullptr;
}

std::shared_ptr<Sprite> Image::GetSprite() const {
    if (!sprite_ && !loadTried_ && !spritePath_.empty()) {
        // Set before loading, so a path that fails, or is asked for with no loader installed, is
        // not tried again on every call. SetSpritePath with a different path allows a new try.
        loadTried_ = true;
        auto& loader = internal::State().spriteLoader;
        if (loader) sprite_ = loader(spritePath_);
    }
    return sprite_;
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    spritePath_ = sprite_ ? sprite_->Name() : std::string();
    loadTried_ = true;
    if (GetNode()) LayoutRebuilder::Touch(GetRect());
}

void Image::SetSpritePath(std::string path) {
    if (path == spritePath_) return;
    spritePath_ = std::move(path);
    sprite_.reset();
    loadTried_ = false;
    if (GetNode()) LayoutRebuilder::Touch(GetRect());
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

Vec2 Image::NativeSize() const {
    auto sprite = GetSprite();
    if (!sprite) return {};
    // Scales pixels to the reference density: 256 pixels at 200 per unit give 128.
    float k = kReferencePixelsPerUnit / sprite->PixelsPerUnit();
    return {static_cast<float>(sprite->Width()) * k, static_cast<float>(sprite->Height()) * k};
}

void Image::SetNativeSize() {
    if (GetSprite()) GetRect().SetSize(NativeSize());
}

Vec2 Image::SpriteWorldSize() const {
    auto sprite = GetSprite();
    if (!sprite) return {};
    return {static_cast<float>(sprite->Width()) / sprite->PixelsPerUnit(),
            static_cast<float>(sprite->Height()) / sprite->PixelsPerUnit()};
}

Vec2 Image::PreferredSize() const {
    return GetSprite() ? NativeSize() : Graphic::PreferredSize();
}

void Image::Populate(Mesh& mesh) const {
    Box b = GetRect().LocalBox();
    Color col = GetColor();
    auto vertex = [&](float x, float y) {
        // Texture coordinates come from the position in the whole box, so a partial fill crops the
        // picture instead of squeezing it. A box without width or height gets 0 rather than a
        // division by zero.
        Vec2 uv{b.width > 0 ? (x - b.x) / b.width : 0, b.height > 0 ? (y - b.y) / b.height : 0};
        return Vertex{{x, y, 0}, col, uv};
    };
    auto quad = [&](float x0, float y0, float x1, float y1) {
        mesh.AddQuad(vertex(x0, y0), vertex(x0, y1), vertex(x1, y1), vertex(x1, y0));
    };
    float f = fill_ == FillMethod::None ? 1 : fillAmount_;
    if (f <= 0) return;
    switch (fill_) {
        case FillMethod::None:
            quad(b.x, b.y, b.x + b.width, b.y + b.height);
            return;
        case FillMethod::Horizontal:
            if (fillOrigin_ == 1)
                quad(b.x + b.width * (1 - f), b.y, b.x + b.width, b.y + b.height);
            else
                quad(b.x, b.y, b.x + b.width * f, b.y + b.height);
            return;
        case FillMethod::Vertical:
            if (fillOrigin_ == 1)
                quad(b.x, b.y + b.height * (1 - f), b.x + b.width, b.y + b.height);
            else
                quad(b.x, b.y, b.x + b.width, b.y + b.height * f);
            return;
        case FillMethod::Radial:
            break;
    }
    // A fan round the centre, one degenerate quad per triangle.
    static constexpr float kStart[] = {90, 0, -90, 180};
    float start = kStart[std::clamp(fillOrigin_, 0, 3)] * kPi / 180;
    float dir = fillClockwise_ ? -1.0f : 1.0f;
    float sweep = f * 2 * kPi;
    std::vector<std::pair<float, Vec2>> points{{0.0f, RayToEdge(b, start)}};
    Vec2 c = b.Center();
    for (Vec2 corner : {b.Min(), b.Max(), Vec2{b.x, b.y + b.height}, Vec2{b.x + b.width, b.y}}) {
        // The corner's angle past the start, measured in the sweep's direction and brought into 0
        // to 2 pi. In a square filled clockwise from the top, the top right corner gives (45 - 90)
        // * -1 = 45 degrees.
        float off = std::fmod((std::atan2(corner.y - c.y, corner.x - c.x) - start) * dir, 2 * kPi);
        if (off < 0) off += 2 * kPi;
        // Corners exactly on either end are left out, as the end points already cover them. A
        // quarter fill of that square keeps only the 45 degree corner, so the fan has two
        // triangles.
        if (off > 0 && off < sweep) points.push_back({off, corner});
    }
    points.push_back({sweep, RayToEdge(b, start + dir * sweep)});
    // The corners were added in no angular order; the fan needs neighbours next to each other.
    std::sort(points.begin(), points.end(), [](auto& l, auto& r) { return l.first < r.first; });
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vec2 p = points[i].second, q = points[i + 1].second;
        mesh.AddQuad(vertex(c.x, c.y), vertex(p.x, p.y), vertex(q.x, q.y), vertex(q.x, q.y));
    }
}

}  // namespace engine::ui
