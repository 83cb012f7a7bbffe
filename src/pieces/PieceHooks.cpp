#include "pieces/PieceHooks.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "assets/AssetLoaderUtils.h"
#include "board/Content.h"
#include "engine/Node.h"
#include "level/CollectionFlight.h"
#include "level/Reaction.h"
#include "pieces/CollectionEffect.h"
#include "pieces/Ice.h"
#include "pieces/Slime.h"

namespace {

using Vexmor::GameCore::CollectionEffect;
using Vexmor::GameCore::Content;

void LaunchCommonCollectionEffect(engine::Node* root, const CollectionFlight& flight) {
    auto* effect = Content::Emit<CollectionEffect>("CommonCollectionEffect", Content::ContentType::CollectionEffect);
    if (!effect) throw std::runtime_error("no collection effect template");
    engine::Node* node = effect->GetNode();
    node->SetParent(root);
    node->SetLocalPosition(engine::Vec3::Zero());
    node->SetLocalEulerAngles(engine::Vec3::Zero());
    node->SetLocalScale(engine::Vec3::One());
    node->SetPosition(flight.from);
    effect->SetIcon(
        AssetLoaderUtils::GetSprite(AssetLoaderUtils::featureIcon_prefix, "fetureIcon_" + flight.iconName));
    effect->targetPosition = flight.target;
    if (flight.tint) effect->Repaint(*flight.tint);
    if (flight.onArrive) effect->onArrive.AddListener(flight.onArrive);
    effect->Play();
}

}  // namespace

void InstallPieceHooks() {
    using namespace Vexmor::GameCore;
    // One reaction of each reacting piece kind, in the order they run; no reacting piece exists yet.
    Reaction::makeReactions = [] { return std::vector<std::shared_ptr<Reaction>>{}; };
    Reaction::clearCrushed = [] {
        Ice::crushed = false;
        Slime::crushed = false;
    };
    CollectionFlight::launchEffect = LaunchCommonCollectionEffect;
}
