/*
 * Tests the engine's window by drawing real scenes into a small surface in memory and reading the
 * pixels back; it is built where the windowed engine is. Each test builds nodes, draws a frame,
 * then probes points given in engine screen pixels, which the window maps to surface pixels. The
 * fixture keeps one copy of the last picture, dropped at each DrawFrame, so several probes share
 * one read. Expected positions come from the camera's own projection or from widget rects in
 * screen pixels. Later tests feed SDL events into the window, and the last ones open windows under
 * changed environment variables.
 */
#include "engine/Window.h"

#include <gtest/gtest.h>

#ifdef CHIPFALL_HAVE_WINDOW

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Mesh.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteClip.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LightBand.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Plain ints rather than bytes, so a failed check prints numbers instead of characters and
// EXPECT_NEAR can work on single channels.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// GoogleTest picks this up to print a colour in a failure message, for example (255, 0, 0).
std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// The surface as PNG bytes; frees the surface.
std::string EncodePng(SDL_Surface* s) {
    // The buffer has a fixed size, so the picture's PNG must fit in 64 KiB; the 4x4 pictures used
    // here take a tiny part of it.
    std::vector<char> buffer(64 * 1024);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The final 0 leaves the stream open, because its position after the write is what tells how
    // many bytes the PNG took.
    IMG_SavePNG_RW(s, rw, 0);
    const auto size_written = static_cast<size_t>(SDL_RWtell(rw));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return std::string(buffer.data(), size_written);
}

// A square picture of one colour; white, so a tint shows as it is.
std::string WhitePng(int size, Uint8 r = 255, Uint8 g = 255, Uint8 b = 255) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    return EncodePng(s);
}

// A white square whose right half is see-through.
std::string HalfClearPng(int size) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    // The clear pixels are white too, with only their alpha at 0. A fill writes its values without
    // blending, so the second fill simply replaces the left half: for size 4, columns 0 and 1 are
    // solid and 2 and 3 are clear.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
    const SDL_Rect left{0, 0, size / 2, size};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    return EncodePng(s);
}

// Draws into a 180x320 surface: the engine's 720x1280 screen at a quarter of its size.
class WindowTest : public testsupport::EngineTest {
protected:
    // A quarter of the screen each way, so one surface pixel stands for a 4x4 block of screen
    // pixels. Probes need to stay a few screen pixels away from an edge.
    static constexpr int kWidth = 180, kHeight = 320;

    void SetUp() override {
        EngineTest::SetUp();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        // The software renderer draws straight into surface_, so no display is needed and a test
        // can also touch the pixels directly.
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        window_ = Window::ForRenderer(renderer_);
        ASSERT_NE(window_, nullptr);
        const std::string png = WhitePng(4), red = WhitePng(4, 255, 0, 0), halfClear = HalfClearPng(4);
        // Stands in for the asset files: three known paths give pictures, and others give null as
        // a missing file would. The PNG strings are captured by value because the loader is called
        // long after SetUp has returned.
        window_->SetSpriteLoader([this, png, red, halfClear](const std::string& path) -> std::shared_ptr<Sprite> {
            // Recorded before the path is checked, so requests for missing pictures are counted as
            // well.
            asked_.push_back(path);
            std::string error;
            if (path == "Texture/HalfClear") return Sprite::FromBytes(path, halfClear, error);
            if (path != "Texture/White" && path != "Texture/Red") return nullptr;
            return Sprite::FromBytes(path, path == "Texture/Red" ? red : png, error);
        });
    }

    // Goes in reverse order of use: the window draws with the renderer, and the renderer draws
    // into the surface. GoogleTest runs this even after a failed ASSERT in SetUp, hence the check
    // for a null renderer.
    void TearDown() override {
        window_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        EngineTest::TearDown();
    }

