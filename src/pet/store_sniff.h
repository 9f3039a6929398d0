#pragma once
// How a pet reacts to an item it sniffs at in the pet store.

#include <optional>
#include <string>

#include "pet/pet.h"

namespace tw {

// The pet sniffs an item the player looks at in the pet store; none for an
// item number past the catalogue. Changes nothing.
std::optional<NarrationLine> react_to_new_item(const Pet& pet, ItemKind item);

}  // namespace tw
