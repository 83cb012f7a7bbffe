/*
 * Finds the bar and the label on awake, then copies the shared progress into both on each update.
 * Until progressInfo is assigned, the bar stays at the half fill set on awake.
 */
#include "ui/UIGameLoading.h"

#include <string>

#include "engine/Node.h"

void UIGameLoading::OnAwake() {
    engine::Node* node = GetNode();
    if (engine::Node* text = node->Find("root/Text")) progressText = engine::Ref<engine::ui::Label>(text->GetComponent<engine::ui::Label>());
    if (engine::Node* bar = node->Find("root/ProgressSlot/Progress"))
        progressImage = engine::Ref<engine::ui::Image>(bar->GetComponent<engine::ui::Image>());
    if (auto* image = progressImage.Get()) image->SetFillAmount(0.5f);
}

void UIGameLoading::OnUpdate() {
    if (!progressInfo) return;
    const float p = progressInfo->progress();
    if (auto* image = progressImage.Get()) image->SetFillAmount(p);
    // The cast drops the fraction, so 0.996 shows as 99%.
    if (auto* text = progressText.Get()) text->SetText(std::to_string(static_cast<int>(p * 100)) + "%");
}

void RegisterUIGameLoading() { RegisterPanel<UIGameLoading>("UIGameLoading"); }
