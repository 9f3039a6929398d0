#pragma once
// The per-pet reports, run through `with_pet` so that the food check sees
// the household's bags. An index past the last pet acts on the last pet.

#include <cstddef>
#include <cstdint>
#include <string>

#include "pet/home/household.h"

namespace tw {

// The three reports on one pet.
enum class PetReport : uint8_t {
    where,   // key L
    status,  // key S: what it needs
    health,  // key H
};

std::string with_pet_report(Household& household, size_t index, PetReport report);

}  // namespace tw
