/*
 * Keeps the activity list in memory and in preferences, and lays a locally stored record of
 * credited runs over it. Text from the cache or from a reply goes through ParseActivityInfo, and
 * ApplyRewarded then marks the credited runs. That second step has to follow every replacement of
 * the list, because the cache holds the raw reply without local marks. The rest reads ranking and
 * reward rows and writes the request bodies.
 */
#include "data/ActivityInfo.h"

#include <exception>
#include <memory>
#include <string>

#include "core/DebugUtil.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "core/SystemClock.h"
#include "data/StorageAccountInfo.h"
#include "data/StorageManager.h"
#include "engine/JsonNumber.h"
#include "engine/Prefs.h"
#include "net/HttpRequestTool.h"
#include "net/URLConfig.h"

using Json = nlohmann::ordered_json;

namespace {

int IntOf(const Json& json, const char* key) { return engine::ReadJsonMember<int>(json, key, 0, "activity"); }

// A null counts as absent. A value that is not a string makes get throw, which ParseActivityInfo
// catches for activity items.
std::string TextOf(const Json& json, const char* key) {
    auto it = json.find(key);
    return it == json.end() || it->is_null() ? std::string() : it->get<std::string>();
}

}  // namespace

// Both bounds are strict: with StartTime 100 and CompetitionEndTime 200, 101 to 199 is racing,
// while 100 and 200 are not. EndTime plays no part. An item whose times read as 0 is not racing.
bool ActivityItem::IsRacing() const {
    int now = SystemClock::Now();
    return StartTime < now && now < CompetitionEndTime;
}

ActivityItem ActivityItem::FromJson(const Json& json) {
    ActivityItem item;
    item.StartTime = IntOf(json, "StartTime");
    item.CompetitionEndTime = IntOf(json, "CompetitionEndTime");
    item.EndTime = IntOf(json, "EndTime");
    item.activityName = TextOf(json, "activityName");
    item.activityUuid = TextOf(json, "activityUuid");
    item.rank = IntOf(json, "rank");
    item.isRewarded = IntOf(json, "isRewarded");
    return item;
}

ActivityInfo::ActivityInfo() : activities(ParseActivityInfo(engine::Prefs::GetString(AcitivityInfoCacheKey))) {
    ApplyRewarded();
}

namespace {

// Ids come back in stored order, oldest first, since MarkRewarded appends. Parsing runs with
// exceptions off, so missing or broken text gives a discarded value, fails the array test and
// reads as no runs.
std::vector<std::string> RewardedRuns() {
    std::vector<std::string> runs;
    auto json = Json::parse(engine::Prefs::GetString(ActivityInfo::RewardedCacheKey), nullptr, false);
    if (!json.is_array()) return runs;
    for (auto& uuid : json)
        if (uuid.is_string()) runs.push_back(uuid.get<std::string>());
    return runs;
}

}  // namespace

// Asks the stored record, not the list, so a run can be marked while no current item has its id.
// The server's isRewarded is not consulted.
bool ActivityInfo::IsMarkedRewarded(const std::string& activityUuid) const {
    if (activityUuid.empty()) return false;
    for (auto& run : RewardedRuns())
        if (run == activityUuid) return true;
    return false;
}

void ActivityInfo::MarkRewarded(const std::string& activityUuid) {
    if (activityUuid.empty()) return;
    if (!IsMarkedRewarded(activityUuid)) {
        auto runs = RewardedRuns();
        // Appending at the end keeps the oldest id in front: with 16 stored, this makes 17 and the
        // trim drops the first.
        runs.push_back(activityUuid);
        // The last few runs are enough: a run's id never comes back.
        if (runs.size() > 16) runs.erase(runs.begin(), runs.end() - 16);
        engine::Prefs::SetString(RewardedCacheKey, Json(runs).dump());
    }
    // Runs for an id already recorded too, so the loaded items still get the mark.
    ApplyRewarded();
}

// Only raises a value of 0 or less to 1; a positive value from the server stays as it is, and no
// mark is taken back.
void ActivityInfo::ApplyRewarded() {
    auto runs = RewardedRuns();
    for (auto& item : activities)
        for (auto& run : runs)
            if (!item.activityUuid.empty() && item.activityUuid == run && item.isRewarded <= 0) item.isRewarded = 1;
}

