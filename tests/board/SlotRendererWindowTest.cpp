/*
 * Draws a SlotRenderer's cells into an in-memory SDL surface and judges the picture by sampling
 * single pixels. SetUp chains surface, software renderer, engine window, sprite loader and camera;
 * the test then rebuilds the cells, draws once, and At turns a point in the node's local space
 * into a pixel. Sampling before Draw would read a surface without the cells. The tests are
 * compiled only where CHIPFALL_HAVE_WINDOW is defined.
 */
#include <gtest/gtest.h>

#ifdef CHIPFALL_HAVE_WINDOW

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/SlotRenderer.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Window.h"
#include "support/EngineFixture.h"

namespace {

using Vexmor::GameCore::int2;
using Vexmor::GameCore::SlotRenderer;

struct Rgba {
    int r, g, b, a;
};

// The cell area drawn with the game's own fill and frame pictures, on a software renderer.
class SlotRendererWindowTest : public testsupport::EngineTest {
protected:
    static constexpr int kWidth = 720, kHeight = 1280;  // 128 pixels per world unit
    static constexpr float kPitch = 0.77f;

    void SetUp() override {
        EngineTest::SetUp();
        // RGBA32 fixes the byte order in memory as r, g, b, a on any platform, which At relies on
        // when it reads the four bytes.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        window_ = engine::Window::ForRenderer(renderer_);
        // Pictures are found from the source folder, not the working directory. A file that cannot
        // be opened leaves the stream failed and gives a null sprite.
        window_->SetSpriteLoader([](const std::string& path) -> std::shared_ptr<engine::Sprite> {
            std::ifstream in(std::string(CHIPFALL_SOURCE_DIR) + "/content/Export/" + path + ".png", std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            std::string error;
            return in ? engine::Sprite::FromBytes(path, bytes.str(), error) : nullptr;
        });
        engine::Node* cam = engine::Node::Create("Camera");
        cam->SetPosition({0, 0, -10});
        camera_ = cam->AddComponent<engine::Camera>();
    }

    // Goes in reverse order of creation: the window draws through the renderer, and the renderer
    // draws into the surface. TearDown also runs after a failed assertion in SetUp, so the
    // renderer may still be null.
    void TearDown() override {
        window_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        EngineTest::TearDown();
    }

    // The pixel over a point of the renderer's local space.
    Rgba At(const engine::Node* node, float x, float y) {
        const engine::Vec2 screen = camera_->WorldToScreenPoint(node->TransformPoint({x, y, 0}));
        const engine::Vec2 at = window_->ScreenToWindow(screen);
        // Rows are surface_->pitch bytes apart, which can be more than 720 * 4. The offset is not
        // range-checked, so the point has to lie on the surface.
        const auto* p = static_cast<const unsigned char*>(surface_->pixels) +
                        static_cast<int>(at.y) * surface_->pitch + static_cast<int>(at.x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::Window> window_;
    engine::Camera* camera_ = nullptr;
};

TEST_F(SlotRendererWindowTest, TheFrameClosesAroundHolesAndPinches) {
    // A ring around a hole at (1, 1) and a cell touching the ring only at the corner of (2, 2).
    std::vector<int2> cells;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (x != 1 || y != 1) cells.emplace_back(x, y);
    cells.emplace_back(3, 3);
    engine::Node* node = engine::Node::Create("Cells");
    // Centres the four-by-four cell area on the camera. The background sample at local (-1, -1)
    // then sits at -2.54, within the half width of 720 / 128 / 2, about 2.81.
    node->SetPosition({-2 * kPitch, -2 * kPitch, 0});
    auto* r = node->AddComponent<SlotRenderer>();
    r->Rebuild(cells);
    window_->Draw();
    if (const char* out = std::getenv("CHIPFALL_SLOT_SHOT")) IMG_SavePNG(surface_, out);

    const Rgba background = At(node, -1, -1);
    auto isBackground = [&](Rgba c) { return c.r == background.r && c.g == background.g && c.b == background.b; };
    auto isFill = [](Rgba c) { return std::abs(c.r - 44) < 12 && std::abs(c.g - 52) < 12 && std::abs(c.b - 76) < 12; };
    // Frame means whatever is neither background nor fill, so antialiased shades of the line count
    // too.
    auto isFrame = [&](Rgba c) { return !isBackground(c) && !isFill(c); };
    const float s = kPitch, line = 0.04f;

    EXPECT_TRUE(isFill(At(node, 0.5f * s, 0.5f * s)));
    EXPECT_TRUE(isFill(At(node, 3.5f * s, 3.5f * s)));
    EXPECT_TRUE(isBackground(At(node, 1.5f * s, 1.5f * s))) << "the hole stays open";
    EXPECT_TRUE(isBackground(At(node, 3.5f * s, 2.5f * s)));
    // The frame line runs along the outline, the hole's edge and through the corners.
    for (float t = 0.05f; t < 3.0f; t += 0.1f) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(isFrame(At(node, t * s, -line)));
        EXPECT_TRUE(isFrame(At(node, -line, t * s)));
    }
    for (float t = 1.05f; t < 2.0f; t += 0.1f) {
        SCOPED_TRACE(t);
        // The hole's frame is drawn inside the hole, 0.04 from its edge: along its bottom at y =
        // 0.81 and along its right side at x = 1.50.
        EXPECT_TRUE(isFrame(At(node, t * s, s + line)));
        EXPECT_TRUE(isFrame(At(node, 2 * s - line, t * s)));
    }
    // The pinch is bridged with fill, and framed on both sides.
    EXPECT_TRUE(isFill(At(node, 3 * s, 3 * s)));
    // Both samples lie just outside cell (2, 2), 0.2 before the pinch, in the two empty cells on
    // either side of the diagonal.
    EXPECT_TRUE(isFrame(At(node, 3 * s + line, 3 * s - 0.2f)));
    EXPECT_TRUE(isFrame(At(node, 3 * s - 0.2f, 3 * s + line)));
}

}  // namespace

#endif  // CHIPFALL_HAVE_WINDOW
