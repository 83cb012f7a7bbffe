#include "level/LevelRule.h"

#include "engine/Log.h"

void LevelRule::Initialize() {
    gameFailedAfterShuffle = false;
    gameFailUsedEnergy = false;
    Initialized = true;
    GuideAppearIfHas = false;
    ILiveContent::Initialize();
}

void LevelRule::SetMode(PlayingMode value) {
    if (GetMode() != PlayingMode::Wait) {
        engine::Log::Error("You can change playing mode only when current mode is Wait");
        return;
    }
    mode = value;
}
