/*
 * Draws many random numbers to check the bounds of both kinds of range, then reseeds to check that
 * a seed repeats its result.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "support/EngineFixture.h"

using engine::Random;

class RandomTest : public testsupport::EngineTest {};

TEST_F(RandomTest, RangesAndSeeding) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4) << "the top is excluded";
        seen.insert(v);
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(seen.size(), 4u);
    // Equal bounds give that bound back. From -3 to -2 only -3 is possible.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(-3, -2), -3);

    Random::Seed(99);
    int a = Random::Range(0, 1000000);
    Random::Seed(99);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}
