/*
 * Tests the money helpers on their own: adding and subtracting int64 dollar amounts without
 * wrapping, rounding doubles to whole dollars with clamping at the int64 limits, and how
 * earn_money splits an amount between a Supplies debt and its money. Each case sets the fields
 * directly, so no other pet state takes part.
 */
#include "pet/money.h"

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
    // This double is exactly 2^63, one past the largest int64, so rounding it must clamp to most
    // rather than wrap to a negative value.
    EXPECT_EQ(round_dollars(9223372036854775808.0), most);
    EXPECT_EQ(round_dollars(std::nan("")), 0);
    EXPECT_EQ(round_dollars(INFINITY), most);
}

TEST(Money, EarningsPayTheVetDebtFirst) {
    struct Case {
        int64_t money, debt, earned, money_after, debt_after;
    };
    const Case cases[] = {
        {5, 12, 30, 23, 0},  // the debt is paid off and the rest kept
        {5, 40, 30, 5, 10},  // everything goes to the debt
        {5, 0, 30, 35, 0},   // no debt
        {5, 12, 0, 5, 12},   // nothing earned
        {5, 12, -9, 5, 12},  // a loss is not earnings
        {most - 1, 0, 10, most, 0},
    };
    for (const Case& c : cases) {
        Supplies s;
        s.money = c.money;
        s.debt = c.debt;
        earn_money(s, c.earned);
        EXPECT_EQ(s.money, c.money_after) << c.earned;
        EXPECT_EQ(s.debt, c.debt_after) << c.earned;
    }
}

}  // namespace
}  // namespace tw
