#pragma once
// A dog's random events: the things it gets up to by itself (barking at the
// mailman, stealing a sock, begging at dinner), and its toy preferences.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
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

// The dog's events, each with the function that starts it.
std::span<const EventRow> dog_event_rows();

// Starts an event on the pet and adds its narration. A kind only cats have
// runs as the cat's; a kind neither has starts nothing.
void run_dog_event(Pet& pet, EventKind kind, uint64_t arg, Lines& lines);

}  // namespace tw
