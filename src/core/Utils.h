#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/TextFormat.h"

namespace engine {
class ClipAnimator;
namespace ui {
class Rect;
}
}  // namespace engine

namespace Framework::Utils {

namespace detail {

template <class>
inline constexpr bool kNoText = false;

// Texts as they are, numbers and bools as the "{0}" formatter writes them, enums as their number,
// other types through their own ToString().
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return engine::Format("{0}", static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_constructible_v<engine::FormatArg, const T&>) {
        return engine::Format("{0}", value);
    } else if constexpr (requires { value.ToString(); }) {
        return std::string(value.ToString());
    } else {
        static_assert(kNoText<T>, "ToText needs a text, a number or a ToString()");
        return {};
    }
}

}  // namespace detail

// Shared static helpers: text filters, time and date texts, random choices, screen shape and
// small array and node helpers.
class Utils final {
public:
    // Removes every character of the Unicode "Other" category (controls, format characters,
    // surrogates, private use, noncharacters and unassigned code points), emoji included.
    static std::string Validate(const std::string& text);
    // Every match of the pattern removed. The pattern "\p{C}" is the category filter of Validate;
    // any other pattern is a std::regex over the UTF-8 bytes, so it can only name ASCII characters
    // (a non-ASCII literal matches its byte sequence; ranges and classes of non-ASCII characters do
    // not work). An invalid pattern leaves the text unchanged.
    static std::string RemoveEmoji(const std::string& text, const std::string& pattern);
    // Removes the emoji blocks U+1F300-U+1F5FF, U+1F910-U+1F918, U+1F980-U+1F984 and U+1F9C0 and
    // keeps everything else.
    static std::string ValidateEx(const std::string& text);

    // Seconds since 1970-01-01 UTC, rounded to the nearest second.
    static std::int64_t TotalSeconds();
    static engine::DateTime ParseTime(std::int64_t seconds);
    static engine::DateTime ParseTimeMilliSecond(std::int64_t milliseconds);
    static engine::DateTime ParseTimeFromNow(std::int64_t seconds);
    static std::int64_t GetDayBySeconds(std::int64_t seconds);
    static std::int64_t GetDayInterval(std::int64_t seconds1, std::int64_t seconds2);
    static bool IsSameDay(std::int64_t seconds1, std::int64_t seconds2);

    // begin..end inclusive, shuffled by the engine's random source.
    static std::vector<int> GetRandomList(int begin, int end);
    // Countdown text with the tokens %dd/%d, %hh/%h, %mm/%m, %ss/%s and %ms.
    static std::string GetTimeString(std::string format, std::int64_t seconds);
    // The local date-time of the milliseconds since 1970, by the zone's present offset.
    static std::string GetTimeStampDateString(std::int64_t milliseconds,
                                              std::string_view format = "yyyy-MM-dd HH:mm:ss");

    // Weighted choices by the engine's random source; negative weights count as 0.
    // id -> weight, walked in id order: the id; the last id when all weights are 0, 0 when empty.
    static int RandomByWeight(const std::map<int, int>& idWeights);
    // The index; 0 when nothing is picked.
    static int RandomByWeight(const std::vector<int>& weights);
    static int RandomByWeight(std::span<const int> weights);

    static bool IsChinScreen() { return IsIphoneX(); }
    // The screen has the shape of a 1125 x 2436 portrait screen.
    static bool IsIphoneX();

    // The shared generator, seeded by GetRandomSeed on first use and kept for the engine's run.
    static std::mt19937& Random();
    // A draw of the engine's random source as a signed 32-bit integer.
    static std::int32_t GetRandomSeed();

    static void ClearChilds(engine::Node* parent);
    // A copy of the live node, active, under the parent, local scale 1, at the node's world position.
    static engine::Node* CloneNode(const engine::Node* node, engine::Node* parent);
    static engine::DateTime ConvertTime(std::string_view text, engine::DateTime defaultValue);
    // The midpoint moved by delta at a right angle to the line, counter-clockwise in the screen plane.
    static engine::Vec3 GetMiddlePoint(engine::Vec3 begin, engine::Vec3 end, float delta = 0);
    static std::string GetMonthName(int month);
    // Makes the rectangle the parent's first child, stretched over it, without rotation.
    static void SetRectTransformParent(engine::ui::Rect* rect, engine::Node* parent);
    // Plays the animator's state from the normalised time on the layer (-1: the first).
    static void JumpToAnimation(engine::ClipAnimator* animator, const std::string& state, float normalizedTime,
                                int layer = -1);

    // -1 for a null or empty array or no match.
    template <class T, class Test>
    static int ArrayFindIndex(const std::vector<T>& array, Test test) {
        for (size_t i = 0; i < array.size(); ++i)
            if (test(array[i])) return static_cast<int>(i);
        return -1;
    }
    template <class T, class Test>
    static int ArrayFindIndex(const std::vector<T>* array, Test test) {
        return array ? ArrayFindIndex(*array, std::move(test)) : -1;
    }

    template <class T>
    static std::vector<T> ArrayAdd(const std::vector<T>& array, std::type_identity_t<T> item) {
        std::vector<T> out;
        out.reserve(array.size() + 1);
        out.insert(out.end(), array.begin(), array.end());
        out.push_back(std::move(item));
        return out;
    }
    template <class T>
    static std::vector<T> ArrayAdd(const std::vector<T>* array, std::type_identity_t<T> item) {
        return array ? ArrayAdd(*array, std::move(item)) : std::vector<T>{std::move(item)};
    }

    // The first item passing the predicate, or null.
    template <class T, class Pred>
    static T* ArrayFind(std::vector<T>& array, Pred pred) {
        for (auto& item : array)
            if (pred(item)) return &item;
        return nullptr;
    }
    template <class T, class Pred>
    static const T* ArrayFind(const std::vector<T>& array, Pred pred) {
        for (auto& item : array)
            if (pred(item)) return &item;
        return nullptr;
    }
    template <class T, class Pred>
    static const T* ArrayFind(const std::vector<T>* array, Pred pred) {
        return array ? ArrayFind(*array, std::move(pred)) : nullptr;
    }

    // The items' texts joined by "," without spaces.
    template <class T>
    static std::string ArrayToString(const std::vector<T>& array) {
        std::string out;
        for (size_t i = 0; i < array.size(); ++i) {
            if (i > 0) out += ',';
            out += detail::ToText(array[i]);
        }
        return out;
    }
    template <class T>
    static std::string ArrayToString(const std::vector<T>* array) {
        return array ? ArrayToString(*array) : std::string();
    }

    // The node's component T, added when it has none; null for a null node.
    template <class T>
    static T* GetComponent(engine::Node* node) {
        if (!node) return nullptr;
        if (auto* existing = node->GetComponent<T>()) return existing;
        return node->AddComponent<T>();
    }

private:
    static inline std::unique_ptr<std::mt19937> mRandom;
};

}  // namespace Framework::Utils
