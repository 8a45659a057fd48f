/*
 * Draws many numbers from a fixed seed and checks both ends of the integer and float ranges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"

using engine::Random;

TEST(Random, IntegerRangeExcludesItsTopAndFloatsStayInTheirClosedRange) {
    Random::InitState(42);
    std::set<int> seen;
    float low = 1, high = 0;
    for (int i = 0; i < 20000; ++i) {
        seen.insert(Random::Range(1, 7));
        const float f = Random::Range(10.0f, 40.0f);
        ASSERT_GE(f, 10.0f);
        ASSERT_LE(f, 40.0f);
        const float v = Random::Value();
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 1.0f);
    // An even spread puts about 200 of the 20000 draws below 0.01 and as many above 0.99, so both
    // ends must be reached.
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
    EXPECT_EQ(Random::Range(3, 3), 3) << "an empty range gives its start";
}
