#pragma once
// A cat's random events.

#include <optional>
#include <span>
#include <string>

#include "pet/events/event_table.h"
#include "pet/pet.h"

namespace tw {

// The cat's events, each with the function that starts it.
std::span<const EventRow> cat_event_rows();

// Starts a cat event on the pet and adds its narration. A kind only dogs
// have runs as the dog's; a kind neither has starts nothing.
void run_cat_event(Pet& pet, EventKind kind, uint64_t arg, Lines& lines);

}  // namespace tw
