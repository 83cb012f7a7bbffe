/*
 * Turns stored values into ordered JSON and back through two overload sets, Write and Read, picked
 * by the value's type. Containers call the same sets for their elements, so nested types such as a
 * dictionary of maps need no code of their own. Read changes its target in place and passes along
 * a dotted path, which is used in the log line when a value does not fit.
 */
#pragma once

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "data/MailData.h"
#include "data/StorageContainers.h"
#include "engine/JsonNumber.h"
#include "engine/Log.h"

// Stored values to and from their JSON form. Reads never throw: a value of the wrong type reads as the
// default (the value already there) with a log line naming where it stood, so one bad value costs only itself.
namespace Framework::Storage::json {

using Json = nlohmann::ordered_json;

// Missing text is stored as null and empty text as "", so the two stay apart in the document.
inline Json Write(const std::optional<std::string>& v) { return v ? Json(*v) : Json(nullptr); }
inline Json Write(const std::string& v) { return Json(v); }
inline Json Write(int v) { return Json(v); }
// Without this overload a flag would promote to int and be stored as 1 or 0, which the flag Read
// rejects.
inline Json Write(bool v) { return Json(v); }

inline Json Write(const MailData& m) {
    Json reward = Json::array();
    for (auto& r : m.Reward) reward.push_back(Json{{"V1", r.V1}, {"V2", r.V2}, {"V3", r.V3}});
    return Json{{"Id", m.Id},           {"ServerId", m.ServerId}, {"Photo", m.Photo},   {"Title", m.Title},
                {"Content", m.Content}, {"Reward", reward},       {"Sender", m.Sender}, {"Yours", m.Yours}};
}

// JSON object keys are text, so the number 7 is stored as "7"; ReadKey turns it back.
template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else
        return std::to_string(key);
}

// Types without a namespace of their own, such as int, are looked up only among the overloads
// declared above this template, so a new scalar Write belongs before it.
template <class K, class V>
Json Write(const std::map<K, V>& map) {
    // Starting from an object makes an empty map {} instead of null, and Read accepts only an
    // object.
    Json out = Json::object();
    for (auto& [k, v] : map) out[KeyText(k)] = Write(v);
    return out;
}

template <class K, class V>
Json Write(const StorageDictionary<K, V>& dict) {
    return Write(dict.Items());
}

template <class V>
Json Write(const StorageList<V>& list) {
    Json out = Json::array();
    for (auto& item : list) out.push_back(Write(item));
    return out;
}

template <class V>
Json Write(const StorageHashSet<V>& set) {
    Json out = Json::array();
    for (auto& item : set) out.push_back(Write(item));
    return out;
}

namespace detail {

inline std::string Shown(const Json& j) {
    // The replace handler keeps invalid UTF-8 from throwing here, which would break the promise
    // that reads never throw.
    std::string shown = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    // Counted in bytes: 64 are shown whole, while 65 or more are cut to 61 plus three dots, 64
    // again.
    return shown.size() > 64 ? shown.substr(0, 61) + "..." : shown;
}

inline void WrongType(const Json& j, std::string_view where, const char* wanted) {
    engine::Log::Warning("saved profile: " + std::string(where) + " = " + Shown(j) + " is not " + wanted +
                         "; using the default");
}

// For example "_LevelScore" and "12" give "_LevelScore.12".
inline std::string At(std::string_view where, const std::string& key) { return std::string(where) + "." + key; }

}  // namespace detail

// A text or flag of another type keeps the value already there (the default), with a log line.
inline void Read(const Json& j, std::optional<std::string>& v, std::string_view where = "value") {
    if (j.is_string()) v = j.get<std::string>();
    else detail::WrongType(j, where, "a text");
}
inline void Read(const Json& j, std::string& v, std::string_view where = "value") {
    if (j.is_string()) v = j.get<std::string>();
    else detail::WrongType(j, where, "a text");
}
inline void Read(const Json& j, bool& v, std::string_view where = "value") {
    if (j.is_boolean()) v = j.get<bool>();
    else detail::WrongType(j, where, "a flag");
}
// A number that is not one or does not fit keeps the value already there, with a log line.
inline void Read(const Json& j, int& v, std::string_view where = "value") {
    v = engine::ReadJsonNumber<int>(j, v, "saved profile: " + std::string(where));
}