    // Takes a point with y running up from the bottom and reads the surface pixel holding it,
    // cutting off fractions. World point (1, 2) under the default test camera is screen (488,
    // 896), which is surface pixel (122, 96).
    Rgb PixelAtScreen(Vec2 screen) {
        const Vec2 at = window_->ScreenToWindow(screen);
        return Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    // Reads the whole picture back on the first probe after a draw and answers later probes from
    // that copy. Code that draws other than through DrawFrame must clear pixels_ itself, or it
    // sees the old picture. There is no bounds check, so x must lie in 0..179 and y in 0..319.
    Rgb Pixel(int x, int y) {
        if (pixels_.empty()) {
            pixels_.resize(static_cast<size_t>(kWidth * kHeight * 4));
            EXPECT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(), kWidth * 4), 0)
                << SDL_GetError();
        }
        // Rows run from the top with 4 bytes a pixel: (122, 96) starts at (96 * 180 + 122) * 4 =
        // 69608. RGBA32 means that byte order on any machine, so the next three bytes are red,
        // green and blue.
        const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }

    void DrawFrame() {
        // An empty buffer is the sign that the picture must be read again.
        pixels_.clear();
        window_->Draw();
    }

    Camera* MakeCamera() {
        Node* n = Node::Create("Camera");
        // Set back along z so that the sprites, which sit at z = 0, are in front of it. At 128
        // screen pixels a world unit, the view is 10 units high and centred on the camera's x and
        // y.
        n->SetPosition({0, 0, -10});
        return n->AddComponent<Camera>();
    }

    SpriteRenderer* MakeSprite(Vec3 at, float scale, Color colour, int order) {
        Node* n = Node::Create("Sprite");
        n->SetPosition(at);
        n->SetLocalScale({scale, scale, 1});
        auto* r = n->AddComponent<SpriteRenderer>();
        // White, so the tint given as colour is the colour that reaches the screen. Tests that
        // need another picture overwrite the path on the returned component.
        r->sprite = "Texture/White";
        r->color = colour;
        r->sortingOrder = order;
        return r;
    }

    // Makes a canvas child whose place is given directly in screen pixels, by its centre and size,
    // and returns the component asked for. Centre (360, 640) with size (200, 100) covers x
    // 260..460 and y 590..690.
    template <class T>
    T* Widget(Node* canvas, Vec2 centre, Vec2 size) {
        Node* n = Node::Create("Widget", canvas);
        Rect& rect = Rect::Of(*n);
        // With both anchors on the canvas's lower left corner the rect does not stretch with its
        // parent, so the size delta is its full size and the anchored position counts from that
        // corner.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(centre);
        return n->AddComponent<T>();
    }

    Node* MakeCanvas() {
        Node* n = Node::Create("Canvas");
        n->AddComponent<Canvas>();
        // Needed by the test that clicks a button; tests that just draw are not affected by it.
        n->AddComponent<HitTester>();
        return n;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Window> window_;
    std::vector<std::string> asked_;
    std::vector<unsigned char> pixels_;
};

// What the window paints where nothing else is drawn. It has to match the window's own clear
// colour, since many checks use it to mean that a spot is empty.
constexpr Rgb kBackground{24, 28, 40};

TEST_F(WindowTest, SpritesLandWhereTheCameraProjectsThemInSortingOrder) {
    Camera* camera = MakeCamera();
    // 4 pixels at 100 per unit, scaled by 25: one world unit, 128 screen pixels, 32 drawn.
    MakeSprite({1, 2, 0}, 25, {1, 0, 0, 1}, 1);
    // Made after the red one but given a lower order, so the check on top fails if sprites are
    // drawn in the order they were made.
    MakeSprite({1, 2, 0}, 25, {0, 1, 0, 1}, 0);  // below the red one
    MakeSprite({-1.5f, -3, 0}, 25, {0, 0, 1, 1}, 0);
    // The loader gives null for this path; the sprite covers the middle of the screen, where the
    // background must still show.
    MakeSprite({0, 0, 0}, 25, {1, 1, 1, 1}, 0)->sprite = "Texture/Missing";

    DrawFrame();
    const Vec2 red = camera->WorldToScreenPoint({1, 2, 0});
    EXPECT_EQ(PixelAtScreen(red), (Rgb{255, 0, 0})) << "the higher sorting order draws on top";
    // The sprite spans 64 pixels each way from its centre, so 50 across and 50 up is still inside,
    // near its corner.
    EXPECT_EQ(PixelAtScreen(red + Vec2{50, 50}), (Rgb{255, 0, 0})) << "inside the sprite's unit square";
    EXPECT_EQ(PixelAtScreen(red + Vec2{80, 0}), kBackground) << "past the sprite's half width of 64";
    EXPECT_EQ(PixelAtScreen(camera->WorldToScreenPoint({-1.5f, -3, 0})), (Rgb{0, 0, 255}));
    EXPECT_EQ(PixelAtScreen(camera->WorldToScreenPoint({0, 0, 0})), kBackground) << "no picture, nothing drawn";

    // The camera moves: the sprites move the other way on screen.
    camera->GetNode()->SetPosition({1, 2, -10});
    DrawFrame();
    // The camera now stands over the red sprite's x and y, so the sprite must be in the exact
    // middle of the 720x1280 screen.
    EXPECT_EQ(PixelAtScreen({360, 640}), (Rgb{255, 0, 0}));

    // A missing picture is asked for once, then again only after a while.
    asked_.clear();
    // Both the loaded white picture and the missing one are already known to the window, so three
    // more frames must not reach the loader at all.
    for (int i = 0; i < 3; ++i) DrawFrame();
    EXPECT_TRUE(asked_.empty());
}

