#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Node;

// An axis-aligned box that point queries can hit, centred on its node plus the offset, in world
// units scaled by the node's scale. Only enabled boxes on active nodes count.
class BoxCollider2D final : public Component {
public:
    Vec2 size{1, 1};
    Vec2 offset{};

    ~BoxCollider2D() override;
    bool Contains(Vec2 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Point queries against the boxes.
class Physics2D final {
public:
    // The node of the first box (in the order the boxes were enabled) that holds the point, or null.
    static Node* OverlapPoint(Vec2 point);
    // Every such node, in that order.
    static std::vector<Node*> OverlapPointAll(Vec2 point);
};

}  // namespace engine
