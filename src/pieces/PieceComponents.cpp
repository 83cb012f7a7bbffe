#include "pieces/PieceComponents.h"

#include "engine/ComponentRegistry.h"
#include "pieces/ChipMixes.h"
#include "pieces/CollectionEffect.h"
#include "pieces/NodeBomb.h"

void RegisterPieceComponents() {
    using engine::field;
    using Vexmor::GameCore::CollectionEffect;
    engine::ComponentRegistry::Register<CollectionEffect>("CollectionEffect", field("duration", &CollectionEffect::duration));
    RegisterMixComponents();
}

void RegisterMixComponents() {
    using engine::field;
    using namespace Vexmor::GameCore;
    engine::ComponentRegistry::Register<IMixableChipMix>("IMixableChipMix");
    engine::ComponentRegistry::Register<BigExplosionMix>("BigExplosionMix");
    engine::ComponentRegistry::Register<FullScreenExplosionMix>("FullScreenExplosionMix");
    engine::ComponentRegistry::Register<CrossExplosionMix>(
        "CrossExplosionMix", field("offset", &CrossExplosionMix::offset), field("top", &CrossExplosionMix::top),
        field("topRight", &CrossExplosionMix::topRight), field("right", &CrossExplosionMix::right),
        field("bottomRight", &CrossExplosionMix::bottomRight), field("bottom", &CrossExplosionMix::bottom),
        field("bottomLeft", &CrossExplosionMix::bottomLeft), field("left", &CrossExplosionMix::left),
        field("topLeft", &CrossExplosionMix::topLeft));
}