TEST_F(WindowTest, ParticlesBurstOutFromTheirNodeAndAreGoneAfterTheirLifetime) {
    Camera* camera = MakeCamera();
    Node* n = Node::Create("Burst");
    n->SetPosition({0, 0, 0});
    auto* p = n->AddComponent<ParticleSystem>();
    p->startColor = {1, 0, 0, 1};
    p->count = 8;
    // Without gravity the sparks move by the burst alone, so their distance from the node does not
    // depend on which way they flew.
    p->gravity = 0;
    p->size = 0.3f;

    // At play every spark sits on the node.
    DrawFrame();
    EXPECT_EQ(PixelAtScreen(camera->WorldToScreenPoint({0, 0, 0})), (Rgb{255, 0, 0}));

    // A moment later they have flown out: the middle is empty, and the sparks fade as they go.
    StepFrames(12);
    DrawFrame();
    EXPECT_EQ(PixelAtScreen(camera->WorldToScreenPoint({0, 0, 0})), kBackground);
    const auto sparks = p->Sparks();
    ASSERT_EQ(sparks.size(), 8u);
    for (const auto& s : sparks) {
        // The offset is measured from the node, and hypot gives its length whatever the spark's
        // direction.
        EXPECT_GT(std::hypot(s.offset.x, s.offset.y), 0.2f);
        EXPECT_LT(s.alpha, 1.0f);
    }

    // Past the lifetime nothing is left to draw, though the system still counts as playing.
    StepFrames(40);
    EXPECT_TRUE(p->Sparks().empty());
    EXPECT_TRUE(p->isPlaying());

    // A looping one keeps count sparks a second coming; a stopped one shows none.
    p->loop = true;
    p->Play();
    // The single burst above was gone after 12 + 40 = 52 steps, so sparks still present after 60
    // must come from the looping.
    StepFrames(60);
    EXPECT_FALSE(p->Sparks().empty());
    p->Stop();
    EXPECT_TRUE(p->Sparks().empty());
}

TEST_F(WindowTest, MeshesShowTheirFillAndAtlasTrianglesAmongSprites) {
    Camera* camera = MakeCamera();
    Node* n = Node::Create("Mesh");
    auto mesh = std::make_shared<engine::Mesh>("Mesh_SRMesh");
    // A fill quad (uv2 marks it) at x 0..1 whose uv starts in the fourth copy, and an atlas quad at x 2..3.
    for (float x0 : {0.0f, 2.0f}) {
        const bool fill = x0 == 0;
        // Indices count through the whole mesh, so each quad's triangles start at the number of
        // vertices already there: 0 for the first quad, 4 for the second.
        const int base = static_cast<int>(mesh->vertices.size());
        for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
            mesh->vertices.push_back({x0 + static_cast<float>(dx), static_cast<float>(dy), 0});
            // Both quads get the same uv, running from 3 to 4. For the fill that means a repeat of
            // its texture; the atlas quad is placed by uv2 instead, which runs from 0 to 1.
            mesh->uv.push_back({3.0f + static_cast<float>(dx), static_cast<float>(dy)});
            mesh->uv2.push_back(fill ? Vec2{-1, 0} : Vec2{static_cast<float>(dx), static_cast<float>(dy)});
        }
        // Two triangles share the edge between corners 1 and 2, the lower right and the upper
        // left, and together cover the quad.
        for (int i : {1, 0, 2, 2, 3, 1}) mesh->triangles.push_back(base + i);
    }
    n->AddComponent<engine::MeshFilter>()->mesh = mesh;
    auto* r = n->AddComponent<engine::MeshRenderer>();
    r->material = std::make_shared<engine::Material>();
    // Different colours for the two textures, so the checks can tell which one a triangle took:
    // red for the fill, white for the atlas.
    r->material->texture = "Texture/Red";
    r->material->atlas = "Texture/White";
    // At scale 10 the sprite is 0.4 units wide and covers x 2.55 to 2.95. The probe at 2.2
    // therefore sees the bare atlas quad and the one at 2.75 sees the sprite.
    MakeSprite({2.75f, 0.5f, 0}, 10, {0, 1, 0, 1}, 1);  // above the mesh, over part of its atlas quad

    DrawFrame();
    EXPECT_EQ(PixelAtScreen(camera->WorldToScreenPoint({0.5f, 0.5f, 0})), (Rgb{255, 0, 0}));
    EXPECT_EQ(PixelAtScreen(camera->WorldToScreenPoint({2.2f, 0.5f, 0})), (Rgb{255, 255, 255}));
    EXPECT_EQ(PixelAtScreen(camera->WorldToScreenPoint({2.75f, 0.5f, 0})), (Rgb{0, 255, 0}));
    EXPECT_EQ(PixelAtScreen(camera->WorldToScreenPoint({1.5f, 0.5f, 0})), kBackground);

    // Lifts the mesh over the sprite, whose order is 1, so the same spot turns from green to the
    // atlas's white.
    r->sortingOrder = 2;
    DrawFrame();
    EXPECT_EQ(PixelAtScreen(camera->WorldToScreenPoint({2.75f, 0.5f, 0})), (Rgb{255, 255, 255}));
}

