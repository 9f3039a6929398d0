#pragma once
// Where a pet is and what the household has for it, in words: the answer to
// Where (L), the greeting when the player comes back, the food sentence of
// the money and supplies report and the pet store's shelf rows. They only
// read the pet and the supplies lent to it.

#include <string>

#include "pet/pet.h"

namespace tw {

// "Rex is sitting by the couch in the living room."
std::string where_is_pet(const Pet& pet);

// How the pet greets the player coming back: "Rex wags his tail. He's
// happy to see you."
std::string whereabouts(const Pet& pet);

// " Dog food: about 13 meals left for Rex. The open bag is ...", beginning
// with a blank.
std::string food_status_line(const Pet& pet);

// The shelf row of a store item for the pet on the trip; an item past the
// catalogue counts as its last row.
std::string food_bag_line(const Pet& pet, ItemKind item);

}  // namespace tw
