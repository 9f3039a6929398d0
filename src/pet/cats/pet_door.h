#pragma once
// A cat going out, and coming in, through the pet door.

#include <optional>
#include <string>

#include "pet/pet.h"

namespace tw {

// A cat at the back door after its time in the yard: an in-and-out cat may
// slip off to explore, otherwise it comes back in.
void cat_uses_pet_door(Pet& pet, Lines& lines);

}  // namespace tw
