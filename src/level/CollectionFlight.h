#pragma once

#include <functional>
#include <optional>
#include <string>

#include "board/ItemColor.h"
#include "engine/Delegate.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

// The flying icon that carries a collected goal item to its counter on the level screen. The goals
// say where it flies and what it shows; the level screen and the effect are filled in at start-up.
struct CollectionFlight {
    // Canvas point it starts from.
    engine::Vec3 from{};
    // Feature icon name, without the "fetureIcon_" prefix.
    std::string iconName;
    // World point it flies to.
    engine::Vec3 target{};
    // Tint of its coloured parts; none leaves them as they are.
    std::optional<Vexmor::GameCore::ItemColor> tint;
    engine::Delegate<void()> onArrive;

    // Puts the common collection effect under the level screen's root and starts it. Throws when
    // the level screen or the effect template is missing; callers count at once then.
    void Launch() const;

    // The level screen's root; null while there is none.
    static inline std::function<engine::Node*()> levelScreenRoot;
    // Makes the effect under the root, places it at from and starts it; throws without its template.
    static inline std::function<void(engine::Node* root, const CollectionFlight& flight)> launchEffect;
};
