/*
 * Checks the band of light that sweeps across a quad: where its middle is at a given time, how
 * strong it is at a point, and whether the triangles cut for drawing show that same strength.
 * LightBand::At reads the settings from a material and gives nothing when no band is to be seen.
 * The band it gives then answers Strength for single points and goes into LitTriangles together
 * with the mesh.
 */
#include "engine/ui/LightBand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/Mesh.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Angle and scale stay fixed, so the tests here share one band shape: half width 0.125 and slant
// 0.5.
Material Light(float duration, float interval, float dir = -1, float power = 1) {
    Material m;
    m.SetFloat("_LightPower", power);
    m.SetFloat("_LightDuration", duration);
    m.SetFloat("_LightInterval", interval);
    m.SetFloat("_LightAngle", 2);
    m.SetFloat("_LightScale", 1);
    m.SetFloat("_DirFactor", dir);
    return m;
}

TEST(LightBandTest, SweepsOnceEachIntervalInTheDirectionAsked) {
    struct Case {
        double seconds;
        float dir;
        std::optional<float> centre;  // none: between sweeps
    };
    // The band reaches 0.125 + 0.25 past each side: it starts at -0.375 and ends at 1.375.
    const Case cases[] = {
        {0, -1, -0.375f}, {0.25, -1, 0.5f}, {0.125, -1, 0.0625f}, {0.6, -1, std::nullopt},
        {1.25, -1, 0.5f}, {0.125, 1, 0.9375f}, {0, 1, 1.375f},
    };
    // A sweep covers 1.75 in 0.5 s, so after 0.125 s the middle is at -0.375 + 0.4375 = 0.0625.
    // The interval runs from start to start: 1.25 s is 0.25 s into the second sweep, and 0.6 s
    // falls in the pause.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s, direction " << c.dir);
        const auto band = LightBand::At(Light(0.5f, 1, c.dir), c.seconds);
        ASSERT_EQ(band.has_value(), c.centre.has_value());
        if (band) {
            EXPECT_NEAR(band->centre, *c.centre, 1e-4f);
        }
    }
    EXPECT_FALSE(LightBand::At(Material{}, 0)) << "a material with no light values";
    EXPECT_FALSE(LightBand::At(Light(0.5f, 1, -1, 0), 0.2)) << "no power, no light";
}

TEST(LightBandTest, BrightestOnTheSlantedMiddleLineAndGoneAtTheEdges) {
    const LightBand band = *LightBand::At(Light(0.5f, 1, -1, 0.8f), 0.25);
    EXPECT_FLOAT_EQ(band.halfWidth, 0.125f);
    EXPECT_FLOAT_EQ(band.slant, 0.5f);
    EXPECT_FLOAT_EQ(band.Strength({0.5f, 0.5f}), 0.8f);
    EXPECT_FLOAT_EQ(band.Strength({0.75f, 1}), 0.8f) << "the middle line leans across as it goes up";
    // 0.0625 from the middle is half the half width, so half of 0.8 is left. The strength falls in
    // a straight line and reaches zero at 0.625.
    EXPECT_NEAR(band.Strength({0.5625f, 0.5f}), 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(band.Strength({0.625f, 0.5f}), 0);
    EXPECT_FLOAT_EQ(band.Strength({0.1f, 0.5f}), 0);
}

// Interpolating the lit triangles' strengths gives the band's strength wherever a triangle lies, and
// every lit point of the quad lies in one.
TEST(LightBandTest, LitTrianglesShowTheBandExactly) {
    ui::Mesh quad;
    auto corner = [](float u, float v) { return Vertex{{u * 200, v * 100, 0}, {}, {u, v}}; };
    quad.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    // The middle is at 0.675 here and leans to 0.925 at the top, so the band's right edge runs
    // past the quad and has to be clipped.
    const LightBand band = *LightBand::At(Light(0.5f, 1), 0.3);
    const auto lit = LitTriangles(quad, band);
    ASSERT_FALSE(lit.empty());
    ASSERT_EQ(lit.size() % 3, 0u);
    for (const LitVertex& v : lit) EXPECT_NEAR(v.position.x, v.uv.x * 200, 1e-3f);

    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 40; ++j) {
            // The uneven offsets keep the samples away from the quad's borders and from round
            // coordinates.
            const Vec2 p{(static_cast<float>(i) + 0.37f) / 40, (static_cast<float>(j) + 0.61f) / 40};
            std::optional<float> found;
            for (size_t t = 0; t < lit.size() && !found; t += 3) {
                const Vec2 a = lit[t].uv, b = lit[t + 1].uv, c = lit[t + 2].uv;
                // Twice the signed area. The weights below are divided by it, so the winding of a
                // triangle does not matter.
                const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
                if (std::abs(area) < 1e-9f) continue;
                const float wb = ((p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y)) / area;
                const float wc = ((b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y)) / area;
                const float wa = 1 - wb - wc;
                // The small slack lets a point on a shared edge count as inside despite rounding.
                if (wa < -1e-5f || wb < -1e-5f || wc < -1e-5f) continue;
                found = wa * lit[t].strength + wb * lit[t + 1].strength + wc * lit[t + 2].strength;
            }
            SCOPED_TRACE(testing::Message() << "at " << p.x << ", " << p.y);
            // Only a lit point must lie in a triangle. An unlit one may lie in none, but if it
            // does lie in one, the strength there must still agree.
            if (band.Strength(p) > 1e-4f) {
                ASSERT_TRUE(found.has_value());
            }
            if (found) {
                EXPECT_NEAR(*found, band.Strength(p), 1e-4f);
            }
        }
}

}  // namespace
