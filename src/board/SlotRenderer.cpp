/*
 * Draws the board's background as one mesh: a fill quad per cell plus border strips and corner
 * pieces along the outline. Rebuild empties the working lists and calls Build, which finds each
 * cell's neighbours, places the border quads, trims the fills and writes vertices and triangles.
 * Border quads collect in their own lists through Save and join the fills only near the end,
 * because the two get different second texture coordinates. Strips and corner pieces share the
 * same radius and offsets, so a change to one placement has to be matched in the other.
 */
#include "board/SlotRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_set>

#include "board/Project.h"
#include "board/Utils.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace Vexmor::GameCore {

using engine::RectF;
using engine::Vec2;
using engine::Vec3;

namespace {
// The border art's length along a strip.
constexpr float kBorderArtLength = 0.76f;
}  // namespace

SlotRenderer::SlotRenderer() : material(std::make_shared<engine::Material>()) {
    material->name = "Slot";
    material->texture = kFillTexture;
    material->atlas = kFrameAtlas;
}

std::vector<std::int32_t> SlotRenderer::Face::ids() const {
    std::vector<std::int32_t> out = triangleA().ids();
    const std::vector<std::int32_t> b = triangleB().ids();
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

// The top or left end comes first; AddStraightBorder relies on that order. A diagonal side gives
// two null points.
std::pair<SlotRenderer::PointRef, SlotRenderer::PointRef> SlotRenderer::Face::GetBorder(Side side) const {
    switch (side) {
        case Side::Top: return {tl, tr};
        case Side::Left: return {tl, bl};
        case Side::Bottom: return {bl, br};
        case Side::Right: return {tr, br};
        default: return {};
    }
}

SlotRenderer::PointRef SlotRenderer::Face::GetPoint(Side side) const {
    switch (side) {
        case Side::TopRight: return tr;
        case Side::TopLeft: return tl;
        case Side::BottomLeft: return bl;
        case Side::BottomRight: return br;
        default: return nullptr;
    }
}

bool SlotRenderer::Cell::Has(Side side) const { return std::find(near.begin(), near.end(), side) != near.end(); }

float SlotRenderer::Pitch() const {
    Project* project = Project::main();
    return project ? project->slot_offset : 0.77f;
}

float SlotRenderer::BorderSize(Side side) const {
    switch (side) {
        case Side::Right: return sizeRight;
        case Side::Top: return sizeTop;
        case Side::Left: return sizeLeft;
        case Side::Bottom: return sizeBottom;
        default: return 0;
    }
}

RectF SlotRenderer::BorderRect(Side side) const {
    switch (side) {
        case Side::Right: return BR;
        case Side::Top: return BT;
        case Side::Left: return BL;
        case Side::Bottom: return BB;
        default: throw std::invalid_argument("The side is not straight");
    }
}

// The rectangle names swap top and bottom against the side: TopRight takes oBR.
RectF SlotRenderer::OuterCornerUVRect(Side side) const {
    switch (side) {
        case Side::TopRight: return oBR;
        case Side::TopLeft: return oBL;
        case Side::BottomLeft: return oTL;
        case Side::BottomRight: return oTR;
        default: throw std::invalid_argument("The side is straight");
    }
}

// Here left and right are swapped instead: TopRight takes iTL. The pinch pieces in Build pick
// their rectangles by the same pairing.
RectF SlotRenderer::InnerCornerUVRect(Side side) const {
    switch (side) {
        case Side::TopRight: return iTL;
        case Side::TopLeft: return iTR;
        case Side::BottomLeft: return iBR;
        case Side::BottomRight: return iBL;
        default: throw std::invalid_argument("The side is straight");
    }
}

// Returns centre and size. The centre moves from the cell's corner by the same offsets as the
// strips, so the square of two radii meets their shortened ends.
std::pair<Vec2, Vec2> SlotRenderer::getOutCornerZone(const Point& point, Side side) const {
    const Vec2 size{2 * cornerRadius, 2 * cornerRadius};
    const Vec2 p = point.position.xy();
    switch (side) {
        case Side::TopRight: return {p + Vec2{offsetRight, offsetTop}, size};
        case Side::TopLeft: return {p + Vec2{-offsetLeft, offsetTop}, size};
        case Side::BottomLeft: return {p + Vec2{-offsetLeft, -offsetBottom}, size};
        case Side::BottomRight: return {p + Vec2{offsetRight, -offsetBottom}, size};
        default: return {Vec2{}, size};
    }
}

std::pair<Vec2, Vec2> SlotRenderer::getInnerCornerZone(const Point& point, Side side) const {
    return getOutCornerZone(point, side);
}

// Safe to repeat: components already on the node are reused, and the mesh is created once and
// refilled afterwards.
void SlotRenderer::EnsureMesh() {
    if (!mesh_) mesh_ = std::make_shared<engine::Mesh>(GetNode()->Name() + "_SRMesh");
    if (!filter_) {
        filter_ = GetComponent<engine::MeshFilter>();
        if (!filter_) filter_ = GetNode()->AddComponent<engine::MeshFilter>();
    }
    if (!renderer_) {
        renderer_ = GetComponent<engine::MeshRenderer>();
        if (!renderer_) renderer_ = GetNode()->AddComponent<engine::MeshRenderer>();
    }
}

void SlotRenderer::Rebuild(const std::vector<int2>& positions) {
    slots = positions;
    Rebuild();
}

void SlotRenderer::Rebuild() {
    // Must come first, since the mesh is dereferenced on the next line.
    EnsureMesh();
    mesh_->Clear();
    points_.clear();
    faces_.clear();
    cells_.clear();
    cellIndex_.clear();
    // Build only appends to the border lists, so leftovers would be drawn again with the new
    // outline.
    borderFaces_.clear();
    borderPoints_.clear();
    Build();
}

void SlotRenderer::Clear() {
    slots.clear();
    EnsureMesh();
    mesh_->Clear();
    filter_->mesh = mesh_;
}

void SlotRenderer::Save(const Cell& cell, Vec2 centre, Vec2 size, const RectF& rect) {
    // A zero centre is also what getOutCornerZone returns for a side that is not diagonal.
    if (centre == Vec2{} || size == Vec2{} || rect == RectF{}) return;
    auto face = std::make_shared<Face>();
    face->sortID = cell.sortID;
    auto point = [&](float dx, float dy, Vec2 uv) {
        auto p = std::make_shared<Point>();
        p->position = Vec3{centre.x + dx * size.x / 2, centre.y + dy * size.y / 2, 0};
        p->uv2 = uv;
        // Kept apart from the fill points until Build has set the fills' uv2, which would
        // otherwise overwrite the art coordinates stored here.
        borderPoints_.push_back(p);
        return p;
    };
    face->bl = point(-1, -1, {rect.xMin(), rect.yMin()});
    face->br = point(1, -1, {rect.xMax(), rect.yMin()});
    face->tl = point(-1, 1, {rect.xMin(), rect.yMax()});
    face->tr = point(1, 1, {rect.xMax(), rect.yMax()});
    borderFaces_.push_back(face);
}

// Places one strip on an open side, moved outwards by that side's offset and shortened where a
// corner piece takes over. With zero offsets, a radius of 0.1 and a pitch of 0.77, a lone cell's
// strip runs from 0.1 to 0.67, and the corner squares cover the 0.1 left at each end. Where the
// outline runs straight on into the next cell, the end stays at the cell's corner so that both
// strips meet.
void SlotRenderer::AddStraightBorder(const Cell& cell, Side side) {
    const float r = cornerRadius;
    const auto [first, second] = cell.face->GetBorder(side);
    Vec2 a = first->position.xy();
    Vec2 b = second->position.xy();
    // Ends towards a neighbour across the diagonal leave room for the pinch; ends at the outline's
    // corners leave room for the corner piece.
    auto endY = [&](float y, Side diagonal, Side straight, bool top) {
        if (cell.Has(diagonal)) return top ? y - offsetBottom - r : y + offsetTop + r;
        if (!cell.Has(straight)) return top ? y + offsetTop - r : y - offsetBottom + r;
        return y;
    };
    auto endX = [&](float x, Side diagonal, Side straight, bool left) {
        if (cell.Has(diagonal)) return left ? x + offsetRight + r : x - offsetLeft - r;
        if (!cell.Has(straight)) return left ? x - offsetLeft + r : x + offsetRight - r;
        return x;
    };
    Vec2 size;
    RectF rect = BorderRect(Utils::MirrorSide(side));
    switch (side) {
        case Side::Right:
        case Side::Left: {
            const float x = side == Side::Right ? a.x + offsetRight : a.x - offsetLeft;
            const Side up = side == Side::Right ? Side::TopRight : Side::TopLeft;
            const Side down = side == Side::Right ? Side::BottomRight : Side::BottomLeft;
            a = {x, endY(a.y, up, Side::Top, true)};
            b = {x, endY(b.y, down, Side::Bottom, false)};
            size = {BorderSize(side), std::abs(a.y - b.y)};
            // Takes a share of the art in proportion to the strip's length, so the pattern isn't
            // stretched: a strip of 0.57 uses 0.57 / 0.76 = 0.75 of it.
            rect.height *= size.y / kBorderArtLength;
            break;
        }
        default: {
            const float y = side == Side::Top ? a.y + offsetTop : a.y - offsetBottom;
            const Side left = side == Side::Top ? Side::TopLeft : Side::BottomLeft;
            const Side right = side == Side::Top ? Side::TopRight : Side::BottomRight;
            a = {endX(a.x, left, Side::Left, true), y};
            b = {endX(b.x, right, Side::Right, false), y};
            size = {std::abs(a.x - b.x), BorderSize(side)};
            rect.width *= size.x / kBorderArtLength;
            break;
        }
    }
    Save(cell, (a + b) * 0.5f, size, rect);
}

// Works in passes whose order matters: neighbours before borders, all borders before the fills are
// trimmed, and ids before triangles. A repeated cell stops it before anything is written, and the
// mesh stays empty as Rebuild left it.
void SlotRenderer::Build() {
    const float s = Pitch();
    const float r = cornerRadius;
    std::unordered_set<int2> present;
    for (const int2& at : slots) {
        if (!present.insert(at).second) {
            engine::Log::Error("SlotRenderer: the cell " + at.ToString() + " is given twice; nothing is drawn");
            points_.clear();
            faces_.clear();
            cells_.clear();
            cellIndex_.clear();
            return;
        }
    }

    for (const int2& at : slots) {
        Cell cell;
        cell.coord = at;
        // Sorting upwards draws higher rows first and goes left to right within a row: (2, 3)
        // gives -298 and (0, 2) gives -200. Rows stay apart while x is between 0 and 99.
        cell.sortID = at.x - 100 * at.y;
        for (Side side : Utils::allSides)
            if (present.contains(at + side)) cell.near.push_back(side);
        auto face = std::make_shared<Face>();
        face->sortID = cell.sortID;
        auto point = [](float x, float y) {
            auto p = std::make_shared<Point>();
            p->position = Vec3{x, y, 0};
            return p;
        };
        const float x0 = static_cast<float>(at.x) * s, y0 = static_cast<float>(at.y) * s;
        // Computed as the neighbour computes its own near edge, so both get exactly the same value
        // and no gap appears. The points themselves aren't shared, which lets each fill be trimmed
        // alone.
        const float x1 = static_cast<float>(at.x + 1) * s, y1 = static_cast<float>(at.y + 1) * s;
        face->bl = point(x0, y0);
        face->br = point(x1, y0);
        face->tl = point(x0, y1);
        face->tr = point(x1, y1);
        cell.face = face;
        faces_.push_back(face);
        cellIndex_[at] = cells_.size();
        cells_.push_back(std::move(cell));
    }

    for (const Cell& cell : cells_)
        for (Side side : Utils::straightSides)
            if (!cell.Has(side)) AddStraightBorder(cell, side);

    for (const Cell& cell : cells_) {
        for (Side c : Utils::slantedSides) {
            // The two straight sides that enclose the diagonal. With both open the outline turns
            // outwards, with both filled it turns inwards, and with just one filled it runs
            // straight and needs no piece.
            const Side a = Utils::RotateSide(c, -1);
            const Side b = Utils::RotateSide(c, 1);
            if (cell.Has(c)) continue;
            const Point& corner = *cell.face->GetPoint(c);
            if (!cell.Has(a) && !cell.Has(b)) {
                const auto [centre, size] = getOutCornerZone(corner, c);
                Save(cell, centre, size, OuterCornerUVRect(c));
            } else if (cell.Has(a) && cell.Has(b)) {
                const auto [centre, size] = getInnerCornerZone(corner, c);
                Save(cell, centre, size, InnerCornerUVRect(c));
            }
        }
    }

    // Covers cells that touch only at a corner, which the pass above skips because the diagonal is
    // filled. Looking only at the lower diagonals handles each touching pair once, from its upper
    // cell. Each of the two empty cells at that point gets the piece an inner corner there would
    // have.
    const Vec2 pinch{2 * r, 2 * r};
    for (const Cell& cell : cells_) {
        if (cell.Has(Side::BottomRight) && !cell.Has(Side::Bottom) && !cell.Has(Side::Right)) {
            const Vec2 p = cell.face->br->position.xy();
            Save(cell, {p.x - offsetLeft, p.y - offsetBottom}, pinch, iBR);
            Save(cell, {p.x + offsetRight, p.y + offsetTop}, pinch, iTL);
        }
        if (cell.Has(Side::BottomLeft) && !cell.Has(Side::Left) && !cell.Has(Side::Bottom)) {
            const Vec2 p = cell.face->bl->position.xy();
            Save(cell, {p.x - offsetLeft, p.y + offsetTop}, pinch, iTR);
            Save(cell, {p.x + offsetRight, p.y - offsetBottom}, pinch, iBL);
        }
    }

    // Fills stop at the inner edge of the strips on open sides.
    for (const Cell& cell : cells_) {
        // A strip's centre lies its offset outside the edge, so its inner edge is half its size
        // minus that offset inside: size 0.2 and offset 0.04 move the fill in by 0.06. This
        // changes the corner points the border passes read, so it has to follow them.
        Face& f = *cell.face;
        if (!cell.Has(Side::Top)) f.tl->position.y = f.tr->position.y = f.tl->position.y - (sizeTop / 2 - offsetTop);
        if (!cell.Has(Side::Bottom))
            f.bl->position.y = f.br->position.y = f.bl->position.y + (sizeBottom / 2 - offsetBottom);
        if (!cell.Has(Side::Left)) f.tl->position.x = f.bl->position.x = f.tl->position.x + (sizeLeft / 2 - offsetLeft);
        if (!cell.Has(Side::Right))
            f.tr->position.x = f.br->position.x = f.tr->position.x - (sizeRight / 2 - offsetRight);
        points_.insert(points_.end(), {f.bl, f.br, f.tl, f.tr});
    }

    faces_.insert(faces_.end(), borderFaces_.begin(), borderFaces_.end());
    // Only fill points are in the list at this moment; the border points, which carry art
    // coordinates in uv2, are appended afterwards.
    for (auto& p : points_) p->uv2 = {-1, 0};
    points_.insert(points_.end(), borderPoints_.begin(), borderPoints_.end());
    for (size_t i = 0; i < points_.size(); ++i) {
        // Dividing by the pitch makes one cell one texture unit, and neighbouring fills continue
        // each other's coordinates.
        points_[i]->uv1 = {points_[i]->position.x / s, points_[i]->position.y / s};
        // The id has to equal the vertex's index in the mesh, because the triangles are built from
        // these ids; the list must not be reordered after this.
        points_[i]->id = static_cast<std::int32_t>(i);
    }

    engine::Mesh& m = *mesh_;
    for (const auto& p : points_) {
        m.vertices.push_back(p->position);
        m.uv.push_back(p->uv1);
        m.uv2.push_back(p->uv2);
    }
    std::vector<FaceRef> sorted = faces_;
    // Borders carry their cell's sortID and stand after the fills in the list, so a stable sort
    // keeps each cell's fill drawn before its borders. An unstable one could mix them.
    std::stable_sort(sorted.begin(), sorted.end(), [](const FaceRef& a, const FaceRef& b) { return a->sortID < b->sortID; });
    for (const auto& face : sorted) {
        const std::vector<std::int32_t> ids = face->ids();
        m.triangles.insert(m.triangles.end(), ids.begin(), ids.end());
    }
    m.RecalculateNormals();
    filter_->mesh = mesh_;
    // With the flag off, the renderer keeps the material it already has.
    if (rewriteMaterial) renderer_->material = material;
    renderer_->sortingOrder = sorting.order;
}

}  // namespace Vexmor::GameCore
