#pragma once
// The belly trap: a cat that lets itself be rubbed only so long.

#include <optional>
#include <string>

#include "pet/pet.h"

namespace tw {

// The belly rub of a cat showing its belly springs the trap: the event ends
// and the trap's line comes back. Any other time: nothing.
std::optional<NarrationLine> belly_rub_trap(Pet& pet);

}  // namespace tw
