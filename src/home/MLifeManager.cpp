#include "home/MLifeManager.h"

#include "core/SystemClock.h"

void MLifeManager::StartCountDown() {
    const int now = SystemClock::Now();
    if (life.CountDownTime() < now) life.CountDownTime(now);
}
