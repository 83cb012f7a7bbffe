#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// One timed activity of the server; absent keys read as 0 or empty.
struct ActivityItem {
    int StartTime = 0;
    int CompetitionEndTime = 0;
    int EndTime = 0;
    std::string activityName;
    std::string activityUuid;
    int rank = 0;
    int isRewarded = 0;

    // StartTime < now < CompetitionEndTime.
    bool IsRacing() const;
    // Throws when a member has the wrong type.
    static ActivityItem FromJson(const nlohmann::ordered_json& json);
};

// The server's activity list, kept from the last non-empty reply.
class ActivityInfo final {
public:
    static inline const std::string AcitivityInfoCacheKey = "AcitivityInfoCacheKey";

    std::vector<ActivityItem> activities;

    // Starts from the cached list; an empty or unreadable cache gives an empty list.
    ActivityInfo();

    // Nothing without a user id. A reply with items replaces the list and the cache, fires
    // "OnActivityItemsUpdate" and calls back with the list; a transport error calls back with none.
    void GetAllActivity(std::function<void(const std::vector<ActivityItem>*)> callback = nullptr);
    // The first activity of that name, or none.
    const ActivityItem* GetActivityItem(const std::string& activityName) const;
    void Clear() { activities.clear(); }
    // Each child of the root becomes an item; a failure ends the parse and keeps the items before it.
    static std::vector<ActivityItem> ParseActivityInfo(const std::string& data);
};
