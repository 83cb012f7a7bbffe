#pragma once

#include "board/ISlotContent.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Node;
}

namespace Vexmor::GameCore {

// A content that falls from cell to cell. Gravity hands it to a lower slot at once; its own fall
// routine then flies it from where it is drawn to the centre of that slot.
class IChip : public ISlotContent {
public:
    // Arrival factor and the axis and landing thresholds of the flight.
    static constexpr float kArrivalFactor = 1.1f;
    static constexpr float kAxisThreshold = 0.1f;
    static constexpr float kSoftLanding = 1.0f;
    static constexpr float kHardLanding = 10.7f;
    static constexpr int kBombChainEffectRow = 42;

    // Cleared at every idle check, set when a fall starts; others set it to ask for a fresh check.
    bool prepareFalling = false;
    float velocity = 0;
    // True while a flight step is in progress.
    bool falling = false;
    engine::Ref<engine::Node> _iconTransform;
    // Set by a gravity move; the landing is reported when the chip arrives.
    bool toLand = false;
    engine::Ref<engine::Node> bombChainEffect;
    bool isHasBombChainEffect = false;

    void Reset() override;
    void Initialize() override;

    virtual void OnLand(float landingVelocity);
    virtual void RefreshChainLayer();
    // Ingredients are the goal chips brought down to the bottom of the board and collected there.
    virtual bool isIngredient() const { return false; }
    // An ingredient on its way to a collection cell; the session waits for it.
    virtual bool willBeCollected() { return false; }

    void Flashing();
    void StopFlashing();
    // The slot lets go of this chip.
    void ParentRemove();
    // Marks the chip as part of a bomb chain with the effect of effect-and-sound row 42.
    void AddBombChainEffect();
    void ClearBombChainEffect();
    static void Explode(engine::Vec3, float, float) {}

    // The chip's place relative to the centre of its slot.
    engine::Vec3 offset() const;

protected:
    // Whether the fall routine may move the chip this frame.
    bool CanMove() const;

private:
    engine::Routine ChipPhysics();
};

}  // namespace Vexmor::GameCore
