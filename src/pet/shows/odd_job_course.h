#pragma once
// An odd job under way, from the start to the pay.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pet/pet.h"

namespace tw {

// Runs one tick of the job under way: `time_left` is the time left after
// this tick, `step` the lines told so far. Stores the job back itself and
// pays and brings the pet home at the end.
void advance_odd_job(Pet& pet, OddJob job, double time_left, uint8_t step, Lines& lines);

}  // namespace tw
