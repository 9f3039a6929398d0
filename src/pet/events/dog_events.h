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
std::optional<double> start_mailman(Pet& pet, Lines& lines);
std::optional<double> start_dog_brings_toy(Pet& pet, Lines& lines);
std::optional<double> start_loose_change(Pet& pet, Lines& lines);
std::optional<double> start_leans_and_sighs(Pet& pet, Lines& lines);
std::optional<double> start_belly_rub(Pet& pet, Lines& lines);
std::optional<double> start_snoring(Pet& pet, Lines& lines);
std::optional<double> start_dreaming(Pet& pet, Lines& lines);
std::optional<double> start_tail_chase(Pet& pet, Lines& lines);
std::optional<double> start_shoe(Pet& pet, Lines& lines);
std::optional<double> start_trash_can(Pet& pet, Lines& lines);
std::optional<double> start_sock(Pet& pet, Lines& lines);
std::optional<double> start_digging(Pet& pet, Lines& lines);
std::optional<double> start_begging(Pet& pet, Lines& lines);
std::optional<double> start_squirrel(Pet& pet, Lines& lines);
std::optional<double> start_cat_outside(Pet& pet, Lines& lines);
std::optional<double> start_neighbor_dog(Pet& pet, Lines& lines);
std::optional<double> start_thunderstorm(Pet& pet, Lines& lines);
std::optional<double> start_smelly_roll(Pet& pet, Lines& lines);

}  // namespace tw
