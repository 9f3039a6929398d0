/*
 * Checks the saturating int64 sums and the rounding of doubles to whole dollars at the limits.
 */
#include "base/money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tw {
namespace {

constexpr int64_t most = std::numeric_limits<int64_t>::max();
constexpr int64_t least = std::numeric_limits<int64_t>::min();

TEST(Money, SumsSaturate) {
    EXPECT_EQ(saturating_add(most, 1), most);
    EXPECT_EQ(saturating_add(least, -1), least);
    EXPECT_EQ(saturating_add(40, -50), -10);
    EXPECT_EQ(saturating_sub(least, 1), least);
    EXPECT_EQ(saturating_sub(most, -1), most);
    EXPECT_EQ(saturating_sub(10, 4), 6);
}

TEST(Money, RoundsHalvesAwayFromZeroAndSaturates) {
    EXPECT_EQ(round_dollars(2.5), 3);
    EXPECT_EQ(round_dollars(-2.5), -3);
    EXPECT_EQ(round_dollars(2.4999), 2);
    EXPECT_EQ(round_dollars(1e300), most);
    EXPECT_EQ(round_dollars(-1e300), least);
    // 2^63 is one past the largest int64, so it clamps to most instead of overflowing. NaN gives
    // 0, and infinity clamps like any huge value.
    EXPECT_EQ(round_dollars(9223372036854775808.0), most);
    EXPECT_EQ(round_dollars(std::nan("")), 0);
    EXPECT_EQ(round_dollars(INFINITY), most);
}

}  // namespace
}  // namespace tw
