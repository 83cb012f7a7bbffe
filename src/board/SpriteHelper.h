#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace Vexmor::GameCore {

// Lets a chip show a hint sprite on a child object, chosen by the chip's colour.
class SpriteHelper final : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> renderer;

    // A sprite is shown as given. Without one, the sprite of the chip's colour from the SetSpriteColor
    // on this object, the chip being the coloured content on the parent or the grandparent.
    void SetTeture(const std::string& sprite);

protected:
    void OnCreate() override;
};

}  // namespace Vexmor::GameCore
