/*
 * Counts scaled frame time into cycles and calls the stored action as each cycle is passed. The
 * owner drives it with UpdateTimer and can drop it once ShouldClear is true; UpdateActionFromEvent
 * must run first for the public loop flag and event to take effect.
 */
#include "core/TTimer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Time.h"

namespace {
constexpr float kHugeTime = 4294967296.0f;  // 2^32
}

TTimer::TTimer(float interval, uint32_t loopsCount, engine::Action action)
    : m_Interval(interval), m_LoopsCount(std::max<uint32_t>(loopsCount, 1)), m_Delegate(std::move(action)) {}

void TTimer::UpdateActionFromEvent() {
    if (m_InfiniteLoops) m_LoopsCount = INFINITE;
    if (m_Event.Count() > 0) m_Delegate = engine::Action([this] { m_Event.Invoke(); }, "TTimer.m_Event");
}

void TTimer::UpdateTimer() {
    if (m_bIsPaused) return;
    if (!m_Delegate || m_Interval < 0) {
        // A zero interval makes RemainingTime 0, even for an INFINITE timer, so ShouldClear turns
        // true.
        m_Interval = 0;
        return;
    }
    if (m_LoopsCount != INFINITE && m_CurrentLoopsCount >= m_LoopsCount) {
        // Pins the times to their end values once all loops are done.
        m_ElapsedTime = m_Interval * static_cast<float>(m_LoopsCount);
        m_CurrentCycleElapsedTime = m_Interval;
        return;
    }
    m_ElapsedTime += static_cast<float>(engine::Time::DeltaTime());
    m_CurrentCycleElapsedTime = m_ElapsedTime - m_Interval * static_cast<float>(m_CurrentLoopsCount);
    if (m_CurrentCycleElapsedTime > m_Interval) {
        // With an interval of 1 and a first frame of 2.5, this leaves 1.5 and makes one call; the
        // next update makes up the second.
        m_CurrentCycleElapsedTime -= m_Interval;
        ++m_CurrentLoopsCount;
        auto action = m_Delegate;  // the call may replace the callable
        action();
    }
}

float TTimer::Duration() const {
    if (m_LoopsCount == INFINITE) return kHugeTime;
    return m_Interval * static_cast<float>(m_LoopsCount);
}

float TTimer::RemainingTime() const {
    if (m_LoopsCount == INFINITE && m_Interval > 0) return kHugeTime;
    return std::max(0.0f, m_Interval * static_cast<float>(m_LoopsCount) - m_ElapsedTime);
}

float TTimer::CurrentCycleRemainingTime() const { return std::max(0.0f, m_Interval - m_CurrentCycleElapsedTime); }

bool TTimer::ShouldClear() const { return !m_Delegate || std::fabs(RemainingTime()) < 0.0001f; }
