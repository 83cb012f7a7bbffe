#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "data/MailData.h"
#include "engine/JsonNumber.h"
#include "data/StorageContainers.h"

// Stored values to and from their JSON form. Reads throw on a value of the wrong type, except numbers.
namespace Framework::Storage::json {

using Json = nlohmann::ordered_json;

inline Json Write(const std::optional<std::string>& v) { return v ? Json(*v) : Json(nullptr); }
inline Json Write(const std::string& v) { return Json(v); }
inline Json Write(int v) { return Json(v); }
inline Json Write(bool v) { return Json(v); }

inline Json Write(const MailData& m) {
    Json reward = Json::array();
    for (auto& r : m.Reward) reward.push_back(Json{{"V1", r.V1}, {"V2", r.V2}, {"V3", r.V3}});
    return Json{{"Id", m.Id},           {"ServerId", m.ServerId}, {"Photo", m.Photo},   {"Title", m.Title},
                {"Content", m.Content}, {"Reward", reward},       {"Sender", m.Sender}, {"Yours", m.Yours}};
}

template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else
        return std::to_string(key);
}

template <class K, class V>
Json Write(const std::map<K, V>& map) {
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

inline void Read(const Json& j, std::optional<std::string>& v) { v = j.get<std::string>(); }
inline void Read(const Json& j, std::string& v) { v = j.get<std::string>(); }
inline void Read(const Json& j, bool& v) {
    if (!j.is_boolean()) throw std::invalid_argument("not a flag: " + j.dump());
    v = j.get<bool>();
}
// A number that is not one or does not fit keeps the value already there, with a log line.
inline void Read(const Json& j, int& v) { v = engine::ReadJsonNumber<int>(j, v, "saved profile"); }

inline void Read(const Json& j, MailData& m) {
    if (!j.is_object()) throw std::invalid_argument("not a mail: " + j.dump());
    auto field = [&](const char* key, auto& target) {
        if (j.contains(key) && !j[key].is_null()) Read(j[key], target);
    };
    field("Id", m.Id);
    field("ServerId", m.ServerId);
    field("Photo", m.Photo);
    field("Title", m.Title);
    field("Content", m.Content);
    if (j.contains("Reward") && j["Reward"].is_array()) {
        for (auto& r : j["Reward"]) {
            MailRewardData reward;
            if (r.contains("V1")) Read(r["V1"], reward.V1);
            if (r.contains("V2")) Read(r["V2"], reward.V2);
            if (r.contains("V3")) Read(r["V3"], reward.V3);
            m.Reward.push_back(reward);
        }
    }
    field("Sender", m.Sender);
    field("Yours", m.Yours);
}

template <class K>
K ReadKey(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else {
        size_t used = 0;
        int key = std::stoi(text, &used);
        if (used != text.size()) throw std::invalid_argument("malformed key: " + text);
        return key;
    }
}

template <class K, class V>
void Read(const Json& j, std::map<K, V>& map) {
    if (!j.is_object()) throw std::invalid_argument("not an object: " + j.dump());
    for (auto& [k, v] : j.items()) {
        if (v.is_null()) continue;
        Read(v, map[ReadKey<K>(k)]);
    }
}

// Key by key; other entries stay.
template <class K, class V>
void Read(const Json& j, StorageDictionary<K, V>& dict) {
    if (!j.is_object()) throw std::invalid_argument("not an object: " + j.dump());
    for (auto& [k, v] : j.items()) {
        if (v.is_null()) continue;
        V value{};
        Read(v, value);
        dict.Load(ReadKey<K>(k), std::move(value));
    }
}

// Appended to what the list holds.
template <class V>
void Read(const Json& j, StorageList<V>& list) {
    if (!j.is_array()) throw std::invalid_argument("not an array: " + j.dump());
    for (auto& v : j) {
        V value{};
        Read(v, value);
        list.Load(std::move(value));
    }
}

}  // namespace Framework::Storage::json
