#pragma once
// The per-pet commands of a trip to the pet store, each one pet action run
// through `with_pet` so that the pet sees the household's money. An index
// past the last pet acts on the last pet. Buying is `buy_store_item`.

#include <cstddef>
#include <string>
#include <vector>

#include "pet/home/household.h"
#include "pet/types.h"

namespace tw {

// Pet store (key U).
Lines with_pet_store_trip(Household& household, size_t index);
// The store chooser's rows: each item's shelf line for this pet, in the
// order given.
std::vector<std::string> with_pet_store_lines(Household& household, size_t index,
                                              const std::vector<ItemKind>& items);
// The store chooser is closed or left.
Lines with_pet_head_home(Household& household, size_t index);

}  // namespace tw
