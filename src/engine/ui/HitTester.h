#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace engine::ui {

class Canvas;
class Graphic;

struct Hit {
    Graphic* graphic = nullptr;
    Node* node = nullptr;
    const Canvas* canvas = nullptr;  // the canvas the graphic belongs to
};

// Lets the graphics of the canvas on its node take pointer hits. A canvas without an enabled hit tester
// (nested ones included) is seen by the pointer as not there.
class HitTester final : public Component {
public:
    // Every hit under the screen point, topmost first: overlay canvases over camera ones, then by
    // sorting layer and order, then later in the tree over earlier.
    static std::vector<Hit> HitAll(Vec2 screen);
    // The hits of this tester's canvas, in no order.
    void Collect(Vec2 screen, std::vector<Hit>& out) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui
