/*
 * Enters the component classes of the pieces, effects, mixes and boosters into
 * engine::ComponentRegistry, each under a string name and, where it has any, with the members that
 * can be set by name. RegisterPieceComponents is the entry point: it registers some classes itself
 * and calls one function per group for the others. Two of those group functions are defined at the
 * end here, the rest come from the included piece headers. Two function templates hold field lists
 * meant for classes with the same members. The FieldTraits specialisation lets a FloatRange member
 * be registered like the built-in field kinds, and must stay ahead of the registrations that could
 * use it.
 */
#include "pieces/PieceComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/TrailRenderer.h"
#include "pieces/Balloons.h"
#include "pieces/BombChips.h"
#include "pieces/BombsBonus.h"
#include "pieces/BoxHoney.h"
#include "pieces/CanTower.h"
#include "pieces/ChipMixes.h"
#include "pieces/DiscolorElement.h"
#include "pieces/EggBulbWatermelon.h"
#include "pieces/InLevelBoosters.h"
#include "pieces/IngredientChip.h"
#include "pieces/LightGroup.h"
#include "pieces/PearlShell.h"
#include "pieces/SingleUseBoosters.h"
#include "pieces/Slime.h"
#include "pieces/SlotCovers.h"
#include "pieces/SmallEffects.h"
#include "pieces/StoneIron.h"
#include "pieces/RainbowSheepHorse.h"
#include "pieces/SodaBottles.h"
#include "pieces/StrikeEffect.h"
#include "pieces/TriggerChips.h"

// A random range is written as a pair [min, max] in templates.
template <>
struct engine::detail::FieldTraits<Vexmor::GameCore::FloatRange> {
    // A range travels as a Vec2 with x as min and y as max, so 0.5 to 2 becomes {0.5, 2}.
    static constexpr FieldKind kKind = FieldKind::Vec2;
    static FieldValue Get(const Vexmor::GameCore::FloatRange& m) {
        return FieldValue(std::in_place_type<Vec2>, Vec2{m.min, m.max});
    }
    static void Set(Vexmor::GameCore::FloatRange& m, const FieldValue& v) {
        // A value of any other kind is ignored and the range keeps what it had. The pair is taken
        // in the order given, without sorting.
        if (auto* p = std::get_if<Vec2>(&v)) m = {p->x, p->y};
    }
};

namespace {

using namespace Vexmor::GameCore;
using engine::field;

// T must have every member named here, or the instantiation does not compile. The quoted names are
// independent of the members: renaming a member leaves the registered name as it was.
template <class T>
void RegisterLineBomb(const char* name) {
    engine::ComponentRegistry::Register<T>(
        name, field("offset", &T::offset), field("top", &T::top), field("topRight", &T::topRight),
        field("right", &T::right), field("bottomRight", &T::bottomRight), field("bottom", &T::bottom),
        field("bottomLeft", &T::bottomLeft), field("left", &T::left), field("topLeft", &T::topLeft),
        field("destroyCompleteEffectName", &T::destroyCompleteEffectName));
}

// Shared by the flying effects, which expose the same four fields. "offsetDistace" is the
// registered name exactly as spelled, so a change to the string changes the name that values are
// matched by.
template <class T>
void RegisterFlight(const char* name) {
    engine::ComponentRegistry::Register<T>(
        name, field("speed", &T::speed), field("offsetDistace", &T::offsetDistace),
        field("offsetAngle", &T::offsetAngle), field("gravityLocker", &T::gravityLocker));
}

}  // namespace

