#include "board/SetSpriteColor.h"

namespace Vexmor::GameCore {

void SetSpriteColor::OnCreate() {
    for (size_t i = 0; i < spriteColors.size() && i < spriteNames.size(); ++i)
        sprites.push_back({static_cast<ItemColor>(spriteColors[i]), spriteNames[i]});
}

void SetSpriteColor::SetColor(ItemColor colour, bool changeAlpha) {
    if (action == Action::ChangeColor) {
        ColorRGBA next = RealColors::Get(colour);
        if (!changeAlpha) next.a = color.a;
        color = next;
        return;
    }
    for (const auto& info : sprites) {
        if (info.color != colour) continue;
        if (!info.sprite.empty()) sprite = info.sprite;
        return;
    }
}

}  // namespace Vexmor::GameCore
