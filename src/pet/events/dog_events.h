#pragma once
// A dog's random events: the things it gets up to by itself (barking at the
// mailman, stealing a sock, begging at dinner), and its toy preferences.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "pet/events/event_table.h"
#include "pet/pet.h"

namespace tw {

// Whether the toy at position `a` of the lent toys list is liked better than
// the one at `b`. A stable sort with it keeps equally liked toys in list
// order.
bool compare_toy_preference(const Pet& pet, size_t a, size_t b);

// Position of the pet's favourite toy among the toys meant for its species;
// none when it has no such toy.
std::optional<size_t> favourite_toy(const Pet& pet);

// Starts an event on the pet as a dog does it and adds its narration. A kind
// only cats have runs as the cat's; none starts nothing.
void run_dog_event(Pet& pet, EventKind kind, uint64_t arg, Lines& lines);

// The dog's events, each as the events' table runs it (EventStarter).
bool start_mailman(Pet& pet, PetEvent& event, Lines& lines);
bool start_dog_brings_toy(Pet& pet, PetEvent& event, Lines& lines);
bool start_loose_change(Pet& pet, PetEvent& event, Lines& lines);
bool start_leans_and_sighs(Pet& pet, PetEvent& event, Lines& lines);
bool start_belly_rub(Pet& pet, PetEvent& event, Lines& lines);
bool start_snoring(Pet& pet, PetEvent& event, Lines& lines);
bool start_dreaming(Pet& pet, PetEvent& event, Lines& lines);
bool start_tail_chase(Pet& pet, PetEvent& event, Lines& lines);
bool start_shoe(Pet& pet, PetEvent& event, Lines& lines);
bool start_trash_can(Pet& pet, PetEvent& event, Lines& lines);
bool start_sock(Pet& pet, PetEvent& event, Lines& lines);
bool start_digging(Pet& pet, PetEvent& event, Lines& lines);
bool start_begging(Pet& pet, PetEvent& event, Lines& lines);
bool start_squirrel(Pet& pet, PetEvent& event, Lines& lines);
bool start_cat_outside(Pet& pet, PetEvent& event, Lines& lines);
bool start_neighbor_dog(Pet& pet, PetEvent& event, Lines& lines);
bool start_thunderstorm(Pet& pet, PetEvent& event, Lines& lines);
bool start_smelly_roll(Pet& pet, PetEvent& event, Lines& lines);
bool start_zoomies(Pet& pet, PetEvent& event, Lines& lines);

// Two laps of the house, starting toward the kitchen (the bedroom when
// already there): the zoomies, a dog's by day or a cat's at night.
void zoomies_laps(Pet& pet, Lines& lines);

}  // namespace tw