// A new component class needs a line here or in one of the functions called below, otherwise this
// entry point leaves its name unknown to the registry.
void RegisterPieceComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<engine::TrailRenderer>("TrailRenderer",
                                                       field("time", &engine::TrailRenderer::time));
    ComponentRegistry::Register<GrayBomb>("GrayBomb");
    RegisterLineBomb<CrossGrayBomb>("CrossGrayBomb");
    // Listed by hand because it registers icons where RegisterLineBomb expects the eight direction
    // members.
    engine::ComponentRegistry::Register<HorVCrossGrayBomb>(
        "HorVCrossGrayBomb", field("offset", &HorVCrossGrayBomb::offset),
        field("icons", &HorVCrossGrayBomb::icons),
        field("destroyCompleteEffectName", &HorVCrossGrayBomb::destroyCompleteEffectName));
    // Every effect class gets its own entry, even with identical fields, because an entry ties one
    // name to one type.
    RegisterFlight<NodeEffect>("NodeEffect");
    RegisterFlight<CollectionEffect>("CollectionEffect");
    RegisterFlight<CollectionEffectNormal>("CollectionEffectNormal");
    RegisterFlight<CollectionEffectTrigger>("CollectionEffectTrigger");
    RegisterFlight<CollectionEffectCanTower>("CollectionEffectCanTower");
    RegisterFlight<CommonCollectionEffect>("CommonCollectionEffect");
    ComponentRegistry::Register<LineExplosionEffect>("LineExplosionEffect",
                                                     field("effector", &LineExplosionEffect::effector));
    ComponentRegistry::Register<Comp_Move>("Comp_Move", field("speedX", &Comp_Move::speedX),
                                           field("deltaXMin", &Comp_Move::deltaXMin),
                                           field("deltaXMax", &Comp_Move::deltaXMax));
    // These three are registered by name alone, so no member of theirs can be set through a field.
    ComponentRegistry::Register<RandomTransform>("RandomTransform");
    ComponentRegistry::Register<MixAnimationEffect>("MixAnimationEffect");
    ComponentRegistry::Register<ShakeAnimator>("ShakeAnimator");
    RegisterMixComponents();
    RegisterBoosterComponents();
    RegisterInLevelBoosters();
    // Declared in Vexmor::GameCore and still found unqualified: the using directive in the unnamed
    // namespace above also applies at global scope.
    RegisterPearlShellComponents();
    RegisterStoneIronComponents();
    ComponentRegistry::Register<Slime>("Slime");
    ComponentRegistry::Register<DiscolorElement>("DiscolorElement");
    RegisterEggBulbWatermelon();
    RegisterBoxHoney();
    RegisterCanTower();
    RegisterRainbowSheepHorse();
    RegisterSodaBottles();
    RegisterBalloons();
    RegisterSlotCovers();
    RegisterTriggerChips();
    RegisterLightGroup();
    RegisterIngredients();
}

// Repeats the using lines locally, so it does not depend on those in the unnamed namespace.
void RegisterBoosterComponents() {
    using namespace Vexmor::GameCore;
    using engine::field;
    engine::ComponentRegistry::Register<AddBombBooster>(
        "AddBombBooster", field("matchElementId", &AddBombBooster::matchElementId),
        field("boosterSoundName", &AddBombBooster::boosterSoundName));
    engine::ComponentRegistry::Register<AddMoveBooster>(
        "AddMoveBooster", field("movesCount", &AddMoveBooster::movesCount), field("bombIds", &AddMoveBooster::bombIds),
        field("totalTime", &AddMoveBooster::totalTime), field("boosterSoundName", &AddMoveBooster::boosterSoundName));
    engine::ComponentRegistry::Register<BombsBonus>("BombsBonus", field("bombTypes", &BombsBonus::bombTypes));
    engine::ComponentRegistry::Register<LevelBonus>("LevelBonus");
}

void RegisterMixComponents() {
    using namespace Vexmor::GameCore;
    using engine::field;
    engine::ComponentRegistry::Register<IMixableChipMix>("IMixableChipMix");
    engine::ComponentRegistry::Register<BigExplosionMix>("BigExplosionMix");
    engine::ComponentRegistry::Register<FullScreenExplosionMix>("FullScreenExplosionMix");
    // Takes the same offset and eight directions as RegisterLineBomb but no
    // destroyCompleteEffectName, which that template would register as well. A direction added to
    // one list has to be added to the other by hand.
    engine::ComponentRegistry::Register<CrossExplosionMix>(
        "CrossExplosionMix", field("offset", &CrossExplosionMix::offset), field("top", &CrossExplosionMix::top),
        field("topRight", &CrossExplosionMix::topRight), field("right", &CrossExplosionMix::right),
        field("bottomRight", &CrossExplosionMix::bottomRight), field("bottom", &CrossExplosionMix::bottom),
        field("bottomLeft", &CrossExplosionMix::bottomLeft), field("left", &CrossExplosionMix::left),
        field("topLeft", &CrossExplosionMix::topLeft));
}
