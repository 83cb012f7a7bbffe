#pragma once

#include <cstdint>
#include <span>

// The element ids a level file may name: one for each row of the match-element table. Level data
// names elements only by these ids, never by a program class.
class ElementKinds final {
public:
    static bool IsKnown(std::int32_t elementId);
    // Ascending.
    static std::span<const std::int32_t> Ids();
};
