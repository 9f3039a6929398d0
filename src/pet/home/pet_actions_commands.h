#pragma once
// The chooser's "All of them" row runs one command on each pet that can take
// part, through `with_pet`, so every pet's action sees the household's
// supplies. An index past the last pet acts on the last pet.

#include <cstddef>
#include <cstdint>

#include "pet/home/household.h"
#include "pet/types.h"

namespace tw {

// Feed (0), water (1), let out or in (4), bedtime (5), the four kinds of
// petting (6 to 9), clean up (10) or call (36). Any other code runs no
// action and gives no lines; the supplies are lent and returned all the
// same.
Lines with_pet_command(Household& household, size_t index, uint8_t command);

}  // namespace tw
