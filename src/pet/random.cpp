/*
 * Advances the caller's xorshift state in place and returns the new value.
 */
#include "pet/random.h"
namespace tw {
uint64_t xorshift_next(uint64_t& state) {
    uint64_t x = state;
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    state = x;
    return x;
}
}  // namespace tw
