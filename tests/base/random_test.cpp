/*
 * Pins the xorshift step, the float fraction taken from a state, the pickers' handling of empty
 * and zero-weight input, and known fnv1a64 values.
 */
#include "base/hash.h"
#include "base/random.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(Xorshift, StepMatchesTheShifts) {
    uint64_t state = 1;
    // 1 ^ 1<<13 = 0x2001; ^ >>7 = 0x2001 ^ 0x40 = 0x2041; ^ <<17.
    const uint64_t expected = 0x2041ULL ^ (0x2041ULL << 17);
    EXPECT_EQ(xorshift_step(state), expected);
    EXPECT_EQ(state, expected);
}

TEST(Xorshift, FractionIsTopTwentyFourBits) {
    EXPECT_EQ(random_fraction_of(0), 0.0f);
    // All 24 top bits set give the largest fraction below 1, 2^24 − 1 over 2^24. The low 40 bits
    // never count, so the last case gives 0.
    EXPECT_EQ(random_fraction_of(0xFFFFFF0000000000ULL), 16777215.0f / 16777216.0f);
    EXPECT_EQ(random_fraction_of(0x8000000000000000ULL), 0.5f);
    EXPECT_EQ(random_fraction_of(0x000000FFFFFFFFFFULL), 0.0f);
}

TEST(PickRandom, EmptyListGivesNothingAndTakesNoStep) {
    uint64_t state = 42;
    // An empty list yields nothing and leaves the state untouched.
    EXPECT_FALSE(pick_random(state, std::vector<int>{}).has_value());
    EXPECT_EQ(state, 42u);
    uint64_t copy = 42;
    const auto picked = pick_random(state, std::vector<int>{10, 20, 30});
    // The pick is one xorshift step taken modulo the list size, as the copy of the state shows.
    EXPECT_EQ(*picked, std::vector<int>({10, 20, 30})[xorshift_step(copy) % 3]);
}

TEST(PickWeighted, SkipsZeroWeightsAndFallsBackToTheLastPositive) {
    uint64_t state = 7;
    EXPECT_FALSE(pick_weighted(state, {}).has_value());
    EXPECT_FALSE(pick_weighted(state, {0, 0}).has_value());
    EXPECT_EQ(state, 7u);
    // Over 200 draws with the state carried on, only indices with a positive weight (1 and 3) ever
    // come out.
    for (int i = 0; i < 200; ++i) {
        const auto pick = pick_weighted(state, {0, 1, 0, 2, 0});
        ASSERT_TRUE(pick.has_value());
        EXPECT_TRUE(*pick == 1 || *pick == 3);
    }
}

TEST(Fnv1a64, KnownValues) {
    EXPECT_EQ(fnv1a64(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(fnv1a64("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(fnv1a64("foobar"), 0x85944171f73967e8ULL);
}

}  // namespace
}  // namespace tw