// A picture drawn at one size frame after frame is scaled once and then copied; it must look the same
// as when it was scaled each time, blending where it is see-through or faded.
TEST_F(WindowTest, PicturesDrawnAtAFixedSizeLookTheSameFromTheirKeptCopy) {
    struct Case {
        const char* picture;
        float alpha;
        Rgb left, right;  // over a red sprite below
    };
    // White at half alpha over red keeps red at 255 and brings green and blue to about 0.5 * 255 =
    // 128. Where the picture is clear, the red below stays as it is.
    const Case cases[] = {
        {"Texture/White", 1, {255, 255, 255}, {255, 255, 255}},
        {"Texture/White", 0.5f, {255, 128, 128}, {255, 128, 128}},
        {"Texture/HalfClear", 1, {255, 255, 255}, {255, 0, 0}},
        {"Texture/HalfClear", 0.5f, {255, 128, 128}, {255, 0, 0}},
    };
    Camera* camera = MakeCamera();
    // Larger than the sprite on top (1.2 units against 1), so both probes, 30 pixels either side
    // of the centre, have red behind them.
    MakeSprite({0, 0, 0}, 30, {1, 0, 0, 1}, 0);
    SpriteRenderer* top = MakeSprite({0, 0, 0}, 25, {1, 1, 1, 1}, 1);
    const Vec2 centre = camera->WorldToScreenPoint({0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " at alpha " + std::to_string(c.alpha));
        top->sprite = c.picture;
        top->color = {1, 1, 1, c.alpha};
        std::vector<std::vector<unsigned char>> frames;
        for (int i = 0; i < 3; ++i) {
            DrawFrame();
            const Rgb left = PixelAtScreen(centre + Vec2{-30, 0}), right = PixelAtScreen(centre + Vec2{30, 0});
            // One step of tolerance allows for rounding in the blend.
            EXPECT_NEAR(left.r, c.left.r, 1);
            EXPECT_NEAR(left.g, c.left.g, 1);
            EXPECT_NEAR(right.g, c.right.g, 1);
            EXPECT_NEAR(right.b, c.right.b, 1);
            // Comes after the probes on purpose: they are what fills pixels_ after DrawFrame
            // emptied it. Stored earlier, each frame would be empty and the comparison below would
            // pass whatever was drawn.
            frames.push_back(pixels_);
        }
        EXPECT_EQ(frames[0], frames[2]) << "the kept copy draws what scaling each frame drew";
    }
}

// The window's loop draws a frame only when it differs from the one on screen, or the window was shown
// again; a mark left on the surface tells whether it drew.
TEST_F(WindowTest, TheLoopDrawsAFrameOnlyWhenSomethingChanged) {
    Camera* camera = MakeCamera();
    SpriteRenderer* sprite = MakeSprite({1, 2, 0}, 25, {1, 0, 0, 1}, 0);
    const SDL_Rect corner{0, 0, 2, 2};
    // Paints on the surface behind the window's back, so the window has no reason to draw. A real
    // draw repaints the corner and wipes the mark.
    auto mark = [&] { SDL_FillRect(surface_, &corner, SDL_MapRGBA(surface_->format, 255, 0, 255, 255)); };
    auto marked = [&] {
        // Run draws without going through DrawFrame, so the kept pixels have to be dropped before
        // looking.
        pixels_.clear();
        return Pixel(0, 0) == Rgb{255, 0, 255};
    };
    // Puts the present scene on screen first; without it the second Run would have a new frame to
    // draw and would wipe the mark.
    window_->Run(GetEngine(), 0.05);
    mark();
    window_->Run(GetEngine(), 0.05);
    EXPECT_TRUE(marked()) << "nothing changed, nothing drawn";

    sprite->GetNode()->SetPosition({-1, 2, 0});
    window_->Run(GetEngine(), 0.05);
    EXPECT_FALSE(marked());
    pixels_.clear();
    EXPECT_EQ(PixelAtScreen(camera->WorldToScreenPoint({-1, 2, 0})), (Rgb{255, 0, 0}));

    mark();
    // The scene is the same as in the last frame, so the expose event is the one reason left for
    // the loop to draw.
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    window_->HandleEvent(exposed);
    window_->Run(GetEngine(), 0.05);
    EXPECT_FALSE(marked()) << "an uncovered window is drawn again";

    mark();
    window_->Draw();
    EXPECT_FALSE(marked()) << "drawing on request always draws";
}

