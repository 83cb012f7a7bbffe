#include "home/MLifeManager.h"

#include <algorithm>
#include <cstdint>

#include "core/SystemClock.h"
#include "data/DataManager.h"
#include "data/UserInfo.h"
#include "data/WrenfoldPos.h"
#include "engine/Delegate.h"

void MLifeManager::OnAwake() { SystemClock::AddListener(engine::Bind(this, &MLifeManager::PassOneSecond)); }

void MLifeManager::OnDestroy() {
    SystemClock::RemoveListener(engine::Bind(this, &MLifeManager::PassOneSecond));
    D_Singleton<MLifeManager>::OnDestroy();
}

void MLifeManager::StartCountDown() {
    const int now = SystemClock::Now();
    if (life.CountDownTime() < now) life.CountDownTime(now);
}

void MLifeManager::ResetCountDown() { life.CountDownTime(SystemClock::Now()); }

bool MLifeManager::LifeFull() const { return DataManager::Inst()->userInfo()->Energy() >= MLife::LifeMaxCount(); }

void MLifeManager::PassOneSecond() {
    const int64_t now = SystemClock::Now();
    if (life.InfiniteLife()) {
        RemainInfiniteSecond =
            static_cast<int>(static_cast<int64_t>(life.InfiniteLifeStartTime()) + life.InfiniteLifeTimeSpan() - now);
        return;
    }
    UserInfo* user = DataManager::Inst()->userInfo();
    const int lives = user->Energy();
    if (lives >= MLife::LifeMaxCount()) return;
    // A period of 0 or less would give every life at once; one second is the shortest there is.
    const int64_t period = std::max(1, MLife::LifeRecoverTime());
    const int64_t elapsed = now - life.CountDownTime();
    if (elapsed < 0) {
        // A start ahead of now means the clock was set back: the running period restarts now, so
        // nothing comes free and the wait is never longer than one period.
        life.CountDownTime(static_cast<int>(now));
        RemainRecoverSecond = static_cast<int>(period);
        return;
    }
    const int64_t periods = elapsed / period;
    RemainRecoverSecond = static_cast<int>(period - (elapsed - periods * period));
    if (periods < 1) return;
    const int64_t back = std::min<int64_t>(MLife::LifeMaxCount() - lives, periods);
    life.CountDownTime(static_cast<int>(life.CountDownTime() + back * period));
    user->ChangeEnergy(static_cast<int>(back), WrenfoldPos::TimeLengthGot);
}
