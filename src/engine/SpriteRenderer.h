#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// Draws a sprite on the board: the window front end (engine/Window) draws it centred on its node,
// at the sprite's pixels over its pixels per unit, tinted with the colour.
class SpriteRenderer final : public Component {
public:
    std::string sprite;  // asset path, "" for none
    ui::Color color = ui::Color::White();
    // Higher layers draw above lower ones, then higher orders within a layer.
    int sortingLayer = 0;
    int sortingOrder = 0;
};

}  // namespace engine
