#pragma once
// Putting a pet somewhere: into its crate (a dog) or carrier (a cat) and out
// again, with the crate door open or shut; to another room; to the player
// by calling it; in from the back yard or out into it; and the cardboard box
// of the cat-fun chooser.

#include <cstddef>
#include <optional>

#include "pet/pet.h"

namespace tw {

// Puts the pet into its crate or carrier, or lets it out when it is in.
Lines crate_command(Pet& pet);

// Leaves a dog's crate door open or shuts it; a cat's carrier has no door to
// leave open, which the answer explains.
Lines set_crate_door(Pet& pet, bool open);

// Whether a dog walks into its open crate on its own now; `extra` adds to
// the chance.
bool wants_crate_by_itself(Pet& pet, double extra);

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
