#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "board/Side.h"

namespace Vexmor::GameCore {

// A text that holds no grid coordinate.
class FormatError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A grid cell: x is the column (grows to the right), y the row (grows upwards, 0 is the bottom).
// A plain value: operators make new coordinates and never change their operands, so the shared
// constants can't be spoilt by a holder. Where a coordinate may be absent, std::optional<int2>
// stands for the null one (two empty ones compare equal, an empty and a set one don't).
struct int2 {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr int2() = default;
    constexpr int2(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}

    static const int2 zero;
    static const int2 right;
    static const int2 up;
    static const int2 left;
    static const int2 down;
    static const int2 upRight;
    static const int2 upLeft;
    static const int2 downRight;
    static const int2 downLeft;
    static const int2 one;

    constexpr bool Equals(const int2& other) const { return x == other.x && y == other.y; }
    constexpr bool operator==(const int2& other) const = default;

    // Steps through straight neighbours.
    std::int32_t FourSideDistanceTo(const int2& d) const;
    // Steps through all eight neighbours.
    std::int32_t EightSideDistanceTo(const int2& d) const;

    // "(x, y)", the form level files store.
    std::string ToString() const;

    // The first "(x, y)" anywhere in raw: digits with an optional minus, white space allowed only
    // after the comma. Throws FormatError when there is none, std::out_of_range past 32 bits.
    static int2 Parse(std::string_view raw);
};

inline constexpr int2 int2::zero{0, 0};
inline constexpr int2 int2::right{1, 0};
inline constexpr int2 int2::up{0, 1};
inline constexpr int2 int2::left{-1, 0};
inline constexpr int2 int2::down{0, -1};
inline constexpr int2 int2::upRight{1, 1};
inline constexpr int2 int2::upLeft{-1, 1};
inline constexpr int2 int2::downRight{1, -1};
inline constexpr int2 int2::downLeft{-1, -1};
inline constexpr int2 int2::one{1, 1};

int2 operator+(const int2& a, const int2& b);
// One cell towards the side.
int2 operator+(const int2& a, Side side);
int2 operator*(const int2& a, std::int32_t n);
int2 operator*(std::int32_t n, const int2& a);

}  // namespace Vexmor::GameCore

template <>
struct std::hash<Vexmor::GameCore::int2> {
    std::size_t operator()(const Vexmor::GameCore::int2& p) const noexcept {
        auto packed = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.x)) << 32) |
                      static_cast<std::uint32_t>(p.y);
        return std::hash<std::uint64_t>{}(packed);
    }
};
