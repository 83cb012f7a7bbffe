#include "pieces/PieceComponents.h"

#include "engine/ComponentRegistry.h"
#include "pieces/CollectionEffect.h"

void RegisterPieceComponents() {
    using engine::field;
    using Vexmor::GameCore::CollectionEffect;
    engine::ComponentRegistry::Register<CollectionEffect>("CollectionEffect", field("duration", &CollectionEffect::duration));
}
