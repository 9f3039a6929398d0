#pragma once
// Things only cats do: their random events, going out through the pet door,
// hiding, getting stuck up high and the belly trap.

#include <optional>
#include <string>

#include "pet/pet.h"

namespace tw {

// Starts a cat event on the pet and adds its narration. A dog event is
// handed to `run_dog_event`; a kind outside 0..31 starts nothing.
void run_cat_event(Pet& pet, EventKind kind, uint64_t arg, Lines& lines);

// Makes a cat an in-and-out cat or an indoor cat again; a dog is told where
// it goes out instead. One line.
Lines toggle_outdoor(Pet& pet);

// A cat at the back door after its time in the yard: an in-and-out cat may
// slip off to explore, otherwise it comes back in.
void cat_uses_pet_door(Pet& pet, Lines& lines);

// The answer to "Where" while the cat is hiding, and the cat is found; none
// when it isn't hiding.
std::optional<std::string> find_hiding_cat(Pet& pet);

// Lifts a stuck cat down. One line.
Lines help_cat_down(Pet& pet);

// The belly rub of a cat showing its belly springs the trap: the event ends
// and the trap's line comes back. Any other time: nothing.
std::optional<NarrationLine> belly_rub_trap(Pet& pet);

}  // namespace tw
