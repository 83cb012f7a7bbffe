/*
 * Runs a numbered guide view: wires its continue button, scales it to the manager's factor and
 * places a pointing hand. Button clicks and the back key both end in OnContinue, which hands the
 * step change to GuideManager.
 */
#include "screens/GuideView.h"

#include "assets/AssetLoaderUtils.h"
#include "board/GameCamera.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "screens/GuideManager.h"
#include "ui/SoundPlay.h"

namespace {
constexpr int kBackSound = 100107;
}

void GuideView::OnBegin() {
    if (engine::Node* button = GetNode()->Find("Content/ImageBG/ButtonContinue"))
        if (auto* b = button->GetComponent<engine::ui::Button>()) b->Clicked().AddListener([this] { OnContinue(); });
    scaleByScreen();
}

void GuideView::scaleByScreen() {
    // Exists() is asked first so that a view without a manager falls back to scale 1.
    const float g = GuideManager::Exists() ? GuideManager::Inst()->GetScale() : 1.0f;
    GetNode()->SetLocalScale({g, g, 1});
}

void GuideView::guideEnd() {
    if (auto* camera = Vexmor::GameCore::GameCamera::main()) camera->ResetRank();
}

void GuideView::OnContinue() {
    SoundPlay::PlaySFX(kBackSound);
    // The sound plays on each call, but the guide advances just while ContinueButton is set and
    // visible.
    if (ContinueButton && ContinueButton->ActiveInHierarchy()) GuideManager::Inst()->NextGuide();
}

bool GuideView::OnBack() {
    OnContinue();
    return true;
}

void GuideView::ShowHand(engine::Vec3 position, engine::Vec3) {
    engine::Node* made = AssetLoaderUtils::GetTemplate("Match3Submodule/Export/guide", "Guide_Hand", false);
    if (!made) return;
    made->SetName("guide_hand");
    // Parented before it is positioned, so the position given is the final one.
    made->SetParent(GetNode(), false);
    made->SetPosition(position);
    hand = engine::Ref<engine::Node>(made);
}
