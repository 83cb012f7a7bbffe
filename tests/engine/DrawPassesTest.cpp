/*
 * Checks what gets drawn, in which order and by which camera. Each test builds a small scene of
 * cameras, sprites and canvases, asks for the list of passes and compares node names in drawing
 * order. Cameras come first by depth, and a last pass without a camera holds the canvases that no
 * living camera draws. The later tests cover sprite clips, the tint of an image and the order of
 * sorting layers.
 */
#include "engine/DrawPasses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/CloneNode.h"
#include "engine/Node.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteClip.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class DrawPassesTest : public testsupport::EngineTest {
protected:
    // Creation order matters to callers, because cameras of equal depth draw in scene order.
    Camera* MakeCamera(const char* name, float depth, std::uint32_t mask) {
        auto* camera = Node::Create(name)->AddComponent<Camera>();
        camera->depth = depth;
        camera->cullingMask = mask;
        return camera;
    }
    SpriteRenderer* MakeSprite(const char* name, int layer, int order, Node* parent = nullptr) {
        Node* n = Node::Create(name, parent);
        n->SetLayer(layer);
        auto* r = n->AddComponent<SpriteRenderer>();
        r->sprite = "Texture/White";
        r->sortingOrder = order;
        return r;
    }
    ui::Image* MakeImage(const char* name, Node* canvas) {
        return Node::Create(name, canvas)->AddComponent<ui::Image>();
    }
    // A null camera leaves the canvas in its default mode, which these tests use as an overlay on
    // top of the cameras.
    Node* MakeCanvas(const char* name, Camera* camera) {
        Node* n = Node::Create(name);
        auto* canvas = n->AddComponent<ui::Canvas>();
        if (camera) {
            canvas->SetMode(ui::CanvasMode::Camera);
            canvas->SetCameraNode(camera->GetNode());
        }
        return n;
    }

    // Reduces a pass to node names in drawing order, so that a failed comparison prints readable
    // text.
    static std::vector<std::string> SpriteNames(const DrawPass& pass) {
        std::vector<std::string> out;
        for (const auto& s : pass.sprites) out.push_back(s.renderer->GetNode()->Name());
        return out;
    }
    static std::vector<std::string> GraphicNames(const DrawPass& pass) {
        std::vector<std::string> out;
        for (auto* g : pass.graphics) out.push_back(g->GetNode()->Name());
        return out;
    }
    using Names = std::vector<std::string>;
};

TEST_F(DrawPassesTest, EachCameraDrawsTheLayersOfItsMaskInDepthOrder) {
    // Created with depths 12, 2, 7 and 7, so the expected order cannot come from creation order
    // alone. The disabled camera has depth 1 and would take the first place if it were counted.
    Camera* effects = MakeCamera("effects", 12, Camera::LayerBit(9));
    Camera* cells = MakeCamera("cells", 2, Camera::LayerBit(0) | Camera::LayerBit(10));
    Camera* chips = MakeCamera("chips", 7, Camera::LayerBit(8));
    Camera* everything = MakeCamera("everything", 7, ~0u);  // same depth as chips: scene order
    MakeCamera("off", 1, ~0u)->SetEnabled(false);
    MakeSprite("chipHigh", 8, 40);
    MakeSprite("cell", 10, 0);
    MakeSprite("burst", 9, 0);
    MakeSprite("chipLow", 8, 5);
    MakeSprite("plain", 0, 3);
    MakeSprite("guide", 20, 0);  // on a layer no board camera draws

    const auto passes = BuildDrawPasses();
    // Four enabled cameras and the final pass without a camera make five.
    ASSERT_EQ(passes.size(), 5u);
    EXPECT_EQ(passes[0].camera, cells);
    EXPECT_EQ(SpriteNames(passes[0]), (Names{"cell", "plain"}));
    EXPECT_EQ(passes[1].camera, chips);
    EXPECT_EQ(SpriteNames(passes[1]), (Names{"chipLow", "chipHigh"})) << "by sorting order within a camera";
    EXPECT_EQ(passes[2].camera, everything);
    // The node layer decides only whether a camera sees a sprite, not when it is drawn. The three
    // sprites of order 0 keep their scene order, then come 3, 5 and 40.
    EXPECT_EQ(SpriteNames(passes[2]), (Names{"cell", "burst", "guide", "plain", "chipLow", "chipHigh"}));
    EXPECT_EQ(passes[3].camera, effects);
    EXPECT_EQ(SpriteNames(passes[3]), (Names{"burst"}));
    EXPECT_EQ(passes[4].camera, nullptr);
    EXPECT_TRUE(passes[4].sprites.empty());
}

