/*
 * Converts between screen pixels and world points for a view centred on the camera's node, by way
 * of coordinates that run from -1 to 1 across the screen; only the node's position counts, not its
 * rotation or scale.
 */
#include "engine/Camera.h"

#include "engine/Node.h"
#include "engine/Screen.h"

namespace engine {

namespace {
struct View {
    float w, h, halfHeight, halfWidth;
};
View ViewOf(float size) {
    const float w = static_cast<float>(Screen::Width() > 0 ? Screen::Width() : 1);
    const float h = static_cast<float>(Screen::Height() > 0 ? Screen::Height() : 1);
    return {w, h, size, size * w / h};
}
}  // namespace

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const View v = ViewOf(orthographicSize);
    const Vec3 at = GetNode()->Position();
    // On an 800 by 600 screen with size 3, halfWidth is 4, so pixel (600, 300) lies 2 units right
    // of the node and level with it.
    return {at.x + (screen.x / v.w * 2 - 1) * v.halfWidth, at.y + (screen.y / v.h * 2 - 1) * v.halfHeight};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    const View v = ViewOf(orthographicSize);
    const Vec3 at = GetNode()->Position();
    const float nx = v.halfWidth > 0 ? (world.x - at.x) / v.halfWidth : 0;
    const float ny = v.halfHeight > 0 ? (world.y - at.y) / v.halfHeight : 0;
    return {(nx + 1) / 2 * v.w, (ny + 1) / 2 * v.h};
}

}  // namespace engine
