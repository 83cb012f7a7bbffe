/*
 * Converts chip colours between enum value, member name and the text a level file may hold.
 * FromName tries the names first and then hands a parsed decimal to FromValue, so both accept just
 * the members listed in allColors.
 */
#include "board/ItemColor.h"

#include <charconv>

namespace Vexmor::GameCore {

std::string_view ItemColorUtils::Name(ItemColor c) {
    switch (c) {
        case ItemColor::Red: return "Red";
        case ItemColor::Green: return "Green";
        case ItemColor::Blue: return "Blue";
        case ItemColor::Yellow: return "Yellow";
        case ItemColor::Purple: return "Purple";
        case ItemColor::Orange: return "Orange";
        case ItemColor::Unknown: return "Unknown";
        case ItemColor::Uncolored: return "Uncolored";
        case ItemColor::Universal: return "Universal";
    }
    return {};
}

std::optional<ItemColor> ItemColorUtils::FromValue(std::int64_t value) {
    for (ItemColor c : allColors)
        if (static_cast<std::int64_t>(c) == value) return c;
    return std::nullopt;
}

std::optional<ItemColor> ItemColorUtils::FromName(std::string_view text) {
    for (ItemColor c : allColors)
        if (Name(c) == text) return c;
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "3" gives Yellow, "3x" stops at the x and fails, and
    // "7" parses but then matches no member in FromValue.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return FromValue(value);
}

}  // namespace Vexmor::GameCore
