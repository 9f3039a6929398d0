/*
 * Helpers over a caller-held xorshift state: each one steps the state through xorshift_step at
 * most once and takes its result from the new state, so the same starting state gives the same
 * draws.
 */
#include "base/random.h"

namespace tw {

uint64_t xorshift_step(uint64_t& state) {
    uint64_t x = state;
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    state = x;
    return x;
}

float random_fraction_of(uint64_t state) {
    // Twenty-four bits fit a float exactly, so the result is a multiple of 2^-24 and never reaches
    // 1.
    return static_cast<float>(state >> 40) * (1.0f / 16777216.0f);
}

float random_fraction(uint64_t& state) { return random_fraction_of(xorshift_step(state)); }

uint64_t random_below(uint64_t& state, uint64_t n) { return xorshift_step(state) % n; }

std::optional<size_t> pick_weighted(uint64_t& state, const std::vector<double>& weights) {
    double total = 0;
    std::optional<size_t> last_positive;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0) {
            total += weights[i];
            last_positive = i;
        }
    }
    if (!last_positive) return std::nullopt;
    // Non-positive weights add nothing to the total and are skipped below, so they are never
    // picked; weights {1, 0, 3} with U = 0.5 draw 2.0 and pick index 2.
    const double draw = static_cast<double>(random_fraction(state)) * total;
    double sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        sum += weights[i];
        if (draw < sum) return i;
    }
    return last_positive;
}

}  // namespace tw