TEST_F(WindowTest, CamerasDrawTheirOwnLayersByDepthAndAClipMasksTheBoard) {
    Camera* cells = MakeCamera();
    cells->cullingMask = Camera::LayerBit(1);
    // Stands in the same place as the first camera, so both project a world point to the same
    // screen point and the checks may use either.
    Camera* chips = MakeCamera();
    chips->cullingMask = Camera::LayerBit(2);
    chips->depth = 5;
    // The chip camera draws later: its sprite is on top whatever the sorting orders say.
    MakeSprite({1, 2, 0}, 25, {1, 0, 0, 1}, 50)->GetNode()->SetLayer(1);
    MakeSprite({1, 2, 0}, 25, {0, 1, 0, 1}, -50)->GetNode()->SetLayer(2);
    MakeSprite({-1.5f, -3, 0}, 25, {0, 0, 1, 1}, 0)->GetNode()->SetLayer(3);  // no camera draws layer 3

    // A board whose mask ends at x = 0: a chip straddling the edge shows only its inner half.
    Node* board = Node::Create("Board");
    auto* mask = board->AddComponent<SpriteClip>();
    // Centre -2 and width 4 give x from -4 to 0, and height 4 gives y from -2 to 2. The chip at
    // (0, -1) spans x -0.5 to 0.5, so the mask cuts it down the middle.
    mask->center = {-2, 0};
    mask->size = {4, 4};
    mask->layers = Camera::LayerBit(2);
    SpriteRenderer* edge = MakeSprite({0, -1, 0}, 25, {1, 1, 0, 1}, 0);
    edge->GetNode()->SetLayer(2);
    // Being under the board is what brings the chip under the mask. The green sprite is on layer 2
    // as well and lies outside the mask's area, yet it is expected to show.
    edge->GetNode()->SetParent(board, true);

    DrawFrame();
    EXPECT_EQ(PixelAtScreen(chips->WorldToScreenPoint({1, 2, 0})), (Rgb{0, 255, 0}));
    EXPECT_EQ(PixelAtScreen(cells->WorldToScreenPoint({-1.5f, -3, 0})), kBackground);
    const Vec2 edgeAt = chips->WorldToScreenPoint({0, -1, 0});
    // 30 screen pixels are about 0.23 units, well inside the chip's half width of 0.5 on both
    // sides of the edge.
    EXPECT_EQ(PixelAtScreen(edgeAt + Vec2{-30, 0}), (Rgb{255, 255, 0})) << "inside the board";
    EXPECT_EQ(PixelAtScreen(edgeAt + Vec2{30, 0}), kBackground) << "outside the board's mask";

    mask->SetEnabled(false);
    DrawFrame();
    EXPECT_EQ(PixelAtScreen(edgeAt + Vec2{30, 0}), (Rgb{255, 255, 0}));
}

TEST_F(WindowTest, ScreenshotIsThePictureDrawn) {
    Camera* camera = MakeCamera();
    MakeSprite({1, 2, 0}, 25, {1, 0, 0, 1}, 0);
    const std::string path = *temp_ / "shot.png";
    std::string error;
    // No DrawFrame comes before this, so the call has to draw the scene itself.
    ASSERT_TRUE(window_->SaveScreenshot(path, error)) << error;

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // A loaded PNG may come in another pixel layout; the reader below counts on 4 bytes a pixel in
    // red, green, blue order.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, kWidth);
    EXPECT_EQ(shot->h, kHeight);
    auto at = [&](Vec2 screen) {
        const Vec2 p = window_->ScreenToWindow(screen);
        // Rows are stepped by pitch rather than width * 4, since a surface may pad its rows.
        const auto* px = static_cast<const unsigned char*>(shot->pixels) + static_cast<int>(p.y) * shot->pitch +
                         static_cast<int>(p.x) * 4;
        return Rgb{px[0], px[1], px[2]};
    };
    EXPECT_EQ(at(camera->WorldToScreenPoint({1, 2, 0})), (Rgb{255, 0, 0}));
    EXPECT_EQ(at({10, 10}), kBackground);
    SDL_FreeSurface(shot);

    // The folder does not exist, so the call must return false and say why.
    EXPECT_FALSE(window_->SaveScreenshot(*temp_ / "no/such/folder/shot.png", error));
    EXPECT_FALSE(error.empty());
}

