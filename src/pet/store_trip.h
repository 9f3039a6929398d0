#pragma once
// The trip to the pet store (U): going with the pet, the pet begging for a
// toy it wants, buying through the pet, and heading back home.

#include "pet/pet.h"

namespace tw {

// Takes the pet along to the pet store, or gives the refusal.
Lines store_trip(Pet& pet);

// Brings the pet home from the store; no lines and no change unless it is
// there.
Lines head_home(Pet& pet);

// Buys one of the catalogue item into the lent supplies. Only while the pet
// is at the store: otherwise, and for a number past the catalogue, nothing
// changes and there is no line.
Lines buy_item(Pet& pet, ItemKind item);

// Whether the pet is at the pet store now.
bool at_pet_store(const Pet& pet);

}  // namespace tw
