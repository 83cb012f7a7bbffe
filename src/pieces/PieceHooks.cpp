/*
 * Connects the level code to the special pieces by filling function slots that the level side
 * calls: one makes the reactions, one clears the crushed flags of Ice and Slime, and one shows a
 * collected item flying to its target. It then installs the checks of the piece kinds one after
 * another. The collection effect is private to this code and is reached through
 * CollectionFlight::launchEffect, so InstallPieceHooks has to run before a flight can use it.
 */
#include "pieces/PieceHooks.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "assets/AssetLoaderUtils.h"
#include "board/Content.h"
#include "engine/Node.h"
#include "level/CollectionFlight.h"
#include "level/Reaction.h"
#include "pieces/Balloons.h"
#include "pieces/BoxHoney.h"
#include "pieces/CanTower.h"
#include "pieces/EggBulbWatermelon.h"
#include "pieces/Ice.h"
#include "pieces/IngredientChip.h"
#include "pieces/LightGroup.h"
#include "pieces/Reactions.h"
#include "pieces/Slime.h"
#include "pieces/RainbowSheepHorse.h"
#include "pieces/SlotCovers.h"
#include "pieces/SodaBottles.h"
#include "pieces/StrikeEffect.h"
#include "pieces/TriggerChips.h"

namespace {

using Vexmor::GameCore::CommonCollectionEffect;
using Vexmor::GameCore::Content;

// Throws when the template gives no effect, since nothing here would then call flight.onArrive.
void LaunchCommonCollectionEffect(engine::Node* root, const CollectionFlight& flight) {
    auto* effect = Content::Emit<CommonCollectionEffect>("CommonCollectionEffect", Content::ContentType::CollectionEffect);
    if (!effect) throw std::runtime_error("no collection effect template");
    engine::Node* node = effect->GetNode();
    node->SetParent(root);
    node->SetLocalPosition(engine::Vec3::Zero());
    node->SetLocalEulerAngles(engine::Vec3::Zero());
    node->SetLocalScale(engine::Vec3::One());
    // Set after the parenting and the local reset; in the other order the zero local position
    // would overwrite the start point.
    node->SetPosition(flight.from);
    effect->SetIcon(
        AssetLoaderUtils::GetSprite(AssetLoaderUtils::featureIcon_prefix, "fetureIcon_" + flight.iconName));
    effect->SetTarget(flight.target);
    if (flight.tint) effect->Repaint(*flight.tint);
    // The listener is attached before Play, so an arrival cannot come ahead of it.
    if (flight.onArrive) effect->onReach.AddListener(flight.onArrive);
    effect->Play();
}

}  // namespace

void InstallPieceHooks() {
    using namespace Vexmor::GameCore;
    Reaction::makeReactions = MakePieceReactions;
    Reaction::clearCrushed = [] {
        Ice::crushed = false;
        Slime::crushed = false;
    };
    CollectionFlight::launchEffect = LaunchCommonCollectionEffect;
    InstallEggBulbWatermelonChecks();
    InstallBoxHoneyChecks();
    InstallCanTowerChecks();
    InstallRainbowSheepChecks();
    InstallSodaBottleChecks();
    InstallBalloonChecks();
    InstallSlotCoverChecks();
    InstallTriggerChipChecks();
    InstallLightGroupChecks();
    InstallIngredientChecks();
}
