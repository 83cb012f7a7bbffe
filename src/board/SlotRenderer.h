#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "board/ILiveContent.h"
#include "board/Side.h"
#include "board/int2.h"
#include "engine/Math.h"
#include "engine/Mesh.h"
#include "engine/Object.h"

namespace Vexmor::GameCore {

// A renderer's sorting layer and order.
struct SortingLayerAndOrder {
    std::int32_t layerID = 0;
    std::int32_t order = 0;
};

// Draws a set of cells as one mesh: a fill per cell and a frame around the set made of straight
// strips, rounded outer corners, concave inner corners and the pieces that close a diagonal pinch.
// Every frame piece takes its texture from one atlas; fills carry uv2 (-1, 0).
class SlotRenderer : public ILiveContent {
public:
    struct Point {
        engine::Vec3 position;
        std::int32_t id = 0;
        engine::Vec2 uv1;
        engine::Vec2 uv2;
    };
    using PointRef = std::shared_ptr<Point>;

    struct Triangle {
        PointRef a, b, c;
        std::vector<std::int32_t> ids() const { return {a->id, b->id, c->id}; }
    };

    struct Face {
        std::int32_t sortID = 0;
        PointRef bl, br, tl, tr;

        Triangle triangleA() const { return {br, bl, tl}; }
        Triangle triangleB() const { return {tl, tr, br}; }
        std::vector<std::int32_t> ids() const;
        // The two points of a straight edge; a pair of nulls for a slanted side.
        std::pair<PointRef, PointRef> GetBorder(Side side) const;
        // The corner point of a slanted side; null for a straight one.
        PointRef GetPoint(Side side) const;
    };
    using FaceRef = std::shared_ptr<Face>;

    struct Cell {
        int2 coord;
        FaceRef face;
        std::vector<Side> near;
        std::int32_t sortID = 0;
        bool Has(Side side) const;
    };

    // The pictures the art tool draws for it.
    static inline const std::string kFillTexture = "Texture/Cell/slot_fill";
    static inline const std::string kFrameAtlas = "Texture/Cell/slot_frame";

    SlotRenderer();

    // Settings of the template.
    std::shared_ptr<engine::Material> material;
    bool rewriteMaterial = true;
    SortingLayerAndOrder sorting;
    float cornerRadius = 0.12f;
    float offsetLeft = 0.04f, offsetRight = 0.04f, offsetTop = 0.04f, offsetBottom = 0.04f;
    float sizeLeft = 0.1f, sizeRight = 0.1f, sizeTop = 0.1f, sizeBottom = 0.1f;
    // Atlas rectangles in texture coordinates (0..1 from the lower left), as the art tool lays them out.
    engine::RectF oTL{0.0f, 0.0f, 0.1875f, 0.1875f}, oTR{0.1875f, 0.0f, 0.1875f, 0.1875f},
        oBL{0.375f, 0.0f, 0.1875f, 0.1875f}, oBR{0.5625f, 0.0f, 0.1875f, 0.1875f};
    engine::RectF iTL{0.0f, 0.1875f, 0.1875f, 0.1875f}, iTR{0.1875f, 0.1875f, 0.1875f, 0.1875f},
        iBL{0.375f, 0.1875f, 0.1875f, 0.1875f}, iBR{0.5625f, 0.1875f, 0.1875f, 0.1875f};
    engine::RectF BL{0.75f, 0.0f, 0.0625f, 0.5f}, BR{0.875f, 0.0f, 0.0625f, 0.5f};
    engine::RectF BB{0.0f, 0.4375f, 0.5f, 0.0625f}, BT{0.0f, 0.5625f, 0.5f, 0.0625f};

    // The cells of the last rebuild.
    std::vector<int2> slots;

    // Keeps the positions and rebuilds the whole mesh from them; each cell once.
    void Rebuild(const std::vector<int2>& positions);
    void Rebuild();
    // Nothing is drawn until the next rebuild.
    void Clear();

    float BorderSize(Side side) const;
    // Throw std::invalid_argument "The side is not straight" / "The side is straight".
    engine::RectF BorderRect(Side side) const;
    engine::RectF OuterCornerUVRect(Side side) const;
    engine::RectF InnerCornerUVRect(Side side) const;
    // (centre, size) of a corner piece at point towards the slanted side.
    std::pair<engine::Vec2, engine::Vec2> getOutCornerZone(const Point& point, Side side) const;
    std::pair<engine::Vec2, engine::Vec2> getInnerCornerZone(const Point& point, Side side) const;

    const std::shared_ptr<engine::Mesh>& mesh() const { return mesh_; }
    // The working lists of the last rebuild.
    const std::vector<PointRef>& points() const { return points_; }
    const std::vector<FaceRef>& faces() const { return faces_; }
    const std::vector<Cell>& cells() const { return cells_; }
    const std::vector<FaceRef>& borderFaces() const { return borderFaces_; }

private:
    void EnsureMesh();
    void Build();
    void Save(const Cell& cell, engine::Vec2 centre, engine::Vec2 size, const engine::RectF& rect);
    void AddStraightBorder(const Cell& cell, Side side);
    float Pitch() const;

    std::shared_ptr<engine::Mesh> mesh_;
    engine::Ref<engine::MeshFilter> filter_;
    engine::Ref<engine::MeshRenderer> renderer_;
    std::vector<PointRef> points_;
    std::vector<FaceRef> faces_;
    std::vector<Cell> cells_;
    std::unordered_map<int2, size_t> cellIndex_;
    std::vector<FaceRef> borderFaces_;
    std::vector<PointRef> borderPoints_;
};

}  // namespace Vexmor::GameCore
