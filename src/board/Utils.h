#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "board/Side.h"
#include "board/int2.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Routine.h"

namespace engine {
class Node;
}

namespace Vexmor::GameCore {

// Declared types of ObjectToJson's members. Json is nested JSON text, written as it stands.
enum class JsonFieldType { String, Int, Float, Bool, Json };
// monostate is the null text.
using JsonFieldValue = std::variant<std::monostate, std::string, std::int64_t, float, double, bool>;

struct JsonField {
    std::string name;
    JsonFieldType type;
    JsonFieldValue value;
};

// Static helpers of the match-3 kit.
class Utils final {
public:
    static constexpr std::array<Side, 8> allSides{Side::Right, Side::TopRight, Side::Top,    Side::TopLeft,
                                                  Side::Left,  Side::BottomLeft, Side::Bottom, Side::BottomRight};
    static constexpr std::array<Side, 4> straightSides{Side::Right, Side::Top, Side::Left, Side::Bottom};
    static constexpr std::array<Side, 4> slantedSides{Side::TopRight, Side::TopLeft, Side::BottomLeft,
                                                      Side::BottomRight};

    // Counter-clockwise by steps x 45 degrees (clockwise when negative); always a real side.
    static Side RotateSide(Side side, int steps);
    static Side MirrorSide(Side side);
    static bool IsStraight(Side side);
    static int X(Side side);
    static int Y(Side side);
    // The side's value times 45 degrees; 0 for Null.
    static float ToAngle(Side side);
    // The shared unit coordinate of the side; zero for Null.
    static const int2& ToInt2(Side side);

    template <class Items, class Action>
    static void ForEach(const Items& items, Action&& action) {
        for (const auto& item : items) action(item);
    }
    template <class Items, class Condition>
    static bool Contains(const Items& items, Condition&& condition) {
        for (const auto& item : items)
            if (condition(item)) return true;
        return false;
    }
    template <class Items, class Filter>
    static int Count(const Items* items, Filter&& filter) {
        if (!items) return 0;
        int n = 0;
        for (const auto& item : *items)
            if (filter(item)) ++n;
        return n;
    }
    template <class Items, class Filter>
    static int Count(const Items& items, Filter&& filter) {
        return Count(&items, std::forward<Filter>(filter));
    }

    // The value under the key, or the type's default.
    template <class Map>
    static typename Map::mapped_type Get(const Map& map, const typename Map::key_type& key) {
        auto it = map.find(key);
        return it == map.end() ? typename Map::mapped_type{} : it->second;
    }

    // A repeated key keeps its first value.
    template <class K, class V>
    static std::unordered_map<K, V> ToDictionary(const std::vector<std::pair<K, V>>& pairs) {
        std::unordered_map<K, V> map;
        for (const auto& [k, v] : pairs) map.try_emplace(k, v);
        return map;
    }

    // Steps the routine to its end and keeps every value of type T it yields, in order.
    template <class T>
    static std::vector<T> ToList(engine::Routine routine) {
        std::vector<T> list;
        while (routine.MoveNext())
            if (const T* item = routine.CurrentAs<T>()) list.push_back(*item);
        return list;
    }
    template <class T, class Factory>
        requires std::is_invocable_r_v<engine::Routine, Factory>
    static std::vector<T> ToList(Factory&& factory) {
        return ToList<T>(factory());
    }

    // One item picked uniformly by the engine's random source; the type's default when empty.
    template <class T>
    static T GetRandom(const std::vector<T>& items) {
        if (items.empty()) return T{};
        return items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
    }
    template <class T>
    static T GetRandom(const std::vector<T>* items) {
        return items ? GetRandom(*items) : T{};
    }

    // A new list in a random cyclic order: with two or more items none stays in its place.
    template <class T>
    static std::vector<T> Unsort(const std::vector<T>& items) {
        std::vector<size_t> order = UnsortOrder(items.size());
        std::vector<T> out;
        out.reserve(items.size());
        for (size_t i : order) out.push_back(items[i]);
        return out;
    }
    // The index order Unsort uses.
    static std::vector<size_t> UnsortOrder(size_t count);

    // A copy sharing nothing with the source; T provides DeepCopy().
    template <class T>
    static std::shared_ptr<T> DeepClone(const std::shared_ptr<T>& object) {
        return object ? object->DeepCopy() : nullptr;
    }

    // {"name" :value,...}: a blank before each colon and none elsewhere. A null text is first set to
    // the empty text in the caller's list. Texts are quoted with \, " and control characters
    // escaped; Json members are written as they stand.
    static std::string ObjectToJson(const std::vector<std::string>& names, const std::vector<JsonFieldType>& types,
                                    std::vector<JsonFieldValue>& values);
    static std::string ObjectToJson(std::vector<JsonField> fields);
    // s quoted as a JSON string.
    static std::string QuoteJson(const std::string& s);

    // Gives every child back to the resource cache; immediate has no effect.
    static void DestroyChilds(engine::Node* transform, bool immediate = false);
    // The children in order; with all, each followed at once by its own descendants.
    static std::vector<engine::Node*> AllChild(engine::Node* transform, bool all = false);
    // Local position zero, no rotation, scale one.
    static void Reset(engine::Node* transform);
    static engine::Vec3 Scale(engine::Vec3 v, float x, float y, float z) { return {v.x * x, v.y * y, v.z * z}; }
};

}  // namespace Vexmor::GameCore
