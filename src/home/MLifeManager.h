#pragma once

#include "core/Singletons.h"
#include "home/MLife.h"

// Run-long owner of the lives model.
class MLifeManager final : public D_Singleton<MLifeManager> {
public:
    MLife life;

    bool InfiniteLife() const { return life.InfiniteLife(); }
    // Moves the refill count-down start up to now when it lies in the past.
    void StartCountDown();
};