// Upright images are copied as rects, turned ones are drawn as triangles: both show the picture the
// right way round, see-through where it is, over what is below.
TEST_F(WindowTest, ImagesShowTheirPictureUprightOrTurned) {
    Node* canvas = MakeCanvas();
    // A blue backdrop from 110 to 610, larger than the image on top, which covers 160 to 560. The
    // probe at 140 lies between the two left edges.
    Widget<Image>(canvas, {360, 640}, {500, 500})->SetColor({0, 0, 1, 1});
    auto* image = Widget<Image>(canvas, {360, 640}, {400, 400});
    image->SetSpritePath("Texture/HalfClear");
    struct Case {
        float degrees;
        Rgb left, right;
    };
    // A half turn swaps the sides, so the clear half, with blue showing through, moves from the
    // right to the left.
    const Case cases[] = {{0, {255, 255, 255}, {0, 0, 255}}, {180, {0, 0, 255}, {255, 255, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turned " << c.degrees);
        image->GetNode()->SetLocalEulerAngles({0, 0, c.degrees});
        for (int frame = 0; frame < 3; ++frame) {  // the copy is kept from the second frame on
            DrawFrame();
            EXPECT_EQ(PixelAtScreen({260, 640}), c.left);
            EXPECT_EQ(PixelAtScreen({460, 640}), c.right);
            EXPECT_EQ(PixelAtScreen({140, 640}), (Rgb{0, 0, 255})) << "outside the image";
        }
    }
}

// An image whose material holds light values shows the moving band over it, brightest on its middle
// line; the rest of the image, and an image between sweeps, look as they did.
TEST_F(WindowTest, AnImageShowsItsMaterialsLightBand) {
    Node* canvas = MakeCanvas();
    struct Case {
        const char* picture;  // none: a plain colour quad
        Color colour;
    };
    const Case cases[] = {{nullptr, {0.25f, 0.25f, 0.25f, 1}}, {"Texture/White", {0.25f, 0.25f, 0.25f, 1}}};
    // Lets engine time run on, so that the sweep is under way and its middle line lies inside the
    // image when it is drawn.
    StepFrames(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture ? c.picture : "a colour quad");
        auto* image = Widget<Image>(canvas, {360, 640}, {400, 400});
        if (c.picture) image->SetSpritePath(c.picture);
        image->SetColor(c.colour);
        auto material = std::make_shared<Material>();
        material->SetFloat("_LightPower", 0.5f);
        material->SetFloat("_LightDuration", 1);  // one sweep, about half way through it after half a second
        material->SetFloat("_LightInterval", 1000);
        image->SetMaterial(material);
        DrawFrame();
        // Asks for the band at the engine's present time, the moment the frame was just drawn for,
        // so the probe can be put on its middle line.
        const auto band = LightBand::At(*material, GetEngine().RealTime());
        ASSERT_TRUE(band.has_value());
        // The middle line at half height, in screen pixels of the rect 160..560 across.
        const float middle = 160 + band->centre * 400;
        // Keeps the line at least 40 pixels from either edge of the image, so the lit probe is
        // well inside it.
        ASSERT_GT(middle, 200);
        ASSERT_LT(middle, 520);
        // The plain probe goes near the edge on the far side from the line, at least 180 pixels
        // away and out of the light.
        const Rgb lit = PixelAtScreen({middle, 640}), plain = PixelAtScreen({middle > 360 ? 180.0f : 540.0f, 640});
        // A tint of 0.25 gives 0.25 * 255, about 64. On the line, power 0.5 adds about 128 more,
        // for a total near 192.
        EXPECT_NEAR(plain.g, 64, 2);
        EXPECT_NEAR(lit.g, 64 + 128, 12) << "half the light's power added on the middle line";

        material->SetFloat("_LightDuration", 0.001f);  // the sweep is over
        DrawFrame();
        EXPECT_NEAR(PixelAtScreen({middle, 640}).g, 64, 2);
        // The next case puts its image in the same place, so this one has to be gone before then.
        Node::Destroy(image->GetNode());
        StepFrames(1);
    }
}

TEST_F(WindowTest, ImagesFillTheirRectAndLabelsDrawTheirTextAligned) {
    Node* canvas = MakeCanvas();
    Widget<Image>(canvas, {100, 1100}, {200, 100})->SetColor({0, 0, 1, 1});
    auto* faded = Widget<Image>(canvas, {600, 1100}, {100, 100});
    // Fully clear through its tint alone, with no picture set.
    faded->SetColor({1, 1, 1, 0});
    auto* label = Widget<Label>(canvas, {360, 300}, {600, 200});
    label->SetText("HI");
    label->SetFontSize(80);
    label->SetColor({1, 1, 0, 1});

    struct Case {
        const char* what;
        Vec2 at;
        Rgb colour;
    } cases[] = {
        {"image centre", {100, 1100}, {0, 0, 255}},
        {"image corner", {10, 1060}, {0, 0, 255}},
        {"right of the image", {215, 1100}, kBackground},
        {"above the image", {100, 1165}, kBackground},
        {"clear image", {600, 1100}, kBackground},
    };
    label->SetAlignment(Alignment::Center);
    DrawFrame();
    for (const auto& c : cases) EXPECT_EQ(PixelAtScreen(c.at), c.colour) << c.what;

    // Where the label's yellow pixels lie, in screen pixels.
    auto yellowSpan = [&](float& minX, float& maxX, float& meanY) {
        DrawFrame();
        minX = 1e9f, maxX = -1e9f, meanY = 0;
        int count = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (Rgb p = Pixel(x, y); p.r > 200 && p.g > 200 && p.b < 100) {
                    // The half takes the pixel's centre, so the span is not shifted towards one
                    // side.
                    const Vec2 s = window_->WindowToScreen({x + 0.5f, y + 0.5f});
                    minX = std::min(minX, s.x), maxX = std::max(maxX, s.x), meanY += s.y, ++count;
                }
        if (count) meanY /= static_cast<float>(count);
        return count;
    };
    float minX = 0, maxX = 0, meanY = 0;
    ASSERT_GT(yellowSpan(minX, maxX, meanY), 20) << "the label's text is drawn";
    EXPECT_NEAR((minX + maxX) / 2, 360, 12) << "centred across the rect";
    EXPECT_NEAR(meanY, 300, 16) << "centred down the rect";
    // The label's rect runs from 60 to 660 across, so the text must fit inside it.
    EXPECT_GT(minX, 60);
    EXPECT_LT(maxX, 660);

    label->SetAlignment(Alignment::TopLeft);
    ASSERT_GT(yellowSpan(minX, maxX, meanY), 20);
    EXPECT_NEAR(minX, 60, 12) << "against the rect's left edge";
    // The rect's centre is at 300 and screen y runs up, so a larger mean is higher.
    EXPECT_GT(meanY, 330) << "in the rect's upper part";
}

TEST_F(WindowTest, ChineseAndEnglishLabelsBothDraw) {
    Node* canvas = MakeCanvas();
    auto* top = Widget<Label>(canvas, {360, 900}, {700, 200});
    auto* bottom = Widget<Label>(canvas, {360, 400}, {700, 200});
    for (Label* l : {top, bottom}) {
        l->SetFontSize(90);
        l->SetColor({1, 1, 1, 1});
        l->SetAlignment(Alignment::Center);
    }
    top->SetText("Level");
    // The lit pixels of the top and bottom halves, as a pattern.
    auto lit = [&](bool upper) {
        DrawFrame();
        std::vector<bool> on;
        for (int y = upper ? 0 : kHeight / 2; y < (upper ? kHeight / 2 : kHeight); ++y)
            for (int x = 0; x < kWidth; ++x) on.push_back(Pixel(x, y) != kBackground);
        return on;
    };
    auto count = [](const std::vector<bool>& on) { return std::count(on.begin(), on.end(), true); };

    bottom->SetText("金币");
    EXPECT_GT(count(lit(true)), 20) << "the English text is drawn";
    // Kept to be compared pixel by pixel with the next text, which also has two characters.
    // Placeholder boxes would thus give the same pattern twice.
    const std::vector<bool> coins = lit(false);
    EXPECT_GT(count(coins), 20) << "the Chinese text is drawn";
    // A font without these characters draws the same empty box for each of them.
    bottom->SetText("体力");
    EXPECT_NE(lit(false), coins) << "different characters draw differently";
}

TEST_F(WindowTest, WithoutAnyFontLabelsStayBlank) {
    // The first window goes before a new one is made on the same renderer. The new one has no
    // sprite loader, which is fine as the scene holds nothing but a label.
    window_.reset();
    WindowOptions options;
    options.fontPaths = {"/no/such/font.ttf"};
    window_ = Window::ForRenderer(renderer_, options);
    Node* canvas = MakeCanvas();
    auto* label = Widget<Label>(canvas, {360, 640}, {700, 300});
    label->SetText("Level");
    label->SetFontSize(90);
    label->SetColor({1, 1, 1, 1});
    DrawFrame();
    DrawFrame();
    // ASSERT stops at the first wrong pixel; EXPECT could report up to 57600 of them.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) ASSERT_EQ(Pixel(x, y), kBackground) << x << "," << y;
}

TEST_F(WindowTest, MouseClickReachesTheButtonUnderIt) {
    Node* canvas = MakeCanvas();
    Node::Create("Events")->AddComponent<PointerEvents>();
    auto* button = Widget<Image>(canvas, {360, 640}, {200, 100})->GetNode()->AddComponent<Button>();
    int clicks = 0;
    Delegate<void()> listener([&] { ++clicks; });
    button->Clicked().AddListener(listener);

    // Sends a left press and a release at a screen point, with a frame after each so the engine
    // sees them one after the other. The release reuses the press's event, so it has the same
    // position and button.
    auto click = [&](Vec2 screen) {
        const Vec2 at = window_->ScreenToWindow(screen);
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(at.x);
        e.button.y = static_cast<int>(at.y);
        window_->HandleEvent(e);
        StepFrames(1);
        e.type = SDL_MOUSEBUTTONUP;
        window_->HandleEvent(e);
        StepFrames(1);
    };
    click({360, 640});
    EXPECT_EQ(clicks, 1);
    // The button covers y 590 to 690, so 760 misses it and the count must stay at 1.
    click({360, 760});  // above the button
    EXPECT_EQ(clicks, 1);
    click({300, 620});
    EXPECT_EQ(clicks, 2);

    // Window points map to the engine's screen and back.
    const Vec2 round = window_->WindowToScreen(window_->ScreenToWindow({123, 456}));
    EXPECT_NEAR(round.x, 123, 1e-3);
    EXPECT_NEAR(round.y, 456, 1e-3);
    const Vec2 corner = window_->WindowToScreen({0, 0});
    EXPECT_NEAR(corner.x, 0, 1e-3);
    EXPECT_NEAR(corner.y, 1280, 1e-3) << "window y runs down, the screen's up";
}

TEST_F(WindowTest, EscapeIsTheBackKeyAndClosingAsksToQuit) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    window_->HandleEvent(e);
    StepFrames(1);
    EXPECT_TRUE(Input::BackKeyDown());
    StepFrames(1);
    // The key is still held, as no release was sent, but it counts as pressed for one frame alone.
    EXPECT_FALSE(Input::BackKeyDown());

    EXPECT_FALSE(window_->CloseRequested());
    // SDL_Event is a union, so it is cleared before being used for another kind of event.
    e = {};
    e.type = SDL_QUIT;
    window_->HandleEvent(e);
    EXPECT_TRUE(window_->CloseRequested());
}

