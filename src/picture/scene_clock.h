#pragma once
// The picture's clocks (animation seconds, street scroll) are doubles that
// grow for as long as the game runs. Whatever repeats over them is counted
// on 64-bit whole numbers taken with saturation, so a game left running for
// weeks draws the same as one just started and nothing can overflow.
#include <cmath>
#include <cstdint>

namespace tw {

// The clock's whole part, rounded towards zero; beyond the 64-bit range the
// nearest end, NaN 0.
inline int64_t clock_whole(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 9223372036854775808.0) return INT64_MAX;
    if (value <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(value);
}

// a mod n in 0..n-1, also for a negative a (n > 0).
inline int64_t wrap(int64_t a, int64_t n) {
    const int64_t r = a % n;
    return r < 0 ? r + n : r;
}

// sin(rate x t) for the swings, wags and bobs: worked out in double, so the
// motion stays smooth however long the clock has run.
inline float wave(double rate, double t) {
    return static_cast<float>(std::sin(rate * t));
}

}  // namespace tw
