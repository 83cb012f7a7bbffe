#pragma once

#include <vector>

#include "board/ContentAnimator.h"
#include "board/ContentSound.h"
#include "board/ILiveContent.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Vexmor::GameCore {

class IChip;
class IEffect;
class Slot;

// A board object that carries out the combined effect of touching special chips, then goes back to
// the pool. The tap rule creates it by the mix's template name, prepares it with the chips and
// activates it after the mix's start effect.
class IChipMix : public ILiveContent {
public:
    engine::Ref<ContentAnimator> animator;
    engine::Ref<ContentSound> sound;
    IEffect* mixEffect = nullptr;

    void Initialize() override;
    virtual void mixSound() {}
    virtual void OnCreateDestroyingEffect(IEffect*) {}
    virtual void Prepare(IChip* firstChip, IChip* secondChip, std::vector<Slot*> combineSlots, IChip* clickChip) = 0;
    // Waits one frame.
    virtual engine::Routine MixAnimation();
    virtual engine::Routine Destroying() = 0;

    // Starts Process on this object.
    void Activate();
    // Stands on the gravity lockers while Destroying runs, then kills the mix.
    engine::Routine Process();
};

}  // namespace Vexmor::GameCore
