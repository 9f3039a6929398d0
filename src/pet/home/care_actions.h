#pragma once
// The per-pet commands and chooser lists for play, comfort, grooming,
// bedtime, clean-up, tricks on command, the crate, moving, calling and the
// back door, each one pet action run through `with_pet` so that it works
// with the household's supplies and house facts. An index past the last pet
// acts on the last pet.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pet/care_play.h"
#include "pet/home/household.h"
#include "pet/types.h"

namespace tw {

// Before play (key P): the pet's toys, best liked first, with a chooser row
// each, and whether play should start at once instead (the pet is busy or
// dying, so its answer is heard).
struct PlayMenu {
    std::vector<size_t> toys;
    std::vector<std::string> rows;
    bool blocked = false;
};
PlayMenu with_pet_play_menu(Household& household, size_t index);
// Play with the favourite toy (none when there is no toy).
Lines with_pet_play(Household& household, size_t index);
// Play with the toy picked in the chooser; none when the row was past the
// list.
Lines with_pet_play_choice(Household& household, size_t index, std::optional<size_t> toy);

// Let out or in (key O).
Lines with_pet_let_in(Household& household, size_t index);
// Bedtime (key B).
Lines with_pet_nap(Household& household, size_t index);

// Pet (the space bar), belly rub, scratch behind the ears, cuddle.
Lines with_pet_pet(Household& household, size_t index);
Lines with_pet_belly_rub(Household& household, size_t index);
Lines with_pet_scratch_ears(Household& household, size_t index);
Lines with_pet_cuddle(Household& household, size_t index);

// Clean up the accident.
Lines with_pet_clean_up(Household& household, size_t index);

// A trick on command (key K) without choosing: the first trick the pet
// knows, or sit when it knows none (its answer says so).
Lines with_pet_do_trick(Household& household, size_t index);
// The trick picked in the chooser.
Lines with_pet_do_trick_choice(Household& household, size_t index, Trick trick);

// Brush the coat, trim the nails, give a bath.
Lines with_pet_brush(Household& household, size_t index);
Lines with_pet_trim_nails(Household& household, size_t index);
Lines with_pet_bath(Household& household, size_t index);

// Move (key A) while the pet can't be moved now, so that its answer is
// heard; and the room picked in the room chooser.
Lines with_pet_move_to_living_room(Household& household, size_t index);
Lines with_pet_move_choice(Household& household, size_t index, Room room);

// The crate chooser: put in or let out, and the door row (it turns the door
// the other way).
Lines with_pet_crate(Household& household, size_t index);
Lines with_pet_crate_door(Household& household, size_t index);

// The cat-fun chooser's rows, and the row picked: a toy, or none for the
// empty box.
std::vector<ToyChoice> with_pet_toy_choices(Household& household, size_t index);
Lines with_pet_box_choice(Household& household, size_t index, std::optional<size_t> toy);

// Call (key C).
Lines with_pet_call(Household& household, size_t index);

// The "All of them" row of a command's chooser, for one pet: feed (0),
// water (1), let out or in (4), bedtime (5), pet, belly rub, scratch behind
// the ears or cuddle (6 to 9), clean up (10) and call (36). Any other code
// runs nothing and gives no lines.
Lines with_pet_command(Household& household, size_t index, uint8_t command);

}  // namespace tw
