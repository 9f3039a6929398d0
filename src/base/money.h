#pragma once
// Whole-dollar arithmetic. Money and vet debt are int64_t and every sum
// saturates, so no amount, however it was reached, wraps round to a negative
// balance.

#include <cstdint>

namespace tw {

int64_t saturating_add(int64_t a, int64_t b);
int64_t saturating_sub(int64_t a, int64_t b);

// A double as whole dollars, rounding halves away from zero; values beyond
// the int64_t range saturate and NaN gives 0.
int64_t round_dollars(double amount);

}  // namespace tw
