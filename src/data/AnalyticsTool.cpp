/*
 * Turns analytics events into small JSON items, keeps them in one cache state per run and sends
 * them in batches. An event passes from Analytics through AddLogToCache, which loads the stored
 * cache if needed, appends, trims and saves, and then to PushBatchLog. Items leave the cache when
 * a reply confirms their batch or when the size cap pushes them out, so a failed send costs
 * nothing but time. The functions that touch the items call Load first, because Load also merges
 * in caches left in the main preferences. Reply handlers find the state through a weak pointer and
 * a serial number.
 */
#include "data/AnalyticsTool.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "core/CommonUtil.h"
#include "core/DebugUtil.h"
#include "core/GameConfig.h"
#include "data/BatchLogBody.h"
#include "data/DataManager.h"
#include "data/StorageAccountInfo.h"
#include "data/StorageManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "net/DeviceInfo.h"
#include "net/HttpRequestTool.h"
#include "net/URLConfig.h"

namespace {

using Json = nlohmann::ordered_json;
using Item = std::shared_ptr<const Json>;

// Held through a shared pointer so that a reply handler can keep a weak one and notice that the
// state it was sent from is gone.
struct CacheState {
    bool loaded = false;
    std::vector<Item> items;  // oldest first
    bool pushing = false;
    double pushStart = 0;
    // Number of the latest push. A handler clears the pushing flag only when its own number still
    // matches: if push 1 timed out and push 2 is under way, a late answer to push 1 must not open
    // the way for a third.
    uint64_t serial = 0;
};

// Returns a reference to the run's own pointer. PushBatchLog copies it, because its handlers need
// a weak pointer to the same state.
std::shared_ptr<CacheState>& State() {
    static engine::PerRun<std::shared_ptr<CacheState>> state;
    return state.Get([] { return std::make_shared<CacheState>(); });
}

// Compact text without indentation. Invalid UTF-8 is replaced instead of making dump throw, so one
// bad event text cannot stop the whole cache from being written.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Both members must be present and be strings; event_data is itself JSON kept as text, and its
// content is not checked here.
bool IsCacheItem(const Json& item) {
    if (!item.is_object()) return false;
    auto name = item.find("event_name");
    auto data = item.find("event_data");
    return name != item.end() && name->is_string() && data != item.end() && data->is_string();
}

// The texts of the objects that stand directly in the outer array (or at the top) and are closed; an
// object's text is taken only from where that same object opened, so the scan stays linear.
std::vector<std::string> TopLevelObjects(const std::string& text) {
    struct Open {
        char c;
        size_t at;
    };
    std::vector<std::string> out;
    // Brackets still open at the current position, innermost last. For a text cut off as
    // [{"a":1},{"b" the first object is returned and the second is not, since its brace never
    // closes.
    std::vector<Open> open;
    // Asked after the closing bracket's partner has been popped, so it judges what surrounds the
    // object. In [{"a":{}}] the inner object still has two brackets around it and is skipped; the
    // outer one has just the array and is taken.
    auto outer = [&open] { return open.empty() || (open.size() == 1 && open[0].c == '['); };
    bool inString = false, escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            open.push_back({c, i});
        } else if ((c == '}' || c == ']') && !open.empty()) {
            // A closing bracket removes the innermost open one even when the kinds differ; such a
            // mismatched pair yields no object.
            const Open opened = open.back();
            open.pop_back();
            if (c == '}' && opened.c == '{' && outer()) out.push_back(text.substr(opened.at, i - opened.at + 1));
        }
    }
    return out;
}

// Stores the text under the first free key, so earlier kept texts are not overwritten: the plain
// key first, then the same key with _2, _3 and so on. The kept count serves the log message alone.
void KeepUnreadable(const std::string& text, size_t kept) {
    engine::PrefsStore& store = AnalyticsTool::CacheStore();
    std::string key = AnalyticsTool::UnreadableCacheKey;
    for (int n = 2; store.HasKey(key); ++n) key = AnalyticsTool::UnreadableCacheKey + "_" + std::to_string(n);
    store.SetString(key, text);
    store.Save();
    engine::Log::Error("AnalyticsTool: the analytics cache could not be read whole; " + std::to_string(kept) +
                       " readable events kept, the stored text is kept under " + key);
}

// The readable items of a stored cache text, appended to items; false when not all of it was readable.
bool ReadItems(const std::string& text, std::vector<Item>& items) {
    bool whole = true;
    // With exceptions switched off, a parse failure gives a discarded value, which sends the text
    // to the salvage branch below.
    Json doc = Json::parse(text, nullptr, false);
    if (!doc.is_discarded() && doc.is_array()) {
        for (auto& item : doc) {
            if (IsCacheItem(item))
                items.push_back(std::make_shared<const Json>(item));
            else
                whole = false;
        }
    } else {
        // Also reached by valid JSON that is not an array. A lone item object is then still
        // recovered by the scan, but the result is false and the caller keeps the original text.
        whole = false;
        for (auto& part : TopLevelObjects(text)) {
            Json item = Json::parse(part, nullptr, false);
            if (!item.is_discarded() && IsCacheItem(item)) items.push_back(std::make_shared<const Json>(item));
        }
    }
    return whole;
}

