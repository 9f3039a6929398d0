#pragma once
// Short texts about what the household has for a pet.

#include <cstddef>
#include <string>

#include "pet/pet.h"

namespace tw {

// The row of the toy at `position` in the lent toys list, for the play
// chooser and the supplies report: "Squeaky toy (like new)", "Catnip (3
// sprinkles left)". A position past the end of the list gives the empty text.
std::string item_condition(const Pet& pet, size_t position);

}  // namespace tw
