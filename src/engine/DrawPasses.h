#pragma once

#include <vector>

namespace engine {

class Camera;
class MeshRenderer;
class ParticleSystem;
class SpriteClip;
class SpriteRenderer;
namespace ui {
class Graphic;
}

struct SpriteDraw {
    // One of the three is set.
    SpriteRenderer* renderer = nullptr;
    MeshRenderer* mesh = nullptr;
    ParticleSystem* particles = nullptr;
    // The nearest clip above the sprite that clips its layer; null for none.
    const SpriteClip* clip = nullptr;
};

// What one camera draws, in order: the sprites, meshes and particles on the layers its mask holds (by sorting order, then
// scene order), then the graphics of the canvases that draw through it. The last pass has no camera:
// canvases whose camera is missing, then overlay canvases.
struct DrawPass {
    Camera* camera = nullptr;
    std::vector<SpriteDraw> sprites;
    std::vector<ui::Graphic*> graphics;
};

// The passes of the engine's current scene: active cameras by depth (scene order among equal
// depths), then the pass without a camera.
std::vector<DrawPass> BuildDrawPasses();

}  // namespace engine
