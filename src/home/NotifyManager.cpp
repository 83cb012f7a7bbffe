/*
 * Schedules local reminders and remembers their ids in the preferences so that a later run can
 * cancel them. The ids form a comma-led list under NotifyKey, written by the scheduling method and
 * read back by the cancelling one. Cancelling has to come before scheduling, because scheduling
 * overwrites the list and the old ids would be lost.
 */
#include "home/NotifyManager.h"

#include <charconv>

#include "core/DebugUtil.h"
#include "engine/DateTime.h"
#include "engine/Prefs.h"
#include "engine/WallClock.h"
#include "sdk/LocalNotifications.h"

using sdk::notifications::LocalNotifications;

namespace {

// Shifts the UTC time by the local offset, so that Date() cuts at local midnight and hours added
// to it are local hours.
engine::DateTime LocalNow() {
    return engine::DateTime::FromUnixSeconds(engine::WallClock::NowSeconds())
        .AddSeconds(static_cast<long long>(engine::LocalUtcOffsetSeconds()));
}

// A whole part that is an integer, blanks around it allowed.
std::optional<int> ParseId(std::string part) {
    auto first = part.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    part = part.substr(first, part.find_last_not_of(" \t") - first + 1);
    // std::from_chars does not accept a leading plus sign, so it is stepped over here.
    const char* begin = part.data() + (part[0] == '+' ? 1 : 0);
    int value = 0;
    auto [end, error] = std::from_chars(begin, part.data() + part.size(), value);
    // The number must reach the end of the part, so "12x" gives no id instead of 12.
    if (error != std::errc() || end != part.data() + part.size() || begin == end) return std::nullopt;
    return value;
}

}  // namespace

void NotifyManager::schaduleAndroidNotifications() {
    auto now = LocalNow();
    std::string ids;
    for (int d = 1; d <= 6; ++d) {
        // Starting with tomorrow keeps every target in the future. At 15:00 with d = 1 the target
        // is 10:00 the next day, 19 hours or 68400 seconds away.
        auto target = now.AddDays(d).Date().AddSeconds(10 * 3600);
        auto seconds = static_cast<long long>(target.SecondsSince(now));
        // Each id gets a comma in front, so ids 7 and 8 are stored as ",7,8", and the reader has
        // to tolerate an empty first part.
        ids += "," + std::to_string(schaduleAndroidNotification(Title, Content, seconds));
    }
    engine::Prefs::SetString(NotifyKey, ids);
    CreateAndroidNotifChannel();
}

int NotifyManager::schaduleAndroidNotification(const std::string& title, const std::string& content,
                                               long long seconds) {
    sdk::notifications::Notification notification;
    notification.title = title;
    notification.text = content;
    notification.fireTime = LocalNow().AddSeconds(seconds);
    DebugUtil::Log("-------Notify Android date: " + notification.fireTime.ToString());
    return LocalNotifications::SendNotification(notification, ChannelId);
}

void NotifyManager::CreateAndroidNotifChannel() {
    LocalNotifications::RegisterChannel({ChannelId, ChannelName, ChannelDescription, ChannelImportance});
}

void NotifyManager::cancleAndroidSchaduleAndroidNotification() {
    auto text = engine::Prefs::GetString(NotifyKey);
    // The key is removed before the ids are worked through, so the same list is not processed
    // again on a later call.
    engine::Prefs::DeleteKey(NotifyKey);
    if (text.empty()) return;
    size_t start = 0;
    // For ",7,8" the parts are "", "7" and "8". The empty one yields no id and is skipped, and the
    // loop ends at the part with no comma after it.
    while (start <= text.size()) {
        auto comma = text.find(',', start);
        auto part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (auto id = ParseId(part)) LocalNotifications::CancelNotification(*id);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}
