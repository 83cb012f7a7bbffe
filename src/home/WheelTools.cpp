/*
 * Reads wheel rows from the table, draws a cell by weight, and keeps the free wheel's start time
 * and the daily spin counts in the stored profile. The daily counts go through two helpers that
 * key a profile map by today's date, so a new day uses its own entry and needs no reset step.
 * Asking whether a spin is left changes nothing: the caller records the spin with the matching use
 * or update call.
 */
#include "home/WheelTools.h"

#include <exception>
#include <string>

#include "core/DebugUtil.h"
#include "core/SystemClock.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "engine/Random.h"
#include "tables/Table.h"

namespace {

using Framework::Storage::StorageUserInfo;

// The stored profile; null before it is loaded (counters then read 0 and nothing is stored).
StorageUserInfo* Stored() {
    auto* storage = Framework::Storage::StorageManager::Inst();
    return storage->Inited() ? storage->GetStorage<StorageUserInfo>() : nullptr;
}

// The map is named by a pointer to the profile's getter, so one body serves the ad, daily and
// daily ad counters.
template <class Map>
int Today(Map& (StorageUserInfo::*map)()) {
    StorageUserInfo* stored = Stored();
    return stored ? (stored->*map)().Item(SystemClock::DateKey()) : 0;
}

template <class Map>
void AddToday(Map& (StorageUserInfo::*map)(), int count) {
    StorageUserInfo* stored = Stored();
    if (!stored) return;
    // The key is read once, so the read and the write use the same day even if midnight passes
    // between them.
    const std::string today = SystemClock::DateKey();
    (stored->*map)().Item(today, (stored->*map)().Item(today) + count);
}

// A constant of the game table; 0 before the tables are read.
#define WHEEL_CONST(name) (Table::Inited ? Table::GameConst.name() : 0)

}  // namespace

WheelTools::Cells WheelTools::GetWheel(int wheelId) {
    // Declared outside the try, so a failed read still returns a list, with whatever rows were
    // gathered before the exception.
    Cells cells;
    try {
        for (const auto& row : Framework::Tables::TableWheels::GetAll())
            if (row && row->WheelId == wheelId) cells.push_back(row);
    } catch (const std::exception& e) {
        LogUtil::LogError(DebugUtil::GetLogString("WheelTools: the wheel table cannot be read: {0}",
                                                  std::string(e.what())));
    }
    if (cells.empty())
        LogUtil::LogError(
            DebugUtil::GetLogString("WheelTools: wheel {0} has no rows in the wheel table", wheelId));
    return cells;
}

int WheelTools::getLuckyGrid(const Cells& cells) {
    return getLuckyGrid(cells, engine::Random::Value());
}

int WheelTools::getLuckyGrid(const Cells& cells, float r) {
    // An empty wheel also gives 0, so the caller must check for cells before using the index.
    if (cells.empty()) return 0;
    long long sum = 0;
    for (const auto& cell : cells) sum += cell ? cell->Weight : 0;
    // With weights 10, 30 and 60 and r = 0.25 the threshold is 25; the running weight goes 10,
    // then 40, so index 1 is drawn. A null cell adds nothing.
    const double threshold = static_cast<double>(r) * static_cast<double>(sum);
    long long running = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        running += cells[i] ? cells[i]->Weight : 0;
        if (static_cast<double>(running) >= threshold) return static_cast<int>(i);
    }
    // Reached when the running weight never meets the threshold, as with r above 1 and a positive
    // sum.
    return static_cast<int>(cells.size()) - 1;
}

int WheelTools::FreeWheelRecoverTime() {
    StorageUserInfo* stored = Stored();
    return SystemClock::Now() - (stored ? stored->FreeWheelStarTime() : 0);
}

int WheelTools::FreeWheelLeftTime() {
    // With a recovery time of 3600 and 1000 seconds gone, 2600 are left; the result goes negative
    // once the wait is over.
    return WHEEL_CONST(FreeWheelRecoverTime) - FreeWheelRecoverTime();
}

bool WheelTools::FreeWheelFree() {
    return FreeWheelLeftTime() <= 0;
}

void WheelTools::UpdateFreeWheelStarTime() {
    if (StorageUserInfo* stored = Stored()) stored->FreeWheelStarTime(SystemClock::Now());
}

bool WheelTools::hasAdWheel() {
    // With a limit of 3, counts 0 to 2 leave a spin. Before the tables are read the limit is 0, so
    // none is offered.
    return getAdWheelCount() < WHEEL_CONST(AdWheelCountOneDay);
}

bool WheelTools::hasDailyAdWheel() {
    return getDailyAdWheelCount() < WHEEL_CONST(DailyAdWheelCountOneDay);
}

bool WheelTools::hasDailyWheel() {
    // The limit is one spin a day, fixed here and not read from the game table.
    return getDailyWheelCount() <= 0;
}

void WheelTools::useAdWheel(int count) {
    AddToday(&StorageUserInfo::AdWheelCount, count);
}
void WheelTools::useDailyWheel(int count) {
    AddToday(&StorageUserInfo::DailyWheel, count);
}
void WheelTools::useDailyAdWheel(int count) {
    AddToday(&StorageUserInfo::DailyAdWheelCount, count);
}

int WheelTools::getAdWheelCount() {
    return Today(&StorageUserInfo::AdWheelCount);
}
int WheelTools::getDailyAdWheelCount() {
    return Today(&StorageUserInfo::DailyAdWheelCount);
}
int WheelTools::getDailyWheelCount() {
    return Today(&StorageUserInfo::DailyWheel);
}
