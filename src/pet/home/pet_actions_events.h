#pragma once
// The per-pet commands of random events and cat behaviours, each run through
// `with_pet`. An index past the last pet acts on the last pet.

#include <cstddef>
#include <cstdint>

#include "pet/home/household.h"
#include "pet/types.h"

namespace tw {

// The first (0, command 24) or second (1, command 25) answer to the pet's
// mischief.
Lines with_pet_event_response(Household& household, size_t index, uint8_t choice);

// Help a stuck cat down (command 33).
Lines with_pet_help_down(Household& household, size_t index);

// Indoor or in-and-out cat (command 31).
Lines with_pet_toggle_outdoor(Household& household, size_t index);

}  // namespace tw
