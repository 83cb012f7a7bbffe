/*
 * Ties the level's component types to the names that templates use for them, and lists the fields
 * a template may fill in. The strings are lookup keys for template data, so they have to stay the
 * same when a C++ class or member is renamed.
 */
#include "level/LevelComponents.h"

#include "engine/ComponentRegistry.h"
#include "level/AntiGravitation.h"
#include "level/CollectionGoal.h"
#include "level/ColorCollectionGoal.h"
#include "level/IngredientsGoal.h"
#include "level/MatchClickRule.h"
#include "level/SessionAssistant.h"
#include "level/TargetCounter.h"
#include "level/TargetPanel.h"

void RegisterLevelComponents() {
    using engine::ComponentRegistry;
    using engine::field;
    // The rule supplies its own field descriptions for these two, where the goals below name a
    // member directly.
    ComponentRegistry::Register<MatchClickRule>("MatchClickRule", MatchClickRule::CombinationsField(),
                                                MatchClickRule::HelpersField());
    ComponentRegistry::Register<SessionAssistant>("SessionAssistant");
    ComponentRegistry::Register<AntiGravitation>("AntiGravitation");
    ComponentRegistry::Register<ColorCollectionGoal>("ColorCollectionGoal", field("counter", &ColorCollectionGoal::counter),
                                                     field("collectionEffect", &ColorCollectionGoal::collectionEffect));
    ComponentRegistry::Register<CollectionGoal>(
        "CollectionGoal", field("counter", &CollectionGoal::counter),
        field("collectionEffect", &CollectionGoal::collectionEffect), field("target", &CollectionGoal::target),
        field("toDestroyAllTargets", &CollectionGoal::toDestroyAllTargets),
        field("refreshEveryRound", &CollectionGoal::refreshEveryRound));
    ComponentRegistry::Register<IngredientsGoal>("IngredientsGoal", field("counter", &IngredientsGoal::counter),
                                                 field("collectionEffect", &IngredientsGoal::collectionEffect));
    // The inherited fields are listed again, as each type is registered with its own set.
    ComponentRegistry::Register<BigIngredientsGoal>("BigIngredientsGoal", field("counter", &BigIngredientsGoal::counter),
                                                    field("collectionEffect", &BigIngredientsGoal::collectionEffect));
    // Counters and panels register their types in their own functions, which keeps this list to
    // the rule, the assistant and the goals.
    RegisterTargetCounterComponents();
    RegisterTargetPanelComponents();
}
