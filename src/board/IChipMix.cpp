/*
 * Runs a mix from start to end: Activate launches Process, which waits for the subclass's
 * Destroying and then kills the mix.
 */
#include "board/IChipMix.h"

#include <algorithm>

#include "board/ISlotContent.h"

namespace Vexmor::GameCore {

void IChipMix::Initialize() {
    ILiveContent::Initialize();
    animator = GetComponent<ContentAnimator>();
    sound = GetComponent<ContentSound>();
}

engine::Routine IChipMix::MixAnimation() { co_yield engine::WaitFrame{}; }

void IChipMix::Activate() { StartRoutine(Process()); }

engine::Routine IChipMix::Process() {
    ISlotContent::gravityLockers.push_back(this);
    co_yield Destroying();
    // Must come before Kill, since nothing in Kill clears this class's entry.
    std::erase(ISlotContent::gravityLockers, static_cast<ILiveContent*>(this));
    Kill();
}

}  // namespace Vexmor::GameCore
