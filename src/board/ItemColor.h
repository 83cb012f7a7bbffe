#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Vexmor::GameCore {

// Chip colours. The six below 100 are physical; Unknown is a coloured content whose colour is not
// set yet, Uncolored a content without colour, Universal one that matches every colour.
enum class ItemColor : std::int32_t {
    Red = 0,
    Green = 1,
    Blue = 2,
    Yellow = 3,
    Purple = 4,
    Orange = 5,
    Unknown = 100,
    Uncolored = 101,
    Universal = 102,
};

class ItemColorUtils final {
public:
    // In value order.
    static constexpr std::array<ItemColor, 9> allColors{
        ItemColor::Red,    ItemColor::Green,   ItemColor::Blue,      ItemColor::Yellow,   ItemColor::Purple,
        ItemColor::Orange, ItemColor::Unknown, ItemColor::Uncolored, ItemColor::Universal};
    // The six physical colours in value order; a level of n colours plays the first n.
    static constexpr std::array<ItemColor, 6> physiscalColors{ItemColor::Red,    ItemColor::Green,  ItemColor::Blue,
                                                              ItemColor::Yellow, ItemColor::Purple, ItemColor::Orange};

    static constexpr bool IsPhysicalColor(ItemColor c) {
        return static_cast<std::int32_t>(c) >= 0 && static_cast<std::int32_t>(c) < 100;
    }
    static constexpr bool IsMatchableColor(ItemColor c) { return IsPhysicalColor(c) || c == ItemColor::Universal; }
    static constexpr bool IsColored(ItemColor c) { return IsPhysicalColor(c) || c == ItemColor::Unknown; }
    // Universal matches every physical colour and itself; Unknown and Uncolored match nothing.
    static constexpr bool IsMatchWith(ItemColor a, ItemColor b) {
        return IsMatchableColor(a) && IsMatchableColor(b) &&
               (a == b || a == ItemColor::Universal || b == ItemColor::Universal);
    }

    // The member name ("Red"); empty for a value that names no member.
    static std::string_view Name(ItemColor c);
    // A member name, or the decimal value of a member.
    static std::optional<ItemColor> FromName(std::string_view text);
    // A defined member's value.
    static std::optional<ItemColor> FromValue(std::int64_t value);
};

}  // namespace Vexmor::GameCore
