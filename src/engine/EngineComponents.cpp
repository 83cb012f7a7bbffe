#include "engine/ComponentRegistry.h"

namespace engine {

// The engine's widgets register here as they land; none has serialised fields yet.
void EngineComponents() {}

}  // namespace engine
