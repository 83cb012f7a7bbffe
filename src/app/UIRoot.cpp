#include "app/UIRoot.h"

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "ui/TopBarManager.h"
#include "ui/TransitionManager.h"
#include "ui/UIManager.h"

namespace {

engine::Node* Child(engine::Node* parent, const char* name) {
    auto* node = engine::Node::Create(name, parent);
    node->AddComponent<engine::ui::Rect>()->Stretch();
    return node;
}

}  // namespace

void BuildUIRoot() {
    auto* root = engine::Node::Create("UIRoot");
    root->SetActive(false);
    auto* canvasNode = engine::Node::Create("Canvas", root);
    auto* canvas = canvasNode->AddComponent<engine::ui::Canvas>();
    canvasNode->AddComponent<engine::ui::Rect>();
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
    splash->AddComponent<engine::ui::Image>()->SetColor(kSplashColor);

    auto* manager = root->AddComponent<UIManager>();
    manager->UICanvas = engine::Ref<engine::ui::Canvas>(canvas);
    manager->CommonLayer = engine::Ref<engine::Node>(common);
    manager->TipLayer = engine::Ref<engine::Node>(tips);
    manager->TransitionLayer = engine::Ref<engine::Node>(transition);
    manager->BgMask = engine::Ref<engine::Node>(mask);
    manager->StartGameImage = engine::Ref<engine::Node>(splash);
    root->AddComponent<TopBarManager>();
    root->AddComponent<TransitionManager>()->m_Parent = engine::Ref<engine::Node>(transition);
    root->SetActive(true);
}
