#pragma once

#include <string>
#include <vector>

#include "board/SlotContentBases.h"
#include "board/SlotContentInterfaces.h"
#include "engine/Object.h"
#include "pieces/LayeredPiece.h"

class SlotContent;
class LevelDesign;

namespace engine {
class ClipAnimator;
class Node;
}  // namespace engine

namespace Vexmor::GameCore {

// A 2x2 blocker of nine cans. Every chip matched next to one of its cells knocks off a can, and so
// does every hit on one of its cells; each can counts for the goals. The last can takes the tower.
class CanTower final : public IBlock, public LayeredPiece, public INeedToBeSetup, public IBigSize {
public:
    static constexpr int kCans = 9;
    static constexpr int kSize = 2;
    static constexpr int kCue = 25;
    static constexpr float kCueTime = 1.f;

    engine::Ref<engine::ClipAnimator> shakeAnimator;

    // Its layer objects are the cans, in falling order: object 0 falls first.
    CanTower() : LayeredPiece(kCans) {}
    void Initialize() override;
    void OnKill() override;
    void Reset() override;
    bool CanItContainChip() override { return false; }

    int GetSize() const override { return kSize; }
    void OnChangeLayer(int layer) override;
    engine::Routine Destroying() override;
    void OnSetupByContentInfo(Slot* slot, const ::SlotContent& record) override;
    void OnSetup(Slot* slot) override;

    void SetPlayShakeCancel();
    void OnContentDestroyed(ISlotContent* content);
    void OnShakeEvent(const std::string& name);

private:
    void Place(Slot* owner);
};

void RegisterCanTower();
// The tower's level-file test: its square lies on the board, its three other cells empty.
void InstallCanTowerChecks();
std::string CanTowerSquareProblem(const ::SlotContent& record, const ::LevelDesign& design);

}  // namespace Vexmor::GameCore
