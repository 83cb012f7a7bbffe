#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/ItemColor.h"
#include "board/SlotContentBases.h"
#include "board/SlotContentInterfaces.h"
#include "engine/Object.h"
#include "level/Reaction.h"
#include "pieces/LayeredPiece.h"

class SlotContent;

namespace engine {
class Node;
}

namespace Vexmor::GameCore {

// The x positions of the bottles of a crate by bottle count, and the x scale of counts that narrow
// them. Other counts keep the template's places.
class SodaLayout final {
public:
    static const std::map<int, std::vector<float>> layoutBottlePos;
    // 1 when the count keeps the template's width.
    static float ScaleFor(int count);
    // Places bottles 0 .. count - 1 of `bottles` for `count`.
    static void Apply(const std::vector<engine::Ref<engine::Node>>& bottles, int count);
};

// A 2x2 crate with one bottle of each of the level's colours. A matched chip of a full colour next
// to it empties that bottle, at most one per move; an explosion or booster empties a random full one,
// once per source and move. Every bottle counts for the goals; the last one takes the crate.
class SodaBottle final : public IBlock, public LayeredPiece, public INeedToBeSetup, public IBigSize {
public:
    static constexpr int kCue = 60;
    static constexpr float kDestroyTime = 0.8f;

    // The layer objects are one bottle per colour, by colour value.
    int _size = 2;
    bool isHit = false;
    // The colours whose bottle is still full, in the order they were added.
    std::vector<ItemColor> layerColors;
    std::vector<engine::Ref<ILiveContent>> privBombs;

    void Initialize() override;
    void OnKill() override;
    void Reset() override;
    bool CanItContainChip() override { return false; }
    int Hit(HitReason reason, ILiveContent* from, bool ancestor) override;

    int GetSize() const override { return _size; }
    void OnChangeLayer(int layer) override;
    engine::Routine Destroying() override;
    void OnSetupByContentInfo(Slot* slot, const ::SlotContent& record) override;
    void OnSetup(Slot* slot) override;
    std::string GetGoalIconName(const std::string& goalIconName, ItemColor) override;

    ItemColor destoryContentColor() const { return _destoryContentColor; }
    void setDestoryContentColor(ItemColor colour) { _destoryContentColor = colour; }
    void OnContentDestroyed(ISlotContent* content);

private:
    ItemColor _destoryContentColor = ItemColor::Unknown;
};

// A 2x2 crate of n bottles of one colour ("color", "layer" from the level file), copied from the
// template's "Icon/templates/Bottle_<Colour>" under "Icon/layers". The first bottle made goes first.
class SodaBottleSameColor final : public IBlock, public LayeredPiece, public INeedToBeSetup, public IBigSize {
public:
    static constexpr int kCue = 60;
    static constexpr float kDestroyTime = 0.8f;
    static constexpr int kMaxBottles = 6;

    int _size = 2;
    ItemColor color = ItemColor::Unknown;
    bool isHit = false;
    std::map<ItemColor, engine::Ref<engine::Node>> bottleTemplates;
    std::vector<engine::Ref<engine::Node>> bottles;
    engine::Ref<engine::Node> bottleRoot;
    std::vector<engine::Ref<ILiveContent>> privBombs;

    void Initialize() override;
    void OnKill() override;
    void Reset() override;
    bool CanItContainChip() override { return false; }
    int Hit(HitReason reason, ILiveContent* from, bool ancestor) override;

    int GetSize() const override { return _size; }
    // Its layers are the bottles it made, not template layer objects.
    int GetLayerCount() const override { return static_cast<int>(bottles.size()); }
    void OnChangeLayer(int layer) override;
    engine::Routine Destroying() override;
    void OnSetupByContentInfo(Slot* slot, const ::SlotContent& record) override;
    void OnSetup(Slot* slot) override;

    void OnContentDestroyed(ISlotContent* content);

private:
    void ClearBottles();

};

// After a move: the crates take a match and every source again.
class SodaReaction final : public Reaction {
public:
    engine::Routine React() override;
};

class SodaSameColorReaction final : public Reaction {
public:
    engine::Routine React() override;
};

void RegisterSodaBottles();
// The crates' level-file tests: the square on the board and empty; the same-colour crate's colour
// and bottle count.
void InstallSodaBottleChecks();

}  // namespace Vexmor::GameCore