TEST_F(DrawPassesTest, TheBoardsNamedSortingLayersDrawInTheirListedOrder) {
    Camera* camera = MakeCamera("board", 0, ~0u);
    // The node layer stays at 8 throughout, so only the sorting layer and the order can affect the
    // result.
    auto onLayer = [&](const char* name, const char* layer, int order) {
        MakeSprite(name, 8, order)->sortingLayer = SortingLayers::IdOf(layer);
    };
    onLayer("guide", "Top", 0);
    onLayer("flash", "FightEffect", 0);
    onLayer("rocket", "Chips", 60);
    // Order 900 is the highest here, yet this sprite draws first: the sorting layer is compared
    // before the order.
    onLayer("plain", "Default", 900);
    onLayer("bomb", "Chips", 30);
    const auto passes = BuildDrawPasses();
    ASSERT_EQ(passes[0].camera, camera);
    EXPECT_EQ(SpriteNames(passes[0]), (Names{"plain", "bomb", "rocket", "flash", "guide"}));
    EXPECT_LT(SortingLayers::IdOf("Top"), SortingLayers::IdOf("UI"));

    // Templates and copies give the layer by its name.
    Node* copy = CloneNode(*passes[0].sprites[1].renderer->GetNode());
    EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->sortingLayer, SortingLayers::IdOf("Chips"));
}

TEST_F(DrawPassesTest, CameraCanvasesDrawWithTheirCameraOverlaysLast) {
    Camera* board = MakeCamera("board", 2, Camera::LayerBit(8));
    // With an empty mask this camera draws no sprites, but it still gets a pass for the canvas
    // tied to it.
    Camera* ui = MakeCamera("ui", 30, 0);
    Node* overlay = MakeCanvas("overlay", nullptr);
    MakeImage("overlayImage", overlay);
    Node* panels = MakeCanvas("panels", ui);
    MakeImage("panelImage", panels);
    Camera* gone = MakeCamera("gone", 5, ~0u);
    Node* lost = MakeCanvas("lost", gone);
    MakeImage("lostImage", lost);
    Node::Destroy(gone->GetNode());
    // The step lets the destruction finish, so that the passes are built with the canvas's camera
    // really gone.
    StepFrames(1);
    MakeSprite("chip", 8, 0);

    const auto passes = BuildDrawPasses();
    ASSERT_EQ(passes.size(), 3u);
    EXPECT_EQ(passes[0].camera, board);
    EXPECT_EQ(SpriteNames(passes[0]), (Names{"chip"}));
    EXPECT_TRUE(passes[0].graphics.empty());
    EXPECT_EQ(passes[1].camera, ui);
    EXPECT_TRUE(passes[1].sprites.empty()) << "the UI camera's mask holds no board layer";
    EXPECT_EQ(GraphicNames(passes[1]), (Names{"panelImage"}));
    EXPECT_EQ(GraphicNames(passes[2]), (Names{"lostImage", "overlayImage"}))
        << "a canvas whose camera is gone draws after the cameras, below the overlays";
}

