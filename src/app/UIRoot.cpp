#include "app/UIRoot.h"

#include <iterator>

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"
#include "ui/TopBarManager.h"
#include "ui/TransitionManager.h"
#include "ui/UIManager.h"

namespace {

// Between the board's usual camera depths (up to 22) and their raised ones (from 102).
constexpr float kUICameraDepth = 50;

engine::Node* Child(engine::Node* parent, const char* name) {
    auto* node = engine::Node::Create(name, parent);
    node->AddComponent<engine::ui::Rect>()->Stretch();
    return node;
}

// A box of the given size, its centre offset from the middle of its parent.
engine::ui::Rect& Centred(engine::Node* node, engine::Vec2 offset, engine::Vec2 size) {
    engine::ui::Rect& rect = engine::ui::Rect::Of(*node);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return rect;
}

// The splash shows the game's name over a row of chips drawn as plain tiles: it needs no picture, so
// it shows from the first frame, before any art is loaded.
void FillSplash(engine::Node* splash) {
    auto* title = engine::Node::Create("Title", splash);
    Centred(title, {0, 120}, {640, 140});
    auto* label = title->AddComponent<engine::ui::Label>();
    label->SetText("Chipfall");
    label->SetFontSize(110);
    label->SetAlignment(engine::ui::Alignment::Center);
    label->SetColor(kSplashTitleColor);
    label->SetHitTarget(false);
    auto* chips = engine::Node::Create("Chips", splash);
    Centred(chips, {0, -40}, {0, 0});
    const float pitch = 110;
    for (size_t i = 0; i < std::size(kSplashChipColors); ++i) {
        auto* chip = engine::Node::Create("Chip", chips);
        const float x = (static_cast<float>(i) - (static_cast<float>(std::size(kSplashChipColors)) - 1) * 0.5f) * pitch;
        Centred(chip, {x, 0}, {84, 84});
        auto* tile = chip->AddComponent<engine::ui::Image>();
        tile->SetColor(kSplashChipColors[i]);
        tile->SetHitTarget(false);
    }
}

}  // namespace

void BuildUIRoot() {
    auto* root = engine::Node::Create("UIRoot");
    root->SetActive(false);
    auto* canvasNode = engine::Node::Create("Canvas", root);
    auto* canvas = canvasNode->AddComponent<engine::ui::Canvas>();
    // The panels draw through a camera of their own, above the board's cameras; a booster tip raises
    // the board's cameras above it so that the tip's mask darkens everything but the board.
    auto* uiCamera = engine::Node::Create("UICamera", root);
    auto* camera = uiCamera->AddComponent<engine::Camera>();
    camera->depth = kUICameraDepth;
    camera->cullingMask = 0;
    canvas->SetMode(engine::ui::CanvasMode::Camera);
    canvas->SetCameraNode(uiCamera);
    canvasNode->AddComponent<engine::ui::Rect>();
    // The pointer reaches the panels' buttons through the canvas's hit tests and the event system.
    canvasNode->AddComponent<engine::ui::HitTester>();
    engine::Node::Create("EventSystem", root)->AddComponent<engine::ui::PointerEvents>();
    Child(canvasNode, "Waiting")->SetActive(false);
    auto* common = Child(canvasNode, "CommonLayer");
    // The top bar: above the panels, below the toasts.
    Child(canvasNode, "Tips");
    auto* tips = Child(canvasNode, "TipLayer");
    auto* transition = Child(canvasNode, "TransitionLayer");
    // The shared dimmer: a translucent dark layer under the current panel, darker towards the edges.
    auto* mask = Child(canvasNode, "BgMask");
    auto* dimmer = mask->AddComponent<engine::ui::Image>();
    dimmer->SetColor(kDimmerColor);
    dimmer->SetSpritePath(kDimmerSprite);
    mask->AddComponent<engine::ui::Button>();
    mask->SetActive(false);
    auto* splash = Child(canvasNode, "StartGameImage");
    // A picture, not a control: the pointer goes through it.
    auto* splashImage = splash->AddComponent<engine::ui::Image>();
    splashImage->SetColor(kSplashColor);
    splashImage->SetHitTarget(false);
    FillSplash(splash);

    auto* manager = root->AddComponent<UIManager>();
    manager->UICanvas = engine::Ref<engine::ui::Canvas>(canvas);
    manager->UICamera = engine::Ref<engine::Node>(uiCamera);
    manager->CommonLayer = engine::Ref<engine::Node>(common);
    manager->TipLayer = engine::Ref<engine::Node>(tips);
    manager->TransitionLayer = engine::Ref<engine::Node>(transition);
    manager->BgMask = engine::Ref<engine::Node>(mask);
    manager->StartGameImage = engine::Ref<engine::Node>(splash);
    root->AddComponent<TopBarManager>();
    root->AddComponent<TransitionManager>()->m_Parent = engine::Ref<engine::Node>(transition);
    root->SetActive(true);
}
