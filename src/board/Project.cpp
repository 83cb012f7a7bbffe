#include "board/Project.h"

#include "engine/Engine.h"
#include "engine/Random.h"

namespace Vexmor::GameCore {

namespace {
// The board's events are listened to by objects of one engine run.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::Engine::AddResetHook([] {
        Project::ClearDelegates();
        Project::update = [] {};
        Project::randomSeed = 0;
    });
    return true;
}();
}  // namespace

void Project::OnCreate() { randomSeed = engine::Random::Range(9, 999); }

void Project::init() {
    chip_acceleration = 32;
    chip_max_velocity = 27;
    chip_start_velosity = 4.5f;
    explosion_multiplier = 1;
    slot_offset = 0.77f;
    chip_mix_turnbig_time = 0.2f;
    chip_mix_turnbig_gap = 30;
    chip_mix_waiting_time = 0.32f;
}

void Project::ClearDelegates() {
    onSlotContentDestroyed.RemoveAllListeners();
    onSlotContentPrepareToDestroy.RemoveAllListeners();
    onSlotContentIncreate.RemoveAllListeners();
    onSlotContentGenerated.RemoveAllListeners();
    onChipCrush.RemoveAllListeners();
    onStartWaitingNextMove.RemoveAllListeners();
    onLevelComplete.RemoveAllListeners();
    onLevelEnd.RemoveAllListeners();
    onLevelFailed.RemoveAllListeners();
    onAllTargetsIsReached.RemoveAllListeners();
    OnSingleTargetReached.RemoveAllListeners();
    onScoreChanged.RemoveAllListeners();
    onReachedTheStar.RemoveAllListeners();
}

}  // namespace Vexmor::GameCore