// Sets (or, given null, unsets) an environment variable for one test.
class ScopedEnv {
public:
    // Keeps the name as a bare pointer, so the name must outlive this object; the literals used
    // here do. The old value is copied, because the text getenv returns may change once the
    // variable is set again.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
            had_ = true;
        }
        if (value)
            SDL_setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Puts the old value back, or removes the variable if there was none; had_ tells a variable
    // that was empty from one that was not set. Several of these in one test are undone in reverse
    // order.
    ~ScopedEnv() {
        if (had_)
            SDL_setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST_F(WindowTest, OpeningWithoutAVideoDeviceFailsWithTheReason) {
    ScopedEnv driver("SDL_VIDEODRIVER", "no-such-driver");
    std::string error;
    EXPECT_EQ(Window::Open({}, error), nullptr);
    EXPECT_NE(error.find("SDL video cannot start"), std::string::npos) << error;
}

TEST_F(WindowTest, WithoutADisplayTheVideoThatShowsNothingIsNotTaken) {
    // All three variables are removed, since one left over from the surrounding shell could decide
    // which video driver SDL tries.
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    ScopedEnv x11("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    std::string error;
    EXPECT_EQ(Window::Open({}, error), nullptr) << "the game runs headless instead";
    EXPECT_FALSE(error.empty());
}

TEST_F(WindowTest, AWindowOnTheDummyDriverRunsTheEngineUntilItIsClosed) {
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");  // no display, no GL, nothing loaded
    ScopedEnv renderer("SDL_RENDER_DRIVER", "software");
    std::string error;
    auto window = Window::Open({}, error);
    // An SDL built without the dummy driver is no failure of the engine, so the test is skipped
    // there.
    if (!window) GTEST_SKIP() << "no dummy video in this SDL: " << error;
    SDL_Event e{};
    e.type = SDL_QUIT;
    // Queued before the loop starts, so Run finds it waiting and can end early instead of using
    // its full limit of 5. It follows Open because opening the window is what starts SDL's events.
    SDL_PushEvent(&e);
    window->Run(GetEngine(), 5);
    EXPECT_TRUE(GetEngine().QuitRequested()) << "closing the window quits the game";
}

}  // namespace

#endif
