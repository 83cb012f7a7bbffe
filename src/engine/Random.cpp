/*
 * Draws from the random generator of the current engine, so a seed fixes the sequence of results
 * for that engine.
 */
#include "engine/Random.h"

#include "engine/Engine.h"

namespace engine {

void Random::Seed(uint32_t seed) { Engine::Current().Rng().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits, since the span of two ints can overflow int. For [3, 7) the span is 4,
    // and a draw of 2^31 gives 2^33 >> 32 = 2, so 5.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    uint64_t r = Engine::Current().Rng()();
    return static_cast<int>(minInclusive + static_cast<int64_t>((r * span) >> 32));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 reaches both ends.
    uint32_t r = Engine::Current().Rng()() >> 8;
    return static_cast<float>(r) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace engine
