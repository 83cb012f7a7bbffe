#pragma once

#include <array>

#include "board/ItemColor.h"

namespace Vexmor::GameCore {

// A display colour, channels in 0..1.
struct ColorRGBA {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const ColorRGBA&) const = default;
};

// Display colours of the physical chip colours.
class RealColors final {
public:
    // Not in value order.
    static constexpr std::array<ItemColor, 6> ColorEnums{ItemColor::Blue,   ItemColor::Red,    ItemColor::Yellow,
                                                         ItemColor::Purple, ItemColor::Orange, ItemColor::Green};

    // White for anything but a physical colour.
    static ColorRGBA Get(ItemColor c);
};

}  // namespace Vexmor::GameCore
