/*
 * Answers point queries by scanning a process-wide list of enabled box colliders. Boxes add
 * themselves when enabled and leave when disabled or destroyed, so the list's raw pointers own
 * nothing.
 */
#include "engine/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace engine {

namespace {
std::vector<BoxCollider2D*>& Boxes() {
    static std::vector<BoxCollider2D*> boxes;
    return boxes;
}
void Forget(BoxCollider2D* box) { std::erase(Boxes(), box); }
}  // namespace

BoxCollider2D::~BoxCollider2D() { Forget(this); }

void BoxCollider2D::OnEnable() {
    auto& boxes = Boxes();
    // A box listed twice would make OverlapPointAll return its node twice.
    if (std::find(boxes.begin(), boxes.end(), this) == boxes.end()) boxes.push_back(this);
}

void BoxCollider2D::OnDisable() { Forget(this); }

bool BoxCollider2D::Contains(Vec2 point) const {
    const Node* node = GetNode();
    if (!node || !node->ActiveInHierarchy() || !Enabled()) return false;
    Vec3 scale = node->LossyScale();
    Vec3 centre = node->Position();
    float cx = centre.x + offset.x * scale.x, cy = centre.y + offset.y * scale.y;
    // abs keeps mirrored nodes hittable: size 2 at scale -1.5 gives a half width of 1.5. Points on
    // the edge count as inside.
    float hw = std::abs(size.x * scale.x) * 0.5f, hh = std::abs(size.y * scale.y) * 0.5f;
    return point.x >= cx - hw && point.x <= cx + hw && point.y >= cy - hh && point.y <= cy + hh;
}

Node* Physics2D::OverlapPoint(Vec2 point) {
    for (BoxCollider2D* box : Boxes())
        if (box->Contains(point)) return box->GetNode();
    return nullptr;
}

std::vector<Node*> Physics2D::OverlapPointAll(Vec2 point) {
    std::vector<Node*> out;
    // A node with two boxes over the point appears twice.
    for (BoxCollider2D* box : Boxes())
        if (box->Contains(point)) out.push_back(box->GetNode());
    return out;
}

}  // namespace engine
