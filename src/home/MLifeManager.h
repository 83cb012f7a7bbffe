#pragma once

#include "core/Singletons.h"
#include "home/MLife.h"

// Run-long owner of the lives model.
class MLifeManager final : public D_Singleton<MLifeManager> {
public:
    MLife life;
    // Seconds left of the running infinite-life period, and until the next life comes back; the lives
    // service recomputes them on each clock tick.
    int RemainInfiniteSecond = 0;
    int RemainRecoverSecond = 0;

    bool InfiniteLife() const { return life.InfiniteLife(); }
    // Moves the refill count-down start up to now when it lies in the past.
    void StartCountDown();
};
