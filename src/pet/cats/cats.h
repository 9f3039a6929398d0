#pragma once
// Things only cats do.

#include <optional>

#include "pet/pet.h"

namespace tw {

// A cat at the back door after its time in the yard: an in-and-out cat may
// slip off to explore, otherwise it comes back in.
void cat_uses_pet_door(Pet& pet, Lines& lines);

// The belly rub of a cat showing its belly springs the trap: the event ends
// and the trap's line comes back. Any other time: nothing.
std::optional<NarrationLine> belly_rub_trap(Pet& pet);

}  // namespace tw
