/*
 * Bit flags for the top bar items, with helpers that combine them into a mask and test it.
 */
#pragma once

// Top-bar items, as flags.
enum class TopBarType : int {
    None = 0,
    Coin = 1,
    Energy = 2,
    Bg = 4,
    Setting = 32,
    // 1 + 2 + 4 + 32.
    All = 39,
};

constexpr TopBarType operator|(TopBarType a, TopBarType b) {
    return static_cast<TopBarType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(TopBarType mask, TopBarType flag) {
    return (static_cast<int>(mask) & static_cast<int>(flag)) != 0;
}
