#pragma once

#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Mesh.h"

namespace engine {
class Material;
}

namespace engine::ui {

// The moving light a material's light values describe: every "_LightInterval" seconds a slanted band
// sweeps once across the picture, taking "_LightDuration" seconds, brightest along its middle.
// Positions are in the picture's uv (0..1 across and up).
struct LightBand {
    float centre = 0;     // where the middle line crosses half height
    float halfWidth = 0;  // from the middle line to where the light ends
    float slant = 0;      // how far across the middle line moves per unit up
    float power = 0;      // brightness on the middle line (1 doubles the picture's colour)

    // The band at the given time; none between sweeps or when the material holds no light values.
    static std::optional<LightBand> At(const Material& material, double seconds);

    // Brightness at a point: power on the middle line, falling straight to 0 at the band's edges.
    float Strength(Vec2 uv) const;
    float Offset(Vec2 uv) const { return uv.x - (centre + slant * (uv.y - 0.5f)); }
};

struct LitVertex {
    Vec2 position;  // in the graphic's local space
    Vec2 uv;
    float strength = 0;
};

// The parts of the mesh's triangles the band lights, as triangles (three vertices each). The strength
// is linear over each, so drawn with interpolated colours they show the band exactly.
std::vector<LitVertex> LitTriangles(const Mesh& mesh, const LightBand& band);

}  // namespace engine::ui
