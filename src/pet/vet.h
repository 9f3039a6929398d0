#pragma once
// The vet visit under way.

#include <cstdint>

#include "pet/pet.h"

namespace tw {

// Runs one tick of the vet visit: `kind` and `prognosis` are the away
// state's kind and level bytes, `time_left` the time left after this tick.
// Stores the away state back itself and brings the pet home at the end.
void advance_vet_visit(Pet& pet, uint8_t kind, uint8_t prognosis, double time_left, uint8_t step,
                       uint16_t year, uint16_t month, uint16_t day, Lines& lines);

}  // namespace tw
