#pragma once
// A pet's crate (a dog) or carrier (a cat): putting the pet in and out
// again, with the crate door open or shut.

#include <cstddef>
#include <optional>

#include "pet/pet.h"

namespace tw {

// Puts the pet into its crate or carrier, or lets it out when it is in.
Lines crate_command(Pet& pet);

// Leaves a dog's crate door open or shuts it; a cat's carrier has no door to
// leave open, which the answer explains.
Lines set_crate_door(Pet& pet, bool open);

// Whether a dog walks into its open crate on its own now; `extra` adds to
// the chance.
bool wants_crate_by_itself(Pet& pet, double extra);

}  // namespace tw
