#pragma once

#include <cstdint>

#include "engine/Delegate.h"
#include "engine/Event.h"

// Calls its callable every interval of scaled game time, for a number of loops. The owner calls
// UpdateTimer once per frame. Not copyable: the event-invoking callable refers to this timer.
class TTimer final {
public:
    static constexpr uint32_t INFINITE = 0xFFFFFFFF;

    // A loop count below 1 counts as 1.
    TTimer(float interval, uint32_t loopsCount, engine::Action action);
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    // Applies m_InfiniteLoops and, when m_Event has listeners, makes the callable invoke it.
    void UpdateActionFromEvent();
    // At most one call per update.
    void UpdateTimer();

    float Interval() const { return m_Interval; }
    uint32_t LoopsCount() const { return m_LoopsCount; }
    uint32_t CurrentLoopsCount() const { return m_CurrentLoopsCount; }
    uint32_t RemainingLoopsCount() const { return m_LoopsCount - m_CurrentLoopsCount; }
    // 2^32 for an INFINITE timer.
    float Duration() const;
    const engine::Action& Delegate() const { return m_Delegate; }
    // 2^32 for an INFINITE timer with a positive interval.
    float RemainingTime() const;
    float ElapsedTime() const { return m_ElapsedTime; }
    float CurrentCycleElapsedTime() const { return m_CurrentCycleElapsedTime; }
    float CurrentCycleRemainingTime() const;
    bool ShouldClear() const;
    bool IsPaused() const { return m_bIsPaused; }
    void SetPaused(bool paused) { m_bIsPaused = paused; }

    bool m_InfiniteLoops = false;
    engine::Event<> m_Event;

private:
    float m_Interval;
    uint32_t m_LoopsCount;
    engine::Action m_Delegate;
    bool m_bIsPaused = false;
    uint32_t m_CurrentLoopsCount = 0;
    float m_ElapsedTime = 0;
    float m_CurrentCycleElapsedTime = 0;
};
