#pragma once

#include <string>
#include <vector>

#include "board/SlotContentBases.h"
#include "board/SlotContentInterfaces.h"
#include "board/int2.h"
#include "engine/Object.h"
#include "pieces/LayeredPiece.h"

class SlotContent;

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine

namespace Vexmor::GameCore {

class IChip;

// A layered shell of ice on a chip: every chip matched beside the chip melts one layer; while it
// holds, the chip cannot join a group. It is never hit through its cell.
class IceBubble final : public IChipModifier,
                        public LayeredPiece,
                        public IGoalExclusive,
                        public INeedToBeSetup {
public:
    static constexpr int kMeltCue = 32;
    static constexpr float kEffectTime = 1.5f;
    static constexpr int kMaxLayers = 3;
    static inline const std::string kEffectName = "ObstacleIce-FX";

    void Initialize() override;
    void OnKill() override;
    void Reset() override;

    int GetLayerCount() const override { return _layer; }
    void OnChangeLayer(int layer) override;
    engine::Routine Destroying() override;
    void OnSetupByContentInfo(Slot* slot, const ::SlotContent& record) override;
    void OnSetup(Slot* slot) override;

    // Puts the ice on the chip (the field builder does the same for a level file's ice).
    void Cover(IChip* chip);
    void OnChipDestroyed(ISlotContent* content);

private:
    // Stops listening and lets the chip go.
    void Release();
    engine::Routine MeltAndLeave();

    bool listening_ = false;
    bool melted_ = false;
};

// A layered cover on a cell: every hit that reaches the cell's modifiers breaks one layer.
class Glass final : public ISlotModifier, public LayeredPiece, public IGoalExclusive, public INeedToBeSetup {
public:
    static inline const std::string glass_layer_parameter = "layer";
    static constexpr int kLayerCount = 3;

    std::vector<std::string> sprites;
    std::vector<std::string> glasses;
    // Child paths of the two renderers from the template.
    std::string rendererPath;
    std::string glassPath;
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<engine::SpriteRenderer> glass;

    void Initialize() override;
    void Reset() override;

    int GetLayerCount() const override { return kLayerCount; }
    int destroyLayerReward() const override { return 0; }
    void OnChangeLayer(int layer) override;
    engine::Routine Destroying() override;
    // A "layer" outside 1 to the layer count is logged with the cell and clamped.
    void OnSetupByContentInfo(Slot* slot, const ::SlotContent& record) override;
    void OnSetup(Slot*) override {}

private:
    void ShowLayer(int layer);

    std::string templateSprite_;
    std::string templateGlass_;
};

// A cover on a cell that pops with the plain chip or bomb of its cell, whatever destroys it.
class Bubble final : public ISlotModifier, public IDestroyable, public IGoalExclusive {
public:
    static constexpr int kPopCue = 23;
    static constexpr float kPopTime = 1.6f;

    void Initialize() override;
    void OnKill() override;
    void Reset() override;
    // A hit on the cell never pops it by itself.
    int Hit(HitReason, ILiveContent*, bool) override { return 0; }
    int destroyReward() const override { return 3; }
    engine::Routine Destroying() override;

    void OnChipDestroyed(ISlotContent* content);
};

// Sends the chip resting in its cell to a target cell, at most once per delay, while the board is in
// its gravity mode (the shuffle booster's work).
class Teleport final : public ISlotModifier, public INeedToBeSetup {
public:
    // Child paths of the entry and exit marks.
    std::string enterPath;
    std::string exitPath;
    engine::Ref<engine::Node> enter;
    engine::Ref<engine::Node> exit;
    engine::Ref<Slot> target;
    int2 target_postion;
    float lastTime = -10;
    float delay = 0.15f;

    void Initialize() override;
    void Reset() override;
    // A "target" without a cell there detaches and kills the teleport.
    void OnSetupByContentInfo(Slot* slot, const ::SlotContent& record) override;
    void OnSetup(Slot*) override {}
    void OnUpdate() override;

    void TeleportChip(IChip* chip, Slot* to);
    // Points the teleport at a cell; false when there is none there.
    bool SetTarget(const int2& at);

private:
    engine::Ref<engine::Node> exitHome_;
};

void RegisterSlotCovers();
// The level-file tests: the covers' "layer" within their layers, the teleport's "target" a cell of the level.
void InstallSlotCoverChecks();

}  // namespace Vexmor::GameCore
