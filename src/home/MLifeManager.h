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
    // The clock tick: gives back the lives whose refill periods have passed since the count-down start
    // (also those that passed while the game was closed), never beyond the maximum, and keeps the two
    // remaining times up to date. A count-down start ahead of now (the clock set back) restarts at now.
    void PassOneSecond();
    void ResetCountDown();
    int GetCurCD() const { return RemainRecoverSecond; }
    bool LifeFull() const;

protected:
    void OnAwake() override;
    void OnDestroy() override;
};
