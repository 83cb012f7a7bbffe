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

StorageUserInfo* Stored() { return Framework::Storage::StorageManager::Inst()->GetStorage<StorageUserInfo>(); }

template <class Map>
int Today(const Map& map) {
    return map.Item(SystemClock::DateKey());
}

template <class Map>
void AddToday(Map& map, int count) {
    const std::string today = SystemClock::DateKey();
    map.Item(today, map.Item(today) + count);
}

// A constant of the game table; 0 before the tables are read.
#define WHEEL_CONST(name) (Table::Inited ? Table::GameConst.name() : 0)

}  // namespace

WheelTools::Cells WheelTools::GetWheel(int wheelId) {
    Cells cells;
    try {
        for (const auto& row : Framework::Tables::TableWheels::GetAll())
            if (row && row->WheelId == wheelId) cells.push_back(row);
    } catch (const std::exception& e) {
        LogUtil::LogError(DebugUtil::GetLogString("WheelTools: the wheel table cannot be read: {0}", std::string(e.what())));
    }
    if (cells.empty()) LogUtil::LogError(DebugUtil::GetLogString("WheelTools: wheel {0} has no rows in the wheel table", wheelId));
    return cells;
}

int WheelTools::getLuckyGrid(const Cells& cells) { return getLuckyGrid(cells, engine::Random::Value()); }

int WheelTools::getLuckyGrid(const Cells& cells, float r) {
    if (cells.empty()) return 0;
    long long sum = 0;
    for (const auto& cell : cells) sum += cell ? cell->Weight : 0;
    const double threshold = static_cast<double>(r) * static_cast<double>(sum);
    long long running = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        running += cells[i] ? cells[i]->Weight : 0;
        if (static_cast<double>(running) >= threshold) return static_cast<int>(i);
    }
    return static_cast<int>(cells.size()) - 1;
}

int WheelTools::FreeWheelRecoverTime() { return SystemClock::Now() - Stored()->FreeWheelStarTime(); }

int WheelTools::FreeWheelLeftTime() {
    return WHEEL_CONST(FreeWheelRecoverTime) - FreeWheelRecoverTime();
}

bool WheelTools::FreeWheelFree() { return FreeWheelLeftTime() <= 0; }

void WheelTools::UpdateFreeWheelStarTime() { Stored()->FreeWheelStarTime(SystemClock::Now()); }

bool WheelTools::hasAdWheel() {
    return getAdWheelCount() < WHEEL_CONST(AdWheelCountOneDay);
}

bool WheelTools::hasDailyAdWheel() {
    return getDailyAdWheelCount() < WHEEL_CONST(DailyAdWheelCountOneDay);
}

bool WheelTools::hasDailyWheel() { return getDailyWheelCount() <= 0; }

void WheelTools::useAdWheel(int count) { AddToday(Stored()->AdWheelCount(), count); }
void WheelTools::useDailyWheel(int count) { AddToday(Stored()->DailyWheel(), count); }
void WheelTools::useDailyAdWheel(int count) { AddToday(Stored()->DailyAdWheelCount(), count); }

int WheelTools::getAdWheelCount() { return Today(Stored()->AdWheelCount()); }
int WheelTools::getDailyAdWheelCount() { return Today(Stored()->DailyAdWheelCount()); }
int WheelTools::getDailyWheelCount() { return Today(Stored()->DailyWheel()); }
