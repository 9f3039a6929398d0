#include "base/money.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw {

namespace {
constexpr int64_t most = std::numeric_limits<int64_t>::max();
constexpr int64_t least = std::numeric_limits<int64_t>::min();
}  // namespace

int64_t saturating_add(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? most : least;
    return sum;
}

int64_t saturating_sub(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? most : least;
    return difference;
}

int64_t round_dollars(double amount) {
    if (std::isnan(amount)) return 0;
    const double rounded = std::round(amount);  // halves away from zero
    // 2^63 is exactly representable; anything at or past it does not fit.
    if (rounded >= 9223372036854775808.0) return most;
    if (rounded < -9223372036854775808.0) return least;
    return static_cast<int64_t>(rounded);
}

}  // namespace tw
