#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// An axis-aligned rectangle: the corner (x, y) and its extent.
struct RectF {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr RectF() = default;
    constexpr RectF(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr bool operator==(const RectF&) const = default;
};

// Triangles over a vertex list, with two texture channels.
class Mesh final {
public:
    explicit Mesh(std::string name = {}) : name(std::move(name)) {}

    std::string name;
    std::vector<Vec3> vertices;
    // Three vertex indices per triangle.
    std::vector<int> triangles;
    std::vector<Vec2> uv;   // channel 0
    std::vector<Vec2> uv2;  // channel 1
    std::vector<Vec3> normals;

    void Clear();
    // Each vertex gets the normalised sum of the normals of the triangles that use it.
    void RecalculateNormals();
};

// How a mesh is painted. Triangles whose first vertex has uv2.x < 0 show texture, repeated by uv
// (one copy per unit); the others show the part of atlas that uv2 names (0..1 from the lower left).
class Material final {
public:
    std::string name;
    std::string texture;  // asset path
    std::string atlas;    // asset path
    // Named values a shader reads.
    std::map<std::string, float> floats;

    void SetFloat(const std::string& key, float value) { floats[key] = value; }
    float GetFloat(const std::string& key, float fallback = 0) const {
        auto it = floats.find(key);
        return it == floats.end() ? fallback : it->second;
    }
};

// The mesh a node shows.
class MeshFilter final : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

// Draws the node's MeshFilter mesh with a material, in the node's space.
class MeshRenderer final : public Component {
public:
    std::shared_ptr<Material> material;
    // Higher layers, then higher orders, draw above lower ones, among sprites and meshes alike.
    int sortingLayer = 0;
    int sortingOrder = 0;
};

}  // namespace engine
