#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Color.h"

namespace engine::ui {

struct Vertex {
    Vec3 position;  // in the graphic's local space
    Color color;
    Vec2 uv;
};

// What a graphic draws: quads of four vertices, indexed 0,1,2 and 2,3,0 from their first vertex.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    // Corners in order round the quad: lower-left, upper-left, upper-right, lower-right.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        auto base = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    }
    size_t QuadCount() const { return vertices.size() / 4; }
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

// A component beside a graphic that rewrites the graphic's mesh before it is drawn (a colour gradient,
// letter spacing). Modifiers run in the order they sit on the node.
class MeshModifier {
public:
    virtual ~MeshModifier() = default;
    virtual void ModifyMesh(Mesh& mesh) = 0;
};

}  // namespace engine::ui