Json ToArray(const std::vector<Item>& items) {
    Json array = Json::array();
    for (auto& item : items) array.push_back(*item);
    return array;
}

// Rewrites the entire cache and saves at once, so the store matches memory after each change. An
// empty cache removes its key instead of storing an empty array.
void Write(const CacheState& state) {
    engine::PrefsStore& store = AnalyticsTool::CacheStore();
    if (state.items.empty())
        store.DeleteKey(AnalyticsTool::BatchLogCacheKey);
    else
        store.SetString(AnalyticsTool::BatchLogCacheKey, Dump(ToArray(state.items)));
    store.Save();
}

// Texts an earlier version set aside in the main preferences go to the cache's store as well.
void MoveOldUnreadable(engine::PrefsStore& main, engine::PrefsStore& store) {
    // The keys are gathered first so that nothing is deleted from the preferences while their
    // values are being walked.
    std::vector<std::string> keys;
    for (auto& [key, value] : main.Values())
        if (key.rfind(AnalyticsTool::UnreadableCacheKey, 0) == 0) keys.push_back(key);
    for (auto& key : keys) {
        // The old name is kept if it is free in the cache's store; otherwise a numbered one is
        // sought from _2 upwards.
        std::string target = key;
        for (int n = 2; store.HasKey(target); ++n) target = AnalyticsTool::UnreadableCacheKey + "_" + std::to_string(n);
        store.SetString(target, main.GetString(key));
        // Saved before the source key is deleted, so an interruption between the two leaves a
        // duplicate, not a loss. The deletion itself is saved at the end of MoveOldCache.
        store.Save();
        main.DeleteKey(key);
    }
}

// A cache left in the main preferences by an earlier version moves to its own store, older events
// first; the copy in the main preferences goes only once the store holds them.
void MoveOldCache(CacheState& state) {
    engine::PrefsStore& main = engine::Engine::Current().Prefs();
    engine::PrefsStore& store = AnalyticsTool::CacheStore();
    MoveOldUnreadable(main, store);
    if (main.HasKey(AnalyticsTool::BatchLogCacheKey)) {
        const std::string text = main.GetString(AnalyticsTool::BatchLogCacheKey);
        std::vector<Item> old;
        if (!text.empty() && !ReadItems(text, old)) KeepUnreadable(text, old.size());
        // Inserted at the front because Trim and the batch both rely on the items standing oldest
        // first. No trimming happens here; that waits for the next added event.
        state.items.insert(state.items.begin(), old.begin(), old.end());
        Write(state);
        main.DeleteKey(AnalyticsTool::BatchLogCacheKey);
        engine::Log::Info("AnalyticsTool: moved " + std::to_string(old.size()) +
                          " analytics events out of the main preferences into their own store");
    }
    if (main.Dirty()) main.Save();
}

// Reads the store once per state; later calls return at once. The items are still empty when the
// stored text is read, so their number afterwards is the count of events recovered from it.
void Load(CacheState& state) {
    if (state.loaded) return;
    state.loaded = true;
    const std::string text = AnalyticsTool::CacheStore().GetString(AnalyticsTool::BatchLogCacheKey);
    if (!text.empty() && !ReadItems(text, state.items)) KeepUnreadable(text, state.items.size());
    MoveOldCache(state);
}

// Past the cap the oldest events go until a quarter of it is free, so the drop is logged seldom.
void Trim(CacheState& state) {
    std::vector<size_t> sizes;
    // Starts at 2 for the array's brackets, and each item adds its text plus one comma. That is
    // one byte more than the written text, as the last item has no comma.
    size_t total = 2;
    for (auto& item : state.items) total += sizes.emplace_back(Dump(*item).size() + 1);
    if (total <= AnalyticsTool::MaxCacheBytes) return;
    // With the default cap of 262144 bytes the target is 196608. A cache of 262200 bytes therefore
    // loses its oldest events until at most 196608 remain. Once the cap is passed, even the newest
    // event goes if it alone is above the target.
    const size_t target = AnalyticsTool::MaxCacheBytes - AnalyticsTool::MaxCacheBytes / 4;
    size_t dropped = 0;
    while (dropped < sizes.size() && total > target) total -= sizes[dropped++];
    state.items.erase(state.items.begin(), state.items.begin() + static_cast<std::ptrdiff_t>(dropped));
    engine::Log::Warning("AnalyticsTool: the analytics cache passed " + std::to_string(AnalyticsTool::MaxCacheBytes) +
                         " bytes; dropped the " + std::to_string(dropped) + " oldest events, " +
                         std::to_string(state.items.size()) + " kept");
}

}  // namespace

AnalyticsTool::LogItem::LogItem(std::string name_, const Values& values)
    : name(std::move(name_)), data(ToJsonText(values)) {}

AnalyticsTool::LogItem::LogItem(std::string name_) : name(std::move(name_)), data("{}") {}