TEST_F(DrawPassesTest, ASpriteClipMasksTheLayersItNamesBelowItsNode) {
    MakeCamera("camera", 0, ~0u);
    Node* board = Node::Create("board");
    auto* mask = board->AddComponent<SpriteClip>();
    mask->size = {6, 6};
    mask->layers = Camera::LayerBit(8);
    Node* slot = Node::Create("slot", board);
    MakeSprite("chip", 8, 0, slot);
    MakeSprite("cell", 10, 0, slot);
    Node* inner = Node::Create("inner", slot);
    auto* innerMask = inner->AddComponent<SpriteClip>();
    innerMask->layers = Camera::LayerBit(9);
    MakeSprite("deepChip", 8, 0, inner);
    MakeSprite("deepEffect", 9, 0, inner);
    MakeSprite("outside", 8, 0);

    const auto passes = BuildDrawPasses();
    ASSERT_FALSE(passes.empty());
    std::vector<std::pair<std::string, const SpriteClip*>> got;
    for (const auto& s : passes[0].sprites) got.emplace_back(s.renderer->GetNode()->Name(), s.clip);
    // A sprite takes the nearest clip above it that names its layer. The inner clip names only
    // layer 9, so deepChip on layer 8 passes it by and gets the board's clip, while deepEffect
    // gets the inner one. The cell is on layer 10, which neither names, and outside is not below
    // the board.
    const std::vector<std::pair<std::string, const SpriteClip*>> expected = {
        {"chip", mask}, {"cell", nullptr}, {"deepChip", mask}, {"deepEffect", innerMask}, {"outside", nullptr}};
    EXPECT_EQ(got, expected);

    mask->SetEnabled(false);
    // A pass records the clip when it is built, so the list has to be built again to see the
    // change.
    const auto again = BuildDrawPasses();
    for (const auto& s : again[0].sprites) {
        if (s.renderer->GetNode()->Name() == "chip") {
            EXPECT_EQ(s.clip, nullptr) << "a disabled clip masks nothing";
        }
    }
}

TEST_F(DrawPassesTest, ClipCornersFollowTheNode) {
    Node* board = Node::Create("board");
    board->SetPosition({10, 20, 0});
    board->SetLocalScale({2, 2, 1});
    auto* mask = board->AddComponent<SpriteClip>();
    mask->center = {1, 0};
    mask->size = {4, 2};
    // In local units the clip spans x from -1 to 3 and y from -1 to 1. Doubled by the scale and
    // moved by (10, 20), that is x from 8 to 16 and y from 18 to 22. Corners 0 and 2 are opposite
    // each other, so these two fix the whole rectangle.
    Vec3 corners[4];
    mask->WorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 8, 1e-4);
    EXPECT_NEAR(corners[0].y, 18, 1e-4);
    EXPECT_NEAR(corners[2].x, 16, 1e-4);
    EXPECT_NEAR(corners[2].y, 22, 1e-4);
}

// An image without a picture draws its colour times its material colour times the canvas groups'
// alpha; with a picture the same product tints the picture.
TEST_F(DrawPassesTest, AnImageWithNoPictureDrawsItsColourMaterialAndGroupAlpha) {
    Node* canvas = MakeCanvas("canvas", nullptr);
    // The group sits between canvas and image, so its alpha has to reach the image through the
    // parent chain.
    Node* group = Node::Create("group", canvas);
    group->AddComponent<ui::CanvasGroup>()->SetAlpha(0.5f);
    ui::Image* image = MakeImage("dimmer", group);
    ui::Rect::Of(*image->GetNode()).SetSizeDelta({100, 100});
    image->SetColor({0.2f, 0.4f, 0.6f, 0.8f});
    image->SetMaterialColor({1, 1, 0.5f, 0.5f});

    const ui::Mesh mesh = image->BuildMesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // The product is tested, not how the factors are split between vertex colour and tint. Blue is
    // 0.6 times 0.5, or 0.3, and alpha is 0.8 times 0.5 times 0.5, or 0.2.
    const ui::Color drawn = mesh.vertices[0].color * image->DrawTint();
    EXPECT_NEAR(drawn.r, 0.2f, 1e-5);
    EXPECT_NEAR(drawn.g, 0.4f, 1e-5);
    EXPECT_NEAR(drawn.b, 0.3f, 1e-5);
    EXPECT_NEAR(drawn.a, 0.8f * 0.5f * 0.5f, 1e-5);
    EXPECT_NEAR(image->VisibleAlpha(), drawn.a, 1e-5);
}

TEST_F(DrawPassesTest, SpritesDrawBySortingLayerBeforeOrder) {
    MakeCamera("all", 0, ~0u);
    // The lowest order of the three, but on a higher sorting layer than the default, so it must
    // still draw last.
    MakeSprite("uiLow", 0, -5)->sortingLayer = 1;
    MakeSprite("defaultHigh", 0, 50);
    MakeSprite("defaultLow", 0, 1);
    const auto passes = BuildDrawPasses();
    ASSERT_FALSE(passes.empty());
    EXPECT_EQ(SpriteNames(passes[0]), (Names{"defaultLow", "defaultHigh", "uiLow"}));
}

}  // namespace
