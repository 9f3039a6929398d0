#pragma once
// The player's everyday care of one pet: play, the four kinds of comfort,
// grooming, bedtime, cleaning up an accident and a trick on command. Also
// the toy lists the play choosers show.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pet/pet.h"

namespace tw {

// Positions in the lent toys list of the toys meant for the pet's species,
// best liked first; toys liked equally keep their list order.
std::vector<size_t> toy_list(const Pet& pet);

// One row of the cat-fun chooser: a toy and its condition, or the free
// cardboard box (no toy).
struct ToyChoice {
    std::optional<size_t> toy;
    std::string text;
};

// A row per toy of `toy_list`, then "An empty cardboard box (free)".
std::vector<ToyChoice> toy_choices(const Pet& pet);

// Play with the toy at that position (none, or a position past the end of
// the toys list: a game without a toy).
Lines play_with_pet(Pet& pet, std::optional<size_t> toy);

// Pet, belly rub, scratch behind the ears or cuddle (kinds above 3 cuddle).
Lines comfort_pet(Pet& pet, ComfortKind kind);

// Brush, trim the nails or give a bath (kinds above 2 bathe).
Lines groom(Pet& pet, GroomKind kind);

// Bedtime: a sleepy pet goes off to bed.
Lines go_to_sleep(Pet& pet);

// Cleans up the pet's accident, if there is one (one line).
Lines clean_up_mess(Pet& pet);

// Asks for a known trick; a trick number above 8 counts as 8.
Lines do_trick(Pet& pet, Trick trick);

}  // namespace tw
