#pragma once
// Treats and cans of wet food: giving one, the treat command and the treat
// chooser's rows. What is used up comes out of the supplies lent to the pet.

#include <optional>
#include <string>

#include "pet/pet.h"

namespace tw {

// Gives one treat, or opens one can of wet food, of that store item and
// appends what happens. Answers whether the pet ate it. The caller makes
// sure such a treat is there.
bool give_treat(Pet& pet, ItemKind item, Lines& lines);

// The treat command (G, or a treat picked in the treat chooser): the chosen
// treat when the household has it, else the pet's favourite. Right after a
// good attempt in training the treat also helps the trick stick.
Lines treat_command(Pet& pet, std::optional<ItemKind> chosen);

// The treat chooser's row for a treat or a can: "Bacon strips (12 left)".
std::string wet_food_line(const Pet& pet, ItemKind item);

}  // namespace tw