std::vector<ActivityItem> ActivityInfo::ParseActivityInfo(const std::string& data) {
    std::vector<ActivityItem> items;
    if (data.empty()) return items;
    try {
        auto root = Json::parse(data);
        // Arrays and objects both pass, and the loop visits an object's values without their keys.
        // A root of {"code":0,"a":{...}} logs one warning and gives one item.
        if (!root.is_structured()) return items;
        for (auto& child : root) {
            if (!child.is_object()) {
                DebugUtil::LogWarning("ActivityInfo: a child of the list that is not an activity is skipped");
                continue;
            }
            items.push_back(ActivityItem::FromJson(child));
        }
    } catch (const std::exception& e) {
        DebugUtil::LogError(std::string("ActivityInfo parse error:") + e.what());
    }
    return items;
}

// The pointer leads into activities, so it must not be kept across a reply that replaces the list
// or a call to Clear.
const ActivityItem* ActivityInfo::GetActivityItem(const std::string& activityName) const {
    for (auto& item : activities)
        if (item.activityName == activityName) return &item;
    return nullptr;
}

void ActivityInfo::GetAllActivity(std::function<void(const std::vector<ActivityItem>*)> callback) {
    auto* storage = Framework::Storage::StorageManager::Inst();
    if (!storage->Inited()) return;
    auto& uid = storage->GetStorage<Framework::Storage::StorageAccountInfo>()->Uid();
    if (!uid || uid->empty()) return;
    auto onReply = [this, callback](const std::string& reply) {
        auto items = ParseActivityInfo(reply);
        // A reply that yields no items leaves the list and the cache untouched, and the callback
        // is not called.
        if (items.empty()) return;
        engine::Prefs::SetString(AcitivityInfoCacheKey, reply);
        activities = std::move(items);
        // Must come before the event and the callback, so that listeners already see the credited
        // runs as rewarded.
        ApplyRewarded();
        EventUtil::EventDispatcher::TriggerEvent(EventKey::OnActivityItemsUpdate);
        if (callback) callback(&activities);
    };
    auto onError = [callback](const std::string&) {
        if (callback) callback(nullptr);
    };
    HttpRequestTool::SendMessage(std::make_shared<Body>(URLConfig::GetActivityInfo), onReply, onError, nullptr, true);
}

PersonalStarRankInfo PersonalStarRankInfo::FromJson(const Json& json) {
    PersonalStarRankInfo info;
    info.country = TextOf(json, "country");
    info.nickName = TextOf(json, "nickName");
    info.star = engine::ReadJsonMember<int>(json, "star", 0, "rank row");
    info.rank = engine::ReadJsonMember<int>(json, "rank", 0, "rank row");
    return info;
}

PersonalStarRankRewarInfo PersonalStarRankRewarInfo::FromJson(const Json& json) {
    PersonalStarRankRewarInfo info;
    info.goodsId = engine::ReadJsonMember<int>(json, "goodsId", 0, "reward row");
    info.goodsNum = engine::ReadJsonMember<int>(json, "goodsNum", 0, "reward row");
    info.rank = engine::ReadJsonMember<int>(json, "rank", 0, "reward row");
    return info;
}

ActivityRankingBody::ActivityRankingBody() : Body(URLConfig::GetPersonalRaceStarRankInfo) {}

// The own members are put first, and ordered_json keeps insertion order, so they precede those
// Body::WriteJson adds.
void ActivityRankingBody::WriteJson(Json& json) const {
    Put(json, "activityUuid", activityUuid);
    Put(json, "needRewardInfo", needRewardInfo);
    Put(json, "level", level);
    Put(json, "totalStar", totalStar);
    Body::WriteJson(json);
}

ActivityReceiveRewardBody::ActivityReceiveRewardBody() : Body(URLConfig::ReceiveActivityReward) {}

void ActivityReceiveRewardBody::WriteJson(Json& json) const {
    Put(json, "activityUuid", activityUuid);
    Put(json, "activityName", activityName);
    Body::WriteJson(json);
}

ActivitySyncScoreBody::ActivitySyncScoreBody() : Body(URLConfig::ActivitySyncScore) {}

// The run's id goes out as "activity_id" here, unlike the "activityUuid" of the other two bodies.
void ActivitySyncScoreBody::WriteJson(Json& json) const {
    Put(json, "activity_id", activity_id);
    Put(json, "score", score);
    Body::WriteJson(json);
}
