#pragma once

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

// The one reader for numbers that come from outside JSON (saved files, server replies, settings, bundles).
// A value of the wrong type or out of range for T never reaches a cast: it reads as the caller's default
// with a log line. Fractions are cut towards zero when T is an integer.
namespace engine {

// Whether text such as "12" is taken as a number.
enum class JsonText { Refuse, Accept };

namespace json_number_detail {

template <class T>
std::optional<T> FromDouble(double d) {
    if (!std::isfinite(d)) return std::nullopt;
    if constexpr (std::is_integral_v<T>) {
        double t = std::trunc(d);
        // Both bounds are powers of two, so they are exact as doubles.
        constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
        constexpr double hi = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
        if (!(t >= lo && t < hi)) return std::nullopt;
        return static_cast<T>(t);
    } else {
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(d);
    }
}

template <class T, class I>
std::optional<T> FromInteger(I v) {
    if constexpr (std::is_integral_v<T>) {
        if (!std::in_range<T>(v)) return std::nullopt;
        return static_cast<T>(v);
    } else {
        return static_cast<T>(v);
    }
}

inline std::optional<double> ParseText(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        size_t used = 0;
        double d = std::stod(text, &used);
        while (used < text.size() && (text[used] == ' ' || text[used] == '\t')) ++used;
        if (used != text.size()) return std::nullopt;
        return d;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace json_number_detail

// The value as T, or nothing when it is not a number or does not fit. Never logs.
template <class T, class J>
std::optional<T> ToJsonNumber(const J& j, JsonText text = JsonText::Refuse) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    switch (j.type()) {
        case nlohmann::json::value_t::number_integer:
            return json_number_detail::FromInteger<T>(j.template get<std::int64_t>());
        case nlohmann::json::value_t::number_unsigned:
            return json_number_detail::FromInteger<T>(j.template get<std::uint64_t>());
        case nlohmann::json::value_t::number_float:
            return json_number_detail::FromDouble<T>(j.template get<double>());
        case nlohmann::json::value_t::string:
            if (text == JsonText::Accept)
                if (auto d = json_number_detail::ParseText(j.template get_ref<const std::string&>()))
                    return json_number_detail::FromDouble<T>(*d);
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// The value as T, or fallback with a log line naming where it was read.
template <class T, class J>
T ReadJsonNumber(const J& j, T fallback, std::string_view where, JsonText text = JsonText::Refuse) {
    if (auto v = ToJsonNumber<T>(j, text)) return *v;
    std::string shown = j.dump();
    if (shown.size() > 64) shown = shown.substr(0, 61) + "...";
    const bool number = j.is_number() || (text == JsonText::Accept && j.is_string() &&
                                          json_number_detail::ParseText(j.template get<std::string>()));
    Log::Warning(std::string(where) + ": " + shown + (number ? " is out of range" : " is not a number") +
                 "; using " + std::to_string(fallback));
    return fallback;
}

// Member key of an object; a missing or null member reads as fallback without a log line.
template <class T, class J>
T ReadJsonMember(const J& object, const char* key, T fallback, std::string_view where,
                 JsonText text = JsonText::Refuse) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return fallback;
    return ReadJsonNumber<T>(*it, fallback, std::string(where) + " \"" + key + "\"", text);
}

// Member key of a settings object into field: a number through the checked reader, any other type
// through the JSON library. Missing or null keeps the field; a wrong type is logged and keeps it too.
template <class T, class J>
void ReadJsonField(const J& object, const char* key, T& field, std::string_view where) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    const std::string name = std::string(where) + ": field " + key;
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        field = ReadJsonNumber<T>(*it, field, name);
    } else {
        try {
            field = it->template get<T>();
        } catch (const std::exception& e) {
            Log::Error(name + " has the wrong type: " + e.what());
        }
    }
}

}  // namespace engine
