#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Singletons.h"
#include "engine/DateTime.h"
#include "engine/Delegate.h"

// The time base: device and server time in whole seconds since 1970-01-01 UTC, the per-day key and
// the once-a-second tick that countdowns listen to.
class SystemClock final : public D_Singleton<SystemClock> {
public:
    // Listens to "HeartBeat" so the server time follows each heartbeat.
    void Init();
    void OnHeartBeat();

    // The last heartbeat's server time plus the real time since it; 0 before the first heartbeat.
    static int ServerTime();
    // The device's UTC time, truncated to whole seconds.
    static int Now();
    // Today's UTC date as "year_month_day" without leading zeros (2024_3_7).
    static std::string DateKey();
    static int Get0ClockOfUtcTime(const engine::DateTime& date);
    static engine::DateTime SecondToDateTime(double seconds);
    static bool SameDay(const engine::DateTime& a, const engine::DateTime& b);
    static bool SameDay(int a, int b);
    // Whole days of end minus start, truncated toward zero.
    static int DaySpan(const engine::DateTime& end, const engine::DateTime& start);
    // Day of the month of the local date.
    int day() const;

    static void AddListener(engine::Action listener);
    static void RemoveListener(const engine::Action& listener);

    static inline const engine::DateTime StartTime{};
    // Kept in double: summing 1/60 s frames in float drifts below a whole second at frame 60.
    static inline double _sumTime = 0;
    static inline int _serverTime = 0;
    static inline float _acquire_ServerTime_time = 0;
    static inline std::vector<engine::Action> OnSecond;
    // The heartbeat record's server time; the server data fills it at start-up. Unset, it reads 0.
    static inline std::function<int()> heartBeatServerTime;

protected:
    void OnUpdate() override;
};
