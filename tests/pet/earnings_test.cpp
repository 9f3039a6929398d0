#include "pet/earnings.h"

#include <gtest/gtest.h>

#include <limits>

namespace tw {
namespace {

constexpr int64_t most = std::numeric_limits<int64_t>::max();

TEST(Earnings, PayTheVetDebtFirst) {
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
