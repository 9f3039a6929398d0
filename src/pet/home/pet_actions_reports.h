#pragma once
// The per-pet reports, run through `with_pet` so that the food check sees
// the household's bags. An index past the last pet acts on the last pet.

#include <cstddef>
#include <cstdint>
#include <string>

#include "pet/home/household.h"

namespace tw {

// Command codes of the three reports.
inline constexpr uint8_t where_command = 37;   // key L
inline constexpr uint8_t status_command = 38;  // key S
inline constexpr uint8_t health_command = 39;  // key H

// Where the pet is (37), its status summary (38), or for any other code its
// health report (39).
std::string with_pet_report(Household& household, size_t index, uint8_t command);

}  // namespace tw
