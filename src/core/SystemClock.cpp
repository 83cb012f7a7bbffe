/*
 * Keeps server time and a one-second tick from engine clocks, and offers date helpers on top. Init
 * subscribes to the heartbeat event; each heartbeat stamps the real time, and ServerTime adds what
 * has elapsed since that stamp. OnUpdate gathers frame time and calls the listeners once per whole
 * second. The state is static, so an engine reset clears it through a hook.
 */
#include "core/SystemClock.h"

#include <cmath>

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/TextFormat.h"
#include "engine/WallClock.h"

namespace {
const bool kResetRegistered = [] {
    engine::Engine::AddResetHook([] {
        SystemClock::_sumTime = 0;
        SystemClock::_serverTime = 0;
        SystemClock::_acquire_ServerTime_time = 0;
        SystemClock::OnSecond.clear();
    });
    return true;
}();

int HeartBeatServerTime() {
    // The callback may be unset, and calling an empty std::function would throw.
    return SystemClock::heartBeatServerTime ? SystemClock::heartBeatServerTime() : 0;
}
}  // namespace

void SystemClock::Init() {
    (void)kResetRegistered;
    EventUtil::EventDispatcher::AddEventListener(EventKey::HeartBeat, engine::Bind(this, &SystemClock::OnHeartBeat));
}

void SystemClock::OnHeartBeat() {
    _serverTime = HeartBeatServerTime();
    _acquire_ServerTime_time = static_cast<float>(engine::Time::RealtimeSinceStartup());
}

int SystemClock::ServerTime() {
    // A zero stamp means no heartbeat has come yet, so the stored value is returned without
    // extrapolating.
    if (_acquire_ServerTime_time > 0) {
        double elapsed = engine::Time::RealtimeSinceStartup() - _acquire_ServerTime_time;
        // Starts from the heartbeat record, not from the last result, so elapsed time is not added
        // twice on repeated calls.
        _serverTime = static_cast<int>(HeartBeatServerTime() + elapsed);
    }
    return _serverTime;
}

int SystemClock::Now() { return static_cast<int>(std::trunc(engine::WallClock::NowSeconds())); }

std::string SystemClock::DateKey() {
    auto now = engine::DateTime::FromUnixSeconds(engine::WallClock::NowSeconds());
    return engine::Format("{0}_{1}_{2}", now.Year(), now.Month(), now.Day());
}

int SystemClock::Get0ClockOfUtcTime(const engine::DateTime& date) {
    return static_cast<int>(date.Date().ToUnixSeconds());
}

engine::DateTime SystemClock::SecondToDateTime(double seconds) { return StartTime.AddSeconds(seconds); }

bool SystemClock::SameDay(const engine::DateTime& a, const engine::DateTime& b) {
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

bool SystemClock::SameDay(int a, int b) { return SameDay(SecondToDateTime(a), SecondToDateTime(b)); }

int SystemClock::DaySpan(const engine::DateTime& end, const engine::DateTime& start) {
    return static_cast<int>(end.TicksSince(start) / engine::DateTime::TicksPerDay);
}

int SystemClock::day() const { return engine::DateTime::LocalNow().Day(); }

void SystemClock::AddListener(engine::Action listener) { OnSecond.push_back(std::move(listener)); }

void SystemClock::RemoveListener(const engine::Action& listener) {
    // Searches from the back, so of several equal listeners the latest added goes. A reverse
    // iterator's base is one element further on, hence std::next before base.
    for (auto it = OnSecond.rbegin(); it != OnSecond.rend(); ++it) {
        if (*it == listener) {
            OnSecond.erase(std::next(it).base());
            return;
        }
    }
}

void SystemClock::OnUpdate() {
    constexpr double kEpsilon = 1e-9;
    _sumTime += engine::Time::DeltaTime();
    // Catches up after a long frame: 2.5 gathered seconds give two ticks and leave 0.5. The
    // epsilon lets sixty frames of 1/60 s count as a second despite rounding.
    while (_sumTime + kEpsilon >= 1.0) {
        _sumTime -= 1.0;
        // The second is already used up, so a listener added later gets no backlog of ticks.
        if (OnSecond.empty()) continue;
        // A throwing listener ends this frame's ticks (the frame loop logs it).
        auto listeners = OnSecond;
        // Runs over a copy, so a listener may add or remove listeners without invalidating this
        // loop.
        for (auto& l : listeners) l();
    }
}
