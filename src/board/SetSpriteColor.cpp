/*
 * Turns a chip colour into a tint or a sprite name, stores the choice in the component's own
 * fields, then copies it to the sprite renderer or particle system on the node. OnCreate has to
 * run before SetColor for the paired template lists to count.
 */
#include "board/SetSpriteColor.h"

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"

namespace Vexmor::GameCore {

void SetSpriteColor::OnCreate() {
    // Stops at the shorter list: three colours with two names give two entries.
    for (size_t i = 0; i < spriteColors.size() && i < spriteNames.size(); ++i)
        sprites.push_back({static_cast<ItemColor>(spriteColors[i]), spriteNames[i]});
}

void SetSpriteColor::SetColor(ItemColor colour, bool changeAlpha) {
    if (action == Action::ChangeColor) {
        ColorRGBA next = RealColors::Get(colour);
        // The alpha kept is the one stored here, not the renderer's.
        if (!changeAlpha) next.a = color.a;
        color = next;
        Apply();
        return;
    }
    for (const auto& info : sprites) {
        if (info.color != colour) continue;
        if (!info.sprite.empty()) sprite = info.sprite;
        Apply();
        return;
    }
}

void SetSpriteColor::Apply() {
    if (target == Target::ParticleSystem) {
        if (auto* particles = GetComponent<engine::ParticleSystem>(); particles && action == Action::ChangeColor)
            particles->startColor = {color.r, color.g, color.b, color.a};
        return;
    }
    if (target != Target::Sprite) return;
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    if (action == Action::ChangeColor)
        renderer->color = {color.r, color.g, color.b, color.a};
    else if (!sprite.empty())
        renderer->sprite = sprite;
}

}  // namespace Vexmor::GameCore