inline void Read(const Json& j, MailData& m, std::string_view where = "mail") {
    if (!j.is_object()) return detail::WrongType(j, where, "a mail");
    auto field = [&](const char* key, auto& target) {
        auto it = j.find(key);
        // An absent key and a null both leave the target as it was, without a log line.
        if (it != j.end() && !it->is_null()) Read(*it, target, detail::At(where, key));
    };
    field("Id", m.Id);
    field("ServerId", m.ServerId);
    field("Photo", m.Photo);
    field("Title", m.Title);
    field("Content", m.Content);
    auto reward = j.find("Reward");
    if (reward != j.end() && reward->is_array()) {
        // Rewards are appended, so a mail that already holds some keeps them. One bad element is
        // dropped and the rest still load.
        for (auto& r : *reward) {
            MailRewardData item;
            if (!r.is_object()) {
                detail::WrongType(r, detail::At(where, "Reward"), "a reward");
                continue;
            }
            const std::string at = detail::At(where, "Reward");
            // The contains check is required: r is const, and [] on a const object must not be
            // given a key that is absent.
            if (r.contains("V1")) Read(r["V1"], item.V1, at + ".V1");
            if (r.contains("V2")) Read(r["V2"], item.V2, at + ".V2");
            if (r.contains("V3")) Read(r["V3"], item.V3, at + ".V3");
            m.Reward.push_back(item);
        }
    }
    field("Sender", m.Sender);
    field("Yours", m.Yours);
}

// The key of a map entry, or nothing (with a log line) for a key that is not one.
template <class K>
std::optional<K> ReadKey(const std::string& text, std::string_view where) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else {
        int key = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
        // The whole key must be a number that fits an int: "12" gives 12, while "12a" stops early,
        // "+12" does not parse and "99999999999" overflows.
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
            engine::Log::Warning("saved profile: " + std::string(where) + " has the key \"" + text +
                                 "\", which is not a number; entry skipped");
            return std::nullopt;
        }
        return key;
    }
}

template <class K, class V>
void Read(const Json& j, std::map<K, V>& map, std::string_view where = "map") {
    if (!j.is_object()) return detail::WrongType(j, where, "an object");
    for (auto& [k, v] : j.items()) {
        if (v.is_null()) continue;
        // map[*key] creates the entry before Read runs, so a wrong-typed number leaves 0 under a
        // new key and the old value under an existing one.
        if (auto key = ReadKey<K>(k, where)) Read(v, map[*key], detail::At(where, k));
    }
}

// Key by key; other entries stay.
template <class K, class V>
void Read(const Json& j, StorageDictionary<K, V>& dict, std::string_view where = "dictionary") {
    if (!j.is_object()) return detail::WrongType(j, where, "an object");
    for (auto& [k, v] : j.items()) {
        if (v.is_null()) continue;
        auto key = ReadKey<K>(k, where);
        if (!key) continue;
        // Starts from V's default, not from the entry already held, so a wrong-typed number hands
        // 0 to Load.
        V value{};
        Read(v, value, detail::At(where, k));
        dict.Load(*key, std::move(value));
    }
}

// Appended to what the list holds.
template <class V>
void Read(const Json& j, StorageList<V>& list, std::string_view where = "list") {
    if (!j.is_array()) return detail::WrongType(j, where, "an array");
    for (auto& v : j) {
        V value{};
        // An element of the wrong type is still appended, as the default: [1, "x", 3] loads as 1,
        // 0, 3.
        Read(v, value, where);
        list.Load(std::move(value));
    }
}

}  // namespace Framework::Storage::json
