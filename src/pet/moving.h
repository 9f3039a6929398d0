#pragma once
// Moving a pet: to another room, to the player by calling it, in from the back
// yard or out into it, and into the cardboard box of the cat-fun chooser.

#include <cstddef>
#include <optional>

#include "pet/pet.h"

namespace tw {

// The pet stays a while in the room it was moved to.
void start_stay_timer(Pet& pet, Room room);

// Carries a cat, or has a dog follow the player, to the room.
Lines move_to_room(Pet& pet, Room room);

// Calls the pet over to the player.
Lines call_pet(Pet& pet);

// Lets a pet in from the back yard, or out into it.
Lines let_in(Pet& pet);

// The cat-fun chooser's answer: a toy position plays with that toy; none is
// the empty cardboard box.
Lines play_with_box(Pet& pet, std::optional<size_t> toy);

}  // namespace tw
