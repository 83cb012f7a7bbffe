#pragma once

#include <cstdint>

namespace engine {

// The engine's seedable random source; every random choice of the game goes through it.
class Random final {
public:
    static void Seed(uint32_t seed);
    // Uniform in [minInclusive, maxExclusive); min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    static float Value();
};

}  // namespace engine
