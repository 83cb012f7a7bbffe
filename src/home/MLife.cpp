/*
 * Reads and writes the life timers in the stored profile and keeps the two table constants in
 * per-run slots. Infinite life is not a stored flag but is worked out from a start and a length
 * against the clock, so it ends without any write. Granting it also tops up the player's lives.
 */
#include "home/MLife.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/DebugUtil.h"
#include "core/SystemClock.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "engine/PerRun.h"
#include "tables/Table.h"

namespace {

using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;

// Callers use the result without a null check, so the storage record has to exist before any timer
// is touched.
StorageUserInfo* User() { return StorageManager::Inst()->GetStorage<StorageUserInfo>(); }

engine::PerRun<int>& MaxCount() {
    static engine::PerRun<int> max;
    return max;
}

engine::PerRun<int>& RecoverTime() {
    static engine::PerRun<int> seconds;
    return seconds;
}

}  // namespace

int MLife::LifeRecoverTime() {
    return RecoverTime().Get([] { return Table::GameConst.life_time(); });
}

void MLife::LifeRecoverTime(int value) {
    // Get fills an empty slot with the value and the assignment overwrites a filled one, so the
    // override holds whether or not the constant was read before.
    RecoverTime().Get([value] { return value; }) = value;
}

int MLife::LifeMaxCount() {
    return MaxCount().Get([] { return Table::GameConst.default_life(); });
}

void MLife::LifeMaxCount(int value) {
    MaxCount().Get([value] { return value; }) = value;
}

int MLife::InfiniteLifeStartTime() const { return User()->InfiniteLifeStartTime(); }

void MLife::InfiniteLifeStartTime(int value) { User()->InfiniteLifeStartTime(value); }

int MLife::InfiniteLifeTimeSpan() const { return User()->InfiniteLifeTimeSpan(); }

void MLife::InfiniteLifeTimeSpan(int value) { User()->InfiniteLifeTimeSpan(std::max(value, 0)); }

// This getter can write: an unset start is stored as now, so the caller measures an elapsed time
// near 0 instead of one counted from 1970.
int MLife::CountDownTime() {
    if (User()->CountDownTime() <= 0) {
        DebugUtil::Log("=======================get cd: 0");
        CountDownTime(SystemClock::Now());
    }
    return User()->CountDownTime();
}

void MLife::CountDownTime(int value) {
    DebugUtil::Log("=======================set cd: " + std::to_string(value));
    User()->CountDownTime(value);
}

bool MLife::InfiniteLife() const {
    // The sum is done in 64 bits so that a late start plus a long span cannot overflow int. With
    // start 100 and span 60 the result is true from 101 to 160 and false at 100 and 161.
    const int64_t now = SystemClock::Now();
    const int64_t start = InfiniteLifeStartTime();
    return start < now && start + InfiniteLifeTimeSpan() >= now;
}

void MLife::AddInfiniteLife(int second, WrenfoldPos) {
    if (InfiniteLife()) {
        // Only the length grows and the start stays: 600 seconds begun at 1000 plus 300 more gives
        // a length of 900 and an end at 1900.
        InfiniteLifeTimeSpan(static_cast<int>(static_cast<int64_t>(InfiniteLifeTimeSpan()) + second));
        return;
    }
    InfiniteLifeTimeSpan(second);
    InfiniteLifeStartTime(SystemClock::Now());
    auto* user = DataManager::Inst()->userInfo();
    const int lives = user->Energy();
    // Only the shortfall is added, so with a maximum of 5 a player with 2 lives gets 3, and one at
    // or above the maximum keeps the count.
    if (lives < LifeMaxCount()) user->ChangeEnergy(LifeMaxCount() - lives, WrenfoldPos::AddEnergyByInfiniteEnergy);
}
