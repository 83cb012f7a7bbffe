#pragma once

#include <memory>
#include <vector>

#include "tables/TableWheels.h"

// The lucky wheels' stored counters and timers and the weighted draw of a cell.
class WheelTools final {
public:
    enum class WheelType : int {
        CommonWheel = 0,
        FreeWheel = 1,
        AdWheel = 2,
        DailyWheel = 3,
        DailyAdWheel = 4
    };
    using Cell = std::shared_ptr<Framework::Tables::TableWheels>;
    using Cells = std::vector<Cell>;

    // The wheel table's rows of that wheel, in file order; empty (logged) when it has none.
    static Cells GetWheel(int wheelId);
    // A cell index drawn by weight with the engine's random source.
    static int getLuckyGrid(const Cells& cells);
    // The draw for a given r in [0, 1]: the first cell whose running weight reaches r x the sum.
    static int getLuckyGrid(const Cells& cells, float r);

    // Seconds since the free wheel was last spun.
    static int FreeWheelRecoverTime();
    // Seconds until the free wheel is free again (0 or less: free now).
    static int FreeWheelLeftTime();
    static bool FreeWheelFree();
    static void UpdateFreeWheelStarTime();

    // Today's counters (UTC day) and what they leave.
    static bool hasAdWheel();
    static bool hasDailyAdWheel();
    static bool hasDailyWheel();
    static void useAdWheel(int count);
    static void useDailyWheel(int count);
    static void useDailyAdWheel(int count);
    static int getAdWheelCount();
    static int getDailyAdWheelCount();
    static int getDailyWheelCount();
};
