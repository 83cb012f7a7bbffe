#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/IChip.h"
#include "board/ItemColor.h"
#include "board/SlotContentInterfaces.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Vexmor::GameCore {

// Base of the colour bombs: targets, conversion of targets into the partner's kind, leadership of
// mixes and the destroy routine. Its own firing flies strike effects at the targets.
class NodeBomb : public IChip, public IBomb, public IMixable {
public:
    int mixingPriority = 0;
    // Collection-effect template of the base firing.
    std::string rocketEffect;
    ItemColor targetColor = ItemColor::Unknown;

    void Explode() override;
    // A colour bomb reports no area.
    std::vector<Slot*> GetExplodeScope() override { return {}; }
    // Fires alone, then waits while any clip of its animator plays.
    engine::Routine Destroying() override;
    int destroyReward() const override { return 5; }
    int GetMixingLogicPriority() const override { return mixingPriority; }
    engine::Routine Mixing(IChip* secondChip, IChip* clickChip, std::vector<Slot*> combineSlots) override;
    // With a colour-bomb partner every active cell whose current content is destroyable, else every
    // active cell of the target colour; in the order of Slot::allActive.
    virtual std::vector<Slot*> GetTargets(IChip* secondChip);

    // Turns the plain chip of the cell into a new special chip that falls in from the world position.
    static void EmitBomb(int elementId, Slot* slot, ItemColor color, engine::Vec3 position);

protected:
    // Its own colour when it has one of the six, else the partner's, else a random one of the session.
    ItemColor FiringColor(IChip* secondChip) const;
    virtual std::optional<ItemColor> OwnColor() const { return std::nullopt; }
};

// The colour bomb of this game: a colour of its own and lines drawn to its targets.
class NodeGrayBomb final : public NodeBomb, public IColored, public INeedToBeSetup, public ISortingLayer {
public:
    static inline const std::string kOverlayPrefix = "Match3Submodule/Export/Match/LevelPrefabs/Feature/DiscoBomb_";
    // Effect-and-sound rows of the firing.
    static constexpr int kColourRow = 14;
    static constexpr int kLineRow = 15;
    static constexpr int kTargetRow = 16;
    static constexpr int kSparkRow = 17;
    static constexpr int kBurstRow = 18;
    // A line effect's length in world units at scale 1.
    static constexpr float kLineLength = 2.74f;

    ItemColor color() const override { return targetColor; }
    // Stores the colour and adds the colour's overlay.
    void setColor(ItemColor value) override;
    void OnSetupByContentInfo(Slot* slot, const ::SlotContent& record) override;
    void OnSetup(Slot* slot) override;
    void sortingLayer(int layer) override;
    std::vector<Slot*> GetTargets(IChip* secondChip) override;
    // Lines from the anchor to every target, then the hits; with a special partner the targets turn
    // into the partner's kind first and are set off from the top row down.
    engine::Routine Mixing(IChip* secondChip, IChip* clickChip, std::vector<Slot*> combineSlots) override;

protected:
    std::optional<ItemColor> OwnColor() const override { return targetColor; }
};

}  // namespace Vexmor::GameCore
