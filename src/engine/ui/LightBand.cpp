/*
 * Computes a band of light sweeping over a picture and cuts a mesh down to the part it lights.
 * LightBand::At turns material values and a time into a band, or nothing between sweeps.
 * LitTriangles then clips each triangle against that band and takes vertex strengths from
 * LightBand::Strength.
 */
#include "engine/ui/LightBand.h"

#include <algorithm>
#include <cmath>

#include "engine/Mesh.h"

namespace engine::ui {

namespace {

constexpr float kBandWidth = 0.25f;  // in uv, at a light scale of 1

LitVertex Between(const LitVertex& a, const LitVertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
            a.strength + (b.strength - a.strength) * t};
}

// Keeps the part of the polygon where sign * (offset - edge) >= 0.
std::vector<LitVertex> ClipTo(const std::vector<LitVertex>& polygon, const LightBand& band, float edge, float sign) {
    std::vector<LitVertex> out;
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const LitVertex& a = polygon[i];
        const LitVertex& b = polygon[(i + 1) % n];
        // The edge crosses the line when one end is kept and the other isn't, so da - db can't be
        // zero there. With da = 1 and db = -3 the cut lies at t = 0.25.
        const float da = sign * (band.Offset(a.uv) - edge), db = sign * (band.Offset(b.uv) - edge);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) out.push_back(Between(a, b, da / (da - db)));
    }
    return out;
}

}  // namespace

std::optional<LightBand> LightBand::At(const Material& material, double seconds) {
    if (!material.floats.count("_LightDuration")) return std::nullopt;
    const double duration = std::max(0.01, static_cast<double>(material.GetFloat("_LightDuration")));
    // Never shorter than the duration, so a sweep finishes before the next begins: duration 2 with
    // interval 1 repeats every 2 seconds.
    const double interval = std::max(duration, static_cast<double>(material.GetFloat("_LightInterval", 1)));
    const double phase = std::fmod(std::max(seconds, 0.0), interval);
    const float power = material.GetFloat("_LightPower", 1);
    if (phase >= duration || power <= 0) return std::nullopt;

    LightBand band;
    band.power = power;
    band.halfWidth = std::max(0.01f, kBandWidth * material.GetFloat("_LightScale", 1) * 0.5f);
    const float angle = material.GetFloat("_LightAngle", 2);
    // An angle of 0 gives an upright band instead of a division by zero; the default 2 gives a
    // slant of 0.5.
    band.slant = angle != 0 ? 1 / angle : 0;
    // From wholly off one side to wholly off the other; a negative direction factor sweeps left to right.
    const float reach = band.halfWidth + std::abs(band.slant) * 0.5f;
    float t = static_cast<float>(phase / duration);
    if (material.GetFloat("_DirFactor", -1) >= 0) t = 1 - t;
    // With half width 0.125 and slant 0.5, reach is 0.375 and the centre runs from -0.375 to
    // 1.375.
    band.centre = -reach + t * (1 + 2 * reach);
    return band;
}

float LightBand::Strength(Vec2 uv) const {
    return power * std::max(0.0f, 1 - std::abs(Offset(uv)) / halfWidth);
}

std::vector<LitVertex> LitTriangles(const Mesh& mesh, const LightBand& band) {
    std::vector<LitVertex> out;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::vector<LitVertex> triangle;
        for (size_t k = 0; k < 3; ++k) {
            const size_t at = mesh.indices[i + k];
            // An index out of range leaves the triangle short, and the size check below drops it.
            if (at >= mesh.vertices.size()) break;
            const Vertex& v = mesh.vertices[at];
            triangle.push_back({v.position.xy(), v.uv, band.Strength(v.uv)});
        }
        if (triangle.size() != 3) continue;
        // The rising and the falling half of the band: the strength is linear within each.
        for (float side : {-1.0f, 1.0f}) {
            // For side -1 the two cuts keep offsets from -halfWidth to 0, for side 1 those from 0
            // to halfWidth.
            auto part = ClipTo(triangle, band, 0, side);
            part = ClipTo(part, band, side * band.halfWidth, -side);
            // Worked out afresh because interpolated values are wrong across the peak: a triangle
            // whose corners all lie outside the band has strength 0 at each, even where the middle
            // line crosses it.
            for (LitVertex& v : part) v.strength = band.Strength(v.uv);
            // Fans the convex part out from its first corner, so five corners give three triangles
            // and fewer than three give none.
            for (size_t k = 1; k + 1 < part.size(); ++k) out.insert(out.end(), {part[0], part[k], part[k + 1]});
        }
    }
    return out;
}

}  // namespace engine::ui
