/*
 * Gives UI graphics their tint, hit test and mesh. Canvas groups above the node fade the tint and
 * can let the pointer through. BuildMesh has Populate fill the mesh, then hands it to the active
 * modifiers on the same node.
 */
#include "engine/ui/Graphic.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/HitFilter.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

void Graphic::OnCreate() {
    Rect::Of(*GetNode());
}

Rect& Graphic::GetRect() const {
    return Rect::Of(*GetNode());
}

Canvas* Graphic::GetCanvas() const {
    return GetRect().FindCanvas();
}

float Graphic::VisibleAlpha() const {
    return color_.a * materialColor_.a * (GetNode() ? CanvasGroup::AlphaAt(*GetNode()) : 1.0f);
}

Color Graphic::DrawTint() const {
    // Only the material colour and the group alpha go in here; color_ is not part of this tint,
    // though VisibleAlpha counts it.
    return materialColor_ * Color(1, 1, 1, GetNode() ? CanvasGroup::AlphaAt(*GetNode()) : 1.0f);
}

Vec2 Graphic::PreferredSize() const {
    return GetRect().Size();
}

bool Graphic::AcceptsHit(Vec2 screen) const {
    if (!hitTarget_ || !IsActiveAndEnabled() || IsDestroying()) return false;
    if (!GetRect().ContainsScreenPoint(screen)) return false;
    if (!CanvasGroup::BlocksPointerAt(*GetNode())) return false;
    // The climb starts at the graphic's own node, and one refusing filter or clip anywhere above
    // is enough to reject the point.
    for (const Node* n = GetNode(); n; n = n->Parent()) {
        for (auto& c : n->Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (auto* filter = dynamic_cast<const HitFilter*>(c.get()); filter && !filter->IsHitValid(screen))
                return false;
            if (dynamic_cast<const ClipRect*>(c.get())) {
                auto* rect = n->GetComponent<Rect>();
                // A clip on a node without a rect rejects nothing.
                if (rect && !rect->ContainsScreenPoint(screen)) return false;
            }
        }
    }
    return true;
}

Mesh Graphic::BuildMesh() const {
    Mesh mesh;
    Populate(mesh);
    // Modifiers run in component order, each working on what the one before left.
    for (auto& c : GetNode()->Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* m = dynamic_cast<MeshModifier*>(c.get()))
            Guarded([&] { m->ModifyMesh(mesh); }, c->DebugName());
    }
    return mesh;
}

}  // namespace engine::ui
