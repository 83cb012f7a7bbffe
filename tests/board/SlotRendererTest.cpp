/*
 * Rebuilds a SlotRenderer from small cell lists and checks the quads it lays down: one fill per
 * cell, frame strips on open sides, corner pieces, and the halves that close a diagonal pinch.
 * Faces are told apart by the uv2 of their lower-left point, which the helpers compare with the
 * renderer's art rectangles or with the (-1, 0) mark of a fill. The art names do not match the
 * side drawn: the right strip uses BL and the top-right outer corner uses oBR. Rebuild has to run
 * before faces, cells or mesh contents are read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/SlotRenderer.h"
#include "engine/Mesh.h"
#include "engine/Node.h"
#include "support/EngineFixture.h"

namespace {

using engine::RectF;
using engine::Vec2;
using Vexmor::GameCore::int2;
using Vexmor::GameCore::Side;
using Vexmor::GameCore::SlotRenderer;

// Cell (x, y) spans x * kPitch to (x + 1) * kPitch, and likewise in y, so cell (2, 3) starts at
// (1.54, 2.31).
constexpr float kPitch = 0.77f;  // no Project in these tests

// A tally of faces by kind. A face that matches no known art is left out, so the sum then falls
// short of faces().size() and the shapes test fails.
struct Pieces {
    int fills = 0, strips = 0, outer = 0, inner = 0;  // inner counts inner corners and pinch halves
};

class SlotRendererTest : public testsupport::EngineTest {
protected:
    // Each call makes a new node and component, so settings changed on one renderer do not reach
    // the next. The node name "Board" and sorting order 3 are both checked later, in the mesh name
    // and on the MeshRenderer.
    SlotRenderer* Renderer() {
        auto* r = engine::Node::Create("Board")->AddComponent<SlotRenderer>();
        r->material = std::make_shared<engine::Material>();
        r->rewriteMaterial = true;
        r->sorting.order = 3;
        return r;
    }

    // Only the lower-left point is compared: a strip's art is stretched by its length, so its
    // upper end need not fall on the rectangle's own edge.
    static bool Starts(const SlotRenderer::Face& f, const RectF& r) {
        return f.bl->uv2 == Vec2{r.xMin(), r.yMin()};
    }

    // The chain of else-ifs counts a face once at most, with the fill mark tested before the art
    // rectangles.
    static Pieces Count(const SlotRenderer& r) {
        Pieces p;
        for (const auto& f : r.faces()) {
            if (f->bl->uv2 == Vec2{-1, 0}) ++p.fills;
            else if (Starts(*f, r.BL) || Starts(*f, r.BR) || Starts(*f, r.BT) || Starts(*f, r.BB)) ++p.strips;
            else if (Starts(*f, r.oTL) || Starts(*f, r.oTR) || Starts(*f, r.oBL) || Starts(*f, r.oBR)) ++p.outer;
            else if (Starts(*f, r.iTL) || Starts(*f, r.iTR) || Starts(*f, r.iBL) || Starts(*f, r.iBR)) ++p.inner;
        }
        return p;
    }

    // The pointers are borrowed from faces(), so they are good only while the renderer keeps those
    // faces.
    static std::vector<const SlotRenderer::Face*> With(const SlotRenderer& r, const RectF& rect) {
        std::vector<const SlotRenderer::Face*> out;
        for (const auto& f : r.faces())
            if (Starts(*f, rect)) out.push_back(f.get());
        return out;
    }

    static Vec2 Centre(const SlotRenderer::Face& f) { return (f.bl->position.xy() + f.tr->position.xy()) * 0.5f; }
};

TEST_F(SlotRendererTest, ShapesGetTheirFillsStripsAndCorners) {
    struct Case {
        std::string name;
        std::vector<int2> cells;
        Pieces expected;
    };
    std::vector<int2> ring;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (x != 1 || y != 1) ring.emplace_back(x, y);
    // Strips are counted per open cell side and are not merged along a straight edge. The row of
    // five has 20 sides less 8 shared, so 12 strips. In the diagonal pair the two corners at the
    // shared point give way to two pinch halves, so 8 corners become 6 outer and 2 inner.
    const std::vector<Case> cases = {
        {"single cell", {{2, 3}}, {1, 4, 4, 0}},
        {"L", {{0, 0}, {1, 0}, {0, 1}}, {3, 8, 5, 1}},
        {"2x2", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {4, 8, 4, 0}},
        {"1x5 row", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {5, 12, 4, 0}},
        {"diagonal pair", {{0, 1}, {1, 0}}, {2, 8, 6, 2}},
        {"diagonal chain", {{0, 0}, {1, 1}, {2, 2}}, {3, 12, 8, 4}},
        {"ring with a hole", ring, {8, 16, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlotRenderer* r = Renderer();
        r->Rebuild(c.cells);
        const Pieces got = Count(*r);
        EXPECT_EQ(got.fills, c.expected.fills);
        EXPECT_EQ(got.strips, c.expected.strips);
        EXPECT_EQ(got.outer, c.expected.outer);
        EXPECT_EQ(got.inner, c.expected.inner);
        const size_t faces = static_cast<size_t>(got.fills + got.strips + got.outer + got.inner);
        // Comparing the tally with the real face count shows up a piece the helper could not
        // classify.
        EXPECT_EQ(r->faces().size(), faces);
        // Faces do not share points: each brings its own four vertices and two triangles.
        EXPECT_EQ(r->mesh()->vertices.size(), faces * 4);
        EXPECT_EQ(r->mesh()->triangles.size(), faces * 6);
    }
}

TEST_F(SlotRendererTest, OneCellMakesTheMeshTheFilterShows) {
    SlotRenderer* r = Renderer();
    r->Rebuild({{2, 3}});
    const auto& mesh = *r->mesh();
    EXPECT_EQ(mesh.name, "Board_SRMesh");
    // One fill, four strips and four corners make 9 faces, hence 9 * 4 = 36 points and 9 * 6 = 54
    // indices.
    EXPECT_EQ(mesh.vertices.size(), 36u);
    EXPECT_EQ(mesh.triangles.size(), 54u);
    ASSERT_EQ(mesh.uv.size(), 36u);
    ASSERT_EQ(mesh.uv2.size(), 36u);
    ASSERT_EQ(mesh.normals.size(), 36u);
    auto* filter = r->GetComponent<engine::MeshFilter>();
    auto* renderer = r->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(filter && renderer);
    EXPECT_EQ(filter->mesh, r->mesh());
    EXPECT_EQ(renderer->material, r->material);
    EXPECT_EQ(renderer->sortingOrder, 3);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        // The first uv set is the position measured in pitches, so it runs on from cell to cell: x
        // = 1.54 gives 2.
        EXPECT_FLOAT_EQ(mesh.uv[i].x, mesh.vertices[i].x / kPitch);
        EXPECT_FLOAT_EQ(mesh.uv[i].y, mesh.vertices[i].y / kPitch);
        EXPECT_EQ(mesh.uv2[i] == Vec2(-1, 0), i < 4) << i;  // the fill's four points come first
        // The absolute value accepts a normal along either direction of z.
        EXPECT_FLOAT_EQ(std::abs(mesh.normals[i].z), 1.0f);
    }
    // The fill: pulled in by half a strip less the offset on every side.
    const float in = 0.1f / 2 - 0.04f;
    // The inset is 0.05 - 0.04 = 0.01, so the fill runs from (1.55, 2.32) to (2.30, 3.07). Point 0
    // is its bl and point 3 its tr.
    EXPECT_NEAR(mesh.vertices[0].x, 2 * kPitch + in, 1e-5f);
    EXPECT_NEAR(mesh.vertices[0].y, 3 * kPitch + in, 1e-5f);
    EXPECT_NEAR(mesh.vertices[3].x, 3 * kPitch - in, 1e-5f);
    EXPECT_NEAR(mesh.vertices[3].y, 4 * kPitch - in, 1e-5f);
    // The first triangle is the fill's br, bl, tl.
    EXPECT_EQ(std::vector<int>(mesh.triangles.begin(), mesh.triangles.begin() + 6), (std::vector<int>{1, 0, 2, 2, 3, 1}));
}

TEST_F(SlotRendererTest, OuterCornersAndStripsMeetOnTheFrameLine) {
    SlotRenderer* r = Renderer();
    r->Rebuild({{2, 3}});
    const float rad = r->cornerRadius;
    // Top-right outer corner: centred on the frame's corner.
    auto corner = With(*r, r->oBR);
    // Stops the test here if the count is wrong, because the next lines index the first element.
    ASSERT_EQ(corner.size(), 1u);
    // The frame line lies 0.04 outside the cell, which puts this corner at (2.35, 3.12).
    EXPECT_NEAR(Centre(*corner[0]).x, 3 * kPitch + 0.04f, 1e-5f);
    EXPECT_NEAR(Centre(*corner[0]).y, 4 * kPitch + 0.04f, 1e-5f);
    EXPECT_NEAR(corner[0]->tr->position.x - corner[0]->bl->position.x, 2 * rad, 1e-5f);
    // The right strip (art BL) stops one radius short of the corner at both ends; its art is
    // stretched by its length over 0.76.
    auto right = With(*r, r->BL);
    ASSERT_EQ(right.size(), 1u);
    // The frame's side is 0.77 plus 0.04 at each end, 0.85 in all, and each corner piece takes one
    // radius from it.
    const float len = kPitch + 0.08f - 2 * rad;
    EXPECT_NEAR(right[0]->tl->position.y, 4 * kPitch + 0.04f - rad, 1e-5f);
    EXPECT_NEAR(right[0]->bl->position.y, 3 * kPitch - 0.04f + rad, 1e-5f);
    EXPECT_NEAR(Centre(*right[0]).x, 3 * kPitch + 0.04f, 1e-5f);
    EXPECT_NEAR(right[0]->br->position.x - right[0]->bl->position.x, r->sizeRight, 1e-5f);
    EXPECT_NEAR(right[0]->tl->uv2.y - right[0]->bl->uv2.y, r->BL.height * len / 0.76f, 1e-5f);
    EXPECT_NEAR(right[0]->br->uv2.x - right[0]->bl->uv2.x, r->BL.width, 1e-6f);
}

TEST_F(SlotRendererTest, ADiagonalPinchIsClosedOnceFromTheUpperCell) {
    SlotRenderer* r = Renderer();
    // The two cells touch only at the point (s, s); the other two cells around that point are
    // empty.
    r->Rebuild({{0, 1}, {1, 0}});
    const float rad = r->cornerRadius, s = kPitch;
    auto lower = With(*r, r->iBR);
    auto upper = With(*r, r->iTL);
    ASSERT_EQ(lower.size(), 1u);
    ASSERT_EQ(upper.size(), 1u);
    // The sortID values checked in these tests fit x - 100 * y: -100 for (0, 1), 1 for (1, 0) and
    // 0 for (0, 0).
    EXPECT_EQ(lower[0]->sortID, -100);  // made by (0, 1)
    EXPECT_NEAR(Centre(*lower[0]).x, s - 0.04f, 1e-5f);
    EXPECT_NEAR(Centre(*lower[0]).y, s - 0.04f, 1e-5f);
    EXPECT_NEAR(Centre(*upper[0]).x, s + 0.04f, 1e-5f);
    EXPECT_NEAR(Centre(*upper[0]).y, s + 0.04f, 1e-5f);
    // No corner piece at the shared point.
    for (const auto& f : r->faces()) {
        const Vec2 c = Centre(*f);
        // Each pinch half is centred 0.04 from the point on both axes, so it falls inside this 0.1
        // window, as an outer corner left there by mistake would.
        if (std::abs(c.x - s) < 0.1f && std::abs(c.y - s) < 0.1f) {
            EXPECT_TRUE(f.get() == lower[0] || f.get() == upper[0]);
        }
    }
    // The upper cell's bottom strip (art BT) ends at the pinch by the diagonal rule.
    for (const auto* f : With(*r, r->BT))
        if (f->sortID == -100) {
            // At a plain outer corner a strip ends at the frame line less the radius, here s +
            // 0.04 - rad. At a pinch it ends 0.08 sooner. The sortID test is needed because both
            // cells have a bottom strip with this art.
            EXPECT_NEAR(f->br->position.x, s - 0.04f - rad, 1e-5f);
        }
    // The lower cell's left strip (art BR) likewise.
    for (const auto* f : With(*r, r->BR))
        if (f->sortID == 1) {
            EXPECT_NEAR(f->tl->position.y, s - 0.04f - rad, 1e-5f);
        }
}

TEST_F(SlotRendererTest, TheLHasItsOneInnerCornerAtTheFirstCellsTopRight) {
    SlotRenderer* r = Renderer();
    r->Rebuild({{0, 0}, {1, 0}, {0, 1}});
    auto inner = With(*r, r->iTL);
    ASSERT_EQ(inner.size(), 1u);
    // Cell (0, 0) owns the piece: its top and right neighbours exist while (1, 1) is missing. The
    // centre lies 0.04 inside that empty cell, at (0.81, 0.81).
    EXPECT_EQ(inner[0]->sortID, 0);
    EXPECT_NEAR(Centre(*inner[0]).x, kPitch + 0.04f, 1e-5f);
    EXPECT_NEAR(Centre(*inner[0]).y, kPitch + 0.04f, 1e-5f);
}

TEST_F(SlotRendererTest, ARowsFillsReachTheStripsOnlyOnOpenSides) {
    SlotRenderer* r = Renderer();
    std::vector<int2> row;
    for (int x = 0; x < 5; ++x) row.emplace_back(x, 0);
    r->Rebuild(row);
    const float in = 0.1f / 2 - 0.04f;
    for (int x = 0; x < 5; ++x) {
        SCOPED_TRACE(x);
        const auto& f = *r->cells()[static_cast<size_t>(x)].face;
        // Only the row's two ends are pulled in sideways, by 0.01. Fills between them meet exactly
        // on the pitch, so no gap shows, while top and bottom are open for every cell.
        EXPECT_NEAR(f.bl->position.x, x * kPitch + (x == 0 ? in : 0), 1e-5f);
        EXPECT_NEAR(f.br->position.x, (x + 1) * kPitch - (x == 4 ? in : 0), 1e-5f);
        EXPECT_NEAR(f.bl->position.y, in, 1e-5f);
        EXPECT_NEAR(f.tl->position.y, kPitch - in, 1e-5f);
    }
}

TEST_F(SlotRendererTest, FacesAreDrawnFromTheTopRowDownAndLeftToRight) {
    SlotRenderer* r = Renderer();
    r->Rebuild({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    const auto& mesh = *r->mesh();
    // Fill points are numbered in cell order, four each: the first fills drawn are (0, 1) then (1, 1).
    auto fillOf = [&](size_t triangle) { return mesh.triangles[triangle * 3 + 1] / 4; };
    EXPECT_EQ(fillOf(0), 2);
    int previous = -1000;
    std::vector<int> sortIds;
    // Steps over six indices, one face at a time. The first index is the face's br point, whose id
    // leads back to the face and its sortID.
    for (size_t t = 0; t < mesh.triangles.size(); t += 6) {
        const int id = mesh.triangles[t];
        for (const auto& f : r->faces())
            if (f->br->id == id) sortIds.push_back(f->sortID);
    }
    for (int id : sortIds) {
        EXPECT_GE(id, previous);
        previous = id;
    }
}

TEST_F(SlotRendererTest, NoRadiusMeansNoCornersAndNothingCentredOnTheOrigin) {
    SlotRenderer* r = Renderer();
    r->cornerRadius = 0;
    // These cells would normally pinch at their shared point; with no radius only the four strips
    // of each cell remain beside the fills.
    r->Rebuild({{0, 0}, {1, 1}});
    const Pieces p = Count(*r);
    EXPECT_EQ(p.outer, 0);
    EXPECT_EQ(p.inner, 0);
    EXPECT_EQ(p.strips, 8);

    // A piece centred exactly on the origin is left out: the lower-left corner of cell (0, 0) with no offsets.
    SlotRenderer* flat = Renderer();
    flat->offsetLeft = flat->offsetBottom = 0;
    flat->Rebuild({{0, 0}});
    EXPECT_EQ(Count(*flat).outer, 3);
}

TEST_F(SlotRendererTest, EmptyClearAndRepeatedCells) {
    SlotRenderer* r = Renderer();
    r->Rebuild({});
    EXPECT_TRUE(r->mesh()->vertices.empty());
    EXPECT_TRUE(r->mesh()->triangles.empty());

    r->Rebuild({{0, 0}});
    EXPECT_FALSE(r->mesh()->vertices.empty());
    auto mesh = r->mesh();
    r->Clear();
    EXPECT_TRUE(r->slots.empty());
    EXPECT_EQ(r->mesh(), mesh);  // the same mesh, emptied
    EXPECT_TRUE(mesh->vertices.empty());
    EXPECT_EQ(r->GetComponent<engine::MeshFilter>()->mesh, mesh);

    // A repeated cell empties the whole result instead of being skipped, and the reason goes to
    // the log.
    r->Rebuild({{0, 0}, {1, 0}, {0, 0}});
    EXPECT_TRUE(r->mesh()->vertices.empty());
    EXPECT_TRUE(r->mesh()->triangles.empty());
    EXPECT_TRUE(log_->ContainsSubstring("given twice"));
}

TEST_F(SlotRendererTest, LookupsRefuseTheWrongKindOfSide) {
    SlotRenderer* r = Renderer();
    // Returns the text of the std::invalid_argument that the call throws. An exception of another
    // type is not caught here and fails the test.
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(message([&] { r->BorderRect(Side::TopLeft); }), "The side is not straight");
    EXPECT_EQ(message([&] { r->OuterCornerUVRect(Side::Top); }), "The side is straight");
    EXPECT_EQ(message([&] { r->InnerCornerUVRect(Side::Left); }), "The side is straight");
    // Unlike the rectangle lookups, BorderSize does not throw for a diagonal side but answers 0.
    EXPECT_EQ(r->BorderSize(Side::BottomRight), 0.0f);
    EXPECT_EQ(r->BorderSize(Side::Top), r->sizeTop);
    EXPECT_EQ(r->InnerCornerUVRect(Side::BottomLeft), r->iBR);
    EXPECT_EQ(r->OuterCornerUVRect(Side::BottomLeft), r->oTL);
}

}  // namespace
