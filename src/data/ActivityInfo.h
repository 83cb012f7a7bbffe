#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "net/Body.h"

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
    // Each object child of the root becomes an item (other children, the reply's "code" say, are
    // skipped); a failure ends the parse and keeps the items before it.
    static std::vector<ActivityItem> ParseActivityInfo(const std::string& data);

    // Records that the run's reward was credited: the run reads as rewarded from now on, in this
    // list and in every later list, whatever the server says of it.
    void MarkRewarded(const std::string& activityUuid);
    bool IsMarkedRewarded(const std::string& activityUuid) const;
    // The preference (string, a JSON array) of the runs whose reward was credited here.
    static inline const std::string RewardedCacheKey = "AcitivityInfoRewardedKey";

private:
    void ApplyRewarded();
};

// One row of the race's ranking.
struct PersonalStarRankInfo {
    std::string country;
    std::string nickName;
    int star = 0;
    int rank = 0;
    static PersonalStarRankInfo FromJson(const nlohmann::ordered_json& json);
};

// The reward of one rank.
struct PersonalStarRankRewarInfo {
    int goodsId = 0;
    int goodsNum = 0;
    int rank = 0;
    static PersonalStarRankRewarInfo FromJson(const nlohmann::ordered_json& json);
};

// "GetPersonalRaceStarRankInfo": the ranking of a run, with its rewards.
class ActivityRankingBody final : public Body {
public:
    ActivityRankingBody();
    std::string activityUuid;
    int needRewardInfo = 1;
    int level = 0;
    int totalStar = 0;

protected:
    void WriteJson(nlohmann::ordered_json& json) const override;
};

// "ReceiveActivityReward": claims the reward of a finished run.
class ActivityReceiveRewardBody final : public Body {
public:
    ActivityReceiveRewardBody();
    std::string activityUuid;
    std::string activityName;

protected:
    void WriteJson(nlohmann::ordered_json& json) const override;
};

// "QActivitySyncScore"; nothing sends it.
class ActivitySyncScoreBody final : public Body {
public:
    ActivitySyncScoreBody();
    std::string activity_id;
    int score = 0;

protected:
    void WriteJson(nlohmann::ordered_json& json) const override;
};
