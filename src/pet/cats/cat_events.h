#pragma once
// A cat's random events.

#include <optional>
#include <string>

#include "pet/pet.h"

namespace tw {

// Starts a cat event on the pet and adds its narration. A dog event is
// handed to `run_dog_event`; a kind outside 0..31 starts nothing.
void run_cat_event(Pet& pet, EventKind kind, uint64_t arg, Lines& lines);

}  // namespace tw
