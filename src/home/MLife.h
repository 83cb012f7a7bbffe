#pragma once

#include <string>

#include "data/WrenfoldPos.h"

// The lives model over the stored life timers.
class MLife final {
public:
    // Names kept beside the timers; the timers themselves live in the profile record.
    static inline const std::string InfiniteLifeStartTimeKey = "InfiniteLifeStartTime";
    static inline const std::string InfiniteLifeTimeSpanKey = "InfiniteLifeTimeSpanKey";

    // The lives maximum: the game constant "default_life", taken at the first read of a run.
    static int LifeMaxCount();
    static void LifeMaxCount(int value);
    // Seconds for one life to come back: the game constant "life_time", taken at the first read of a run.
    static int LifeRecoverTime();
    static void LifeRecoverTime(int value);

    // Start of the current or last infinite-life period, seconds since 1970 UTC.
    int InfiniteLifeStartTime() const;
    void InfiniteLifeStartTime(int value);
    // Its length in seconds; a negative length is stored as 0.
    int InfiniteLifeTimeSpan() const;
    void InfiniteLifeTimeSpan(int value);
    // Start of the running refill period; a stored 0 or below is first replaced by now.
    int CountDownTime();
    void CountDownTime(int value);

    // start < now <= start + span, in whole seconds.
    bool InfiniteLife() const;
    // Lengthens a running period, or starts one now and fills the lives to the maximum.
    void AddInfiniteLife(int second, WrenfoldPos pos);
};
