#include "engine/ComponentRegistry.h"
#include "engine/anim/AnimComponents.h"
#include "engine/ui/UiComponents.h"

namespace engine {

// The engine's widgets register here as they land.
void EngineComponents() {
    ui::RegisterUiComponents();
    RegisterAnimComponents();
}

}  // namespace engine
