#pragma once

#include <any>
#include <string>
#include <vector>

#include "board/SlotContentBases.h"
#include "board/SlotContentInterfaces.h"
#include "engine/Object.h"

class SlotContent;
class LevelDesign;

namespace engine {
class ClipAnimator;
class Node;
}  // namespace engine

namespace Vexmor::GameCore {

// A blocker that never wears out: every chip matched next to it and every hit on its cell plays its
// trigger and counts once for the goals, until the goal that counts it is complete.
class TriggerChip final : public IBlock, public ILayered, public IDestroyable, public INeedToBeSetup {
public:
    static constexpr int kLayers = 1000;
    static constexpr int kCue = 56;
    static inline const std::string kTriggerState = "Trigger";
    static inline const std::string kTriggerClip = "TriggerChip";

    // Child path of the trigger animator from the template (empty: the root).
    std::string triggerAnimaPath;
    engine::Ref<engine::ClipAnimator> triggerAnima;
    // The goal for this kind of piece is complete: the piece no longer reacts.
    bool StopAnim = false;

    void Initialize() override;
    void OnKill() override;
    void Reset() override;
    bool CanItContainChip() override { return false; }

    int GetLayerCount() const override { return _layer; }
    int layer() const override { return _layer; }
    void setLayer(int value) override { _layer = value; }
    int destroyLayerReward() const override { return 1; }
    int destroyReward() const override { return 3; }
    void OnChangeLayer(int layer) override;
    engine::Routine Destroying() override;
    // The record's parameters are not read.
    void OnSetupByContentInfo(Slot* slot, const ::SlotContent& record) override;
    void OnSetup(Slot*) override {}

    void OnTargetComplete(ISlotContent* content);
    void OnContentDestroyed(ISlotContent* content);

private:
    engine::Routine PlayTrigger();

    int _layer = 0;
};

// A blocker that shoots a bubble onto a random free cell for every chip matched next to it and every
// hit on its cell, from a supply shared by every fish of the board. It never leaves the board.
class BubbleFishTriggerChip final : public IBlock, public INeedToBeSetup, public ILayered, public ISortingLayer {
public:
    static constexpr int kLayer = 4;
    static constexpr int kDefaultBubbles = 10;
    static constexpr float kAimTime = 0.3f;
    static constexpr float kFlightTime = 1.1f;
    static constexpr int kFlyingOrder = 1000;
    static inline const std::string kSupplyGoal = "BubbleGoal";
    static inline const std::string kShotSound = "Audio/Sfx/fish_bubble";
    static inline const std::string kAimPath = "Zhangyu/shenti/Z02";
    static inline const std::string kEndPath = "Zhangyu/shenti/Yan02";

    // Bubbles the fish of this board may still shoot.
    static inline int bubbleCount = kDefaultBubbles;
    // Cells a bubble is flying to; not chosen again until it lands.
    static inline std::vector<engine::Ref<Slot>> bubbleTarget;

    // The supply of a design: its first "BubbleGoal" record's "count", else the default.
    static int SupplyOf(const LevelDesign* design);

    void Initialize() override;
    void OnKill() override;
    void Reset() override;
    bool CanItContainChip() override { return false; }

    // The layer never falls, so no hit takes the fish.
    int GetLayerCount() const override { return kLayer; }
    int layer() const override { return kLayer; }
    void setLayer(int) override {}
    int destroyLayerReward() const override { return 1; }
    void OnChangeLayer(int layer) override;

    void Setup(Slot* target, const ::SlotContent* record) override;
    void OnSetup(Slot* slot) override;
    // "layer" is read and ignored.
    void OnSetupByContentInfo(Slot* slot, const ::SlotContent& record) override;
    void sortingLayer(int layer) override;

    void GenerateBubble();
    void OnContentDestroyed(ISlotContent* content);
    void FishDie(const std::any& arg);

private:
    void Mirror();
    void ShowChild(const std::string& path, bool shown);
    engine::Routine Shoot(engine::Ref<Slot> target);

    bool listeningToDie_ = false;
};

void RegisterTriggerChips();
// The fish's level-file test: "direction" 0, 1 or 2.
void InstallTriggerChipChecks();

}  // namespace Vexmor::GameCore
