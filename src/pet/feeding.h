#pragma once
// The feed command. The food used up comes out of the household's supplies
// lent to the pet.

#include <optional>
#include <string>

#include "pet/pet.h"

namespace tw {

// The feed command (F): fills the bowl and sends the pet to eat. No food
// leaves the bag until the pet starts eating.
Lines feed_pet(Pet& pet);

}  // namespace tw
