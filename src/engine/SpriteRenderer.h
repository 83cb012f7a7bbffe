#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// Draws a sprite on the board. There is no renderer yet: the sprite, its tint and its place in the
// draw order are kept as data for a front end and for tests.
class SpriteRenderer final : public Component {
public:
    std::string sprite;  // asset path, "" for none
    ui::Color color = ui::Color::White();
    // Higher orders draw above lower ones.
    int sortingOrder = 0;
};

}  // namespace engine
