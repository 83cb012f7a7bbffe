#pragma once

#include <string>

#include "board/IChip.h"
#include "board/SlotContentBases.h"
#include "board/SlotContentInterfaces.h"

class SlotContent;
class LevelDesign;

namespace Vexmor::GameCore {

// Marks a collection cell: an ingredient that reaches it leaves the board. It has no behaviour of
// its own, so a hit reaching the cell's modifiers passes it by.
class IngredientHolder final : public ISlotModifier, public IGoalExclusive {
public:
    int Hit(HitReason, ILiveContent*, bool) override { return 0; }
};

// A goal chip brought down to the bottom of the board. Nothing breaks it on the way: only landing
// on a collection cell, or a hit while it sits on one, collects it.
class IngredientChip : public IChip, public IDestroyable {
public:
    static constexpr int kCollectCue = 20;

    void Initialize() override;
    bool isIngredient() const override { return true; }
    int Hit(HitReason reason, ILiveContent* from, bool ancestor) override;
    void OnLand(float landingVelocity) override;
    bool willBeCollected() override;
    int destroyReward() const override { return 1; }
    engine::Routine Destroying() override;

    // Moves the cell down the path an ingredient could still fall from it, to its deepest cell.
    static void NextSlot(Slot*& bottomSlot);
    static bool IsCollectionCell(const Slot* cell);
};

// The 2 x 2 ingredient: it sits on the top-left cell of its square and is collected when one of the
// cells of its square (its lower row, as it falls) reaches a collection cell.
class BigIngredientChip : public IngredientChip, public IBigSize {
public:
    int GetSize() const override { return 2; }
    int Hit(HitReason reason, ILiveContent* from, bool ancestor) override;
    bool willBeCollected() override;
};

void RegisterIngredients();
// The big ingredient's level-file test: its square lies on the board and holds nothing else.
void InstallIngredientChecks();
std::string BigIngredientSquareProblem(const ::SlotContent& record, const ::LevelDesign& design);

}  // namespace Vexmor::GameCore
