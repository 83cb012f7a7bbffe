#pragma once

#include <string>
#include <vector>

#include "board/ItemColor.h"
#include "board/RealColors.h"
#include "engine/Component.h"

namespace Vexmor::GameCore {

struct SpriteInfo {
    ItemColor color = ItemColor::Red;
    std::string sprite;
};

// Colours one drawable by chip colour. The drawable's colour and sprite are kept here as data.
class SetSpriteColor final : public engine::Component {
public:
    enum class Target { Sprite = 0, Image = 1, Text = 2, ParticleSystem = 3, TrailRenderer = 4 };
    enum class Action { ChangeColor = 0, ChangeSprite = 1 };

    Target target = Target::Sprite;
    Action action = Action::ChangeColor;
    std::vector<SpriteInfo> sprites;
    // Template form of sprites: colour values and sprite names, in pairs.
    std::vector<int> spriteColors;
    std::vector<std::string> spriteNames;

    // What the target shows.
    ColorRGBA color;
    std::string sprite;

    // Also shows the choice on the node's sprite renderer (target Sprite) or particle system (ParticleSystem).
    void SetColor(ItemColor colour, bool changeAlpha);

protected:
    void OnCreate() override;

private:
    void Apply();
};

}  // namespace Vexmor::GameCore