// Values stay strings in the result, so a level of 12 is written as "12", and an empty map gives
// {}.
std::string AnalyticsTool::ToJsonText(const Values& values) {
    Json object = Json::object();
    for (auto& [key, value] : values) object[key] = value;
    return Dump(object);
}

// Works on its own copy of the values, so the caller's map is untouched. The try block also covers
// the caching and sending reached through the other overload, which catches nothing itself when
// called directly.
void AnalyticsTool::Analytics(const std::string& name, std::optional<Values> values) {
    if (name.empty() || !values) return;
    try {
        // Calls make only for an absent key: a value given by the caller wins, and its lookup is
        // then not run.
        auto add = [&](const char* key, auto&& make) {
            if (values->find(key) == values->end()) values->emplace(key, make());
        };
        add("debugMode", [] { return std::string(GameConfig::Inst()->DebugEnable ? "True" : "False"); });
        add("logTime", [] { return std::to_string(CommonUtil::GetTimeStamp(true)); });
        add("localLogTime", [] { return std::to_string(CommonUtil::GetTimeStamp(false)); });
        add("AppVersion", [] { return Framework::DeviceHelper::GetAppVersion(); });
        add("AssetVersion", [] { return Framework::Asset::AssetBundleManager::Inst()->GetVersion(); });
        add("CurrentLevel", [] { return std::to_string(DataManager::Inst()->userInfo()->Level()); });
        if (values->find("devId") == values->end()) {
            const std::string& devId = Framework::DeviceInfo::deviceInfo().deviceId;
            // A missing device id is logged, yet the event is still recorded without that key.
            if (devId.empty())
                DebugUtil::LogError("BI devID ==null");
            else
                values->emplace("devId", std::string(devId));
        }
        Analytics(name, ToJsonText(*values));
    } catch (const std::exception& e) {
        DebugUtil::LogError(std::string("Analytics Log error:") + e.what());
    }
}

void AnalyticsTool::Analytics(const std::string& eventName, const std::string& eventData) {
    // Stored before any attempt to send, so the event survives when the push is skipped or fails.
    AddLogToCache(eventName, eventData);
    PushBatchLog();
}

void AnalyticsTool::AddLogToCache(const std::string& eventName, const std::string& eventData) {
    auto& state = *State();
    Load(state);
    // Each event gets a pointer of its own, which later identifies it: two events with equal texts
    // remain distinct when a sent batch is removed.
    state.items.push_back(std::make_shared<const Json>(Json{{"event_name", eventName}, {"event_data", eventData}}));
    Trim(state);
    Write(state);
}

void AnalyticsTool::PushBatchLog() {
    auto state = State();
    Load(*state);
    // There is no timer; the timeout is noticed only when a push is next attempted. With a limit
    // of 60 and a start at 100 seconds, a call at 160 is still blocked and one at 161 goes ahead.
    if (state->pushing && engine::Time::RealtimeSinceStartup() - state->pushStart > PushTimeoutSeconds) {
        DebugUtil::LogError("push batch log fail:no answer");
        state->pushing = false;
    }
    if (state->pushing || state->items.empty()) return;
    auto* account = Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageAccountInfo>();
    // Without a user id the events simply stay cached until a later call finds one.
    if (!account->Uid() || account->Uid()->empty()) return;

    state->pushing = true;
    state->pushStart = engine::Time::RealtimeSinceStartup();
    const uint64_t serial = ++state->serial;
    // Copies the pointers, not the events. It records exactly what was sent, so events added while
    // the request is under way are not mistaken for delivered ones.
    auto batch = std::make_shared<std::vector<Item>>(state->items);
    auto body = std::make_shared<BatchLogBody>(URLConfig::PushBatchLog, ToArray(*batch));
    std::weak_ptr<CacheState> weak = state;
    HttpRequestTool::SendMessage(
        body,
        [weak, serial, batch](const std::string&) {
            auto s = weak.lock();
            if (!s) return;
            // Removes by pointer, since positions may have shifted through trimming or new events.
            // If 3 were sent and 2 arrived meanwhile, those 2 remain. This runs even for a late
            // answer to a timed-out push, because its events did arrive.
            std::erase_if(s->items, [&](const Item& item) {
                return std::find(batch->begin(), batch->end(), item) != batch->end();
            });
            Write(*s);
            if (s->serial == serial) s->pushing = false;
        },
        [weak, serial](const std::string& error) {
            // The items are left in place, so the next push sends them again along with newer
            // ones.
            auto s = weak.lock();
            if (!s) return;
            DebugUtil::LogError("push batch log fail:" + error);
            if (s->serial == serial) s->pushing = false;
        });
}

nlohmann::ordered_json AnalyticsTool::cacheLogArray() {
    auto& state = *State();
    Load(state);
    return ToArray(state.items);
}

size_t AnalyticsTool::CacheCount() {
    auto& state = *State();
    Load(state);
    return state.items.size();
}

// Reports the flag as it stands: after a timeout it remains true until PushBatchLog next runs and
// clears it.
bool AnalyticsTool::isPushingLog() { return State()->pushing; }

engine::PrefsStore& AnalyticsTool::CacheStore() { return engine::Prefs::Named(CacheStoreName); }
