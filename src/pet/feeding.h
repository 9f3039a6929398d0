#pragma once
// What a pet eats: the feed command, treats and cans of wet food, the
// training-treat command, the treat chooser's rows, and how a pet reacts to
// an item it sniffs at the pet store. Everything used up comes out of the
// household's supplies lent to the pet.

#include <optional>
#include <string>

#include "pet/pet.h"

namespace tw {

// The feed command (F): fills the bowl and sends the pet to eat. No food
// leaves the bag until the pet starts eating.
Lines feed_pet(Pet& pet);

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

// The pet sniffs an item the player looks at in the pet store; none for an
// item number past the catalogue. Changes nothing.
std::optional<NarrationLine> react_to_new_item(const Pet& pet, ItemKind item);

}  // namespace tw
