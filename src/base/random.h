#pragma once
// The game's random numbers: a 64-bit xorshift state kept per pet and per
// household. Every draw is one step, taken exactly where the rules say, so a
// game replays the same from the same states.

#include <cstdint>
#include <optional>
#include <vector>

namespace tw {

// One xorshift step (shifts 13, 7, 17); returns the new state. A non-zero
// state never becomes 0.
uint64_t xorshift_step(uint64_t& state);

// The fraction U in [0, 1) of a state: its top 24 bits divided by 2^24.
float random_fraction_of(uint64_t state);

// Steps the state once and returns the new state's fraction.
float random_fraction(uint64_t& state);

// Steps the state once and returns the new state modulo n (n > 0).
uint64_t random_below(uint64_t& state, uint64_t n);

// Steps the state once and returns the element at (new state) modulo the
// list's length; an empty list gives nothing and takes no step.
template <typename T>
std::optional<T> pick_random(uint64_t& state, const std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    return list[random_below(state, list.size())];
}

// Index of a weighted choice: one fraction U of the state, then the first
// entry whose running sum of weights exceeds U times the total. A draw that
// rounding carries past the sum takes the last entry with a positive weight.
// Empty or all-zero weights give nothing and take no step.
std::optional<size_t> pick_weighted(uint64_t& state, const std::vector<double>& weights);

}  // namespace tw
