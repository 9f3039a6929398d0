#pragma once
// The per-pet vet commands, each run through `with_pet` so that the bill is
// paid from (or owed by) the household. An index past the last pet acts on
// the last pet.

#include <cstddef>

#include "pet/home/household.h"
#include "pet/types.h"
#include "pet/vet.h"

namespace tw {

// Key V for a dying pet: the emergency.
Lines with_pet_vet_emergency(Household& household, size_t index);
// Key V while the pet can't go now, so that its refusal is heard.
Lines with_pet_vet_checkup(Household& household, size_t index);
// The visit picked in the vet chooser.
Lines with_pet_vet_choice(Household& household, size_t index, VetVisitKind kind);

}  // namespace tw
