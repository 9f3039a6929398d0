/*
 * Declares the xorshift step, which updates the state passed by reference.
 */
#pragma once
#include <cstdint>
namespace tw {
uint64_t xorshift_next(uint64_t& state);
}
