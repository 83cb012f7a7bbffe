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

std::string TextOf(const Json& json, const char* key) {
    auto it = json.find(key);
    return it == json.end() || it->is_null() ? std::string() : it->get<std::string>();
}

}  // namespace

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

ActivityInfo::ActivityInfo() : activities(ParseActivityInfo(engine::Prefs::GetString(AcitivityInfoCacheKey))) {}

std::vector<ActivityItem> ActivityInfo::ParseActivityInfo(const std::string& data) {
    std::vector<ActivityItem> items;
    if (data.empty()) return items;
    try {
        auto root = Json::parse(data);
        if (!root.is_structured()) return items;
        for (auto& child : root) items.push_back(ActivityItem::FromJson(child));
    } catch (const std::exception& e) {
        DebugUtil::LogError(std::string("ActivityInfo parse error:") + e.what());
    }
    return items;
}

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
        if (items.empty()) return;
        engine::Prefs::SetString(AcitivityInfoCacheKey, reply);
        activities = std::move(items);
        EventUtil::EventDispatcher::TriggerEvent(EventKey::OnActivityItemsUpdate);
        if (callback) callback(&activities);
    };
    auto onError = [callback](const std::string&) {
        if (callback) callback(nullptr);
    };
    HttpRequestTool::SendMessage(std::make_shared<Body>(URLConfig::GetActivityInfo), onReply, onError, nullptr, true);
}
