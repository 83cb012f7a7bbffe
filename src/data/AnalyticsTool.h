#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class PrefsStore;
}

// Records analytics events in a cache kept in a preferences store of its own (apart from the
// profile's) and sends the whole cache to the game server as one batch whenever none is on its way
// and the player has a game user id. The cache is capped: past MaxCacheBytes the oldest events go.
class AnalyticsTool final {
public:
    // An event's keys and text values, in the order they were added.
    using Values = nlohmann::ordered_map<std::string, std::string>;

    static inline const std::string BatchLogCacheKey = "BatchLogCacheKey";
    // Where a cache text that could not be read whole is kept.
    static inline const std::string UnreadableCacheKey = "BatchLogCacheKey_unreadable";
    // The name of the cache's own store ("analytics.json" beside the profile's file).
    static inline const std::string CacheStoreName = "analytics";
    // Past this many bytes of cache text the oldest events are dropped until a quarter is free.
    static inline size_t MaxCacheBytes = 256 * 1024;
    // A batch with no answer after this many real seconds no longer blocks the next one.
    static inline double PushTimeoutSeconds = 60;

    // A single event as its name and data text.
    struct LogItem {
        LogItem(std::string name, const Values& values);
        explicit LogItem(std::string name);
        std::string name;
        std::string data;
    };

    // Adds the common keys that are absent, then records the event. A failure is logged and the
    // event is lost; an empty name or no values records nothing.
    static void Analytics(const std::string& name, std::optional<Values> values);
    // Records finished event data and tries to send.
    static void Analytics(const std::string& eventName, const std::string& eventData);
    static void AddLogToCache(const std::string& eventName, const std::string& eventData);
    static void PushBatchLog();

    // The cache as a JSON array of {"event_name","event_data"}; loaded on first use.
    static nlohmann::ordered_json cacheLogArray();
    static size_t CacheCount();
    static bool isPushingLog();
    // Where the cache is stored.
    static engine::PrefsStore& CacheStore();

    // The values as one JSON object of texts.
    static std::string ToJsonText(const Values& values);
};
