#pragma once
// Random events: the things a pet gets up to by itself (a dog barking at the
// mailman, stealing a sock, begging at dinner), and the player's two answers
// to a dog's mischief. The cat events live with the other cat behaviours.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "pet/pet.h"

namespace tw {

// Whether the toy at position `a` of the lent toys list is liked better than
// the one at `b`. A stable sort with it keeps equally liked toys in list
// order.
bool compare_toy_preference(const Pet& pet, size_t a, size_t b);

// Position of the pet's favourite toy among the toys meant for its species;
// none when it has no such toy.
std::optional<size_t> favourite_toy(const Pet& pet);

// Starts an event on the pet and adds its narration. A cat event is handed
// to `run_cat_event`; a kind outside 0..31 starts nothing.
void run_dog_event(Pet& pet, EventKind kind, uint64_t arg, Lines& lines);

// Shoe, trash can, sock, digging and begging wait for the player's answer.
bool event_waits_for_answer(EventKind kind);

// The labels of the two answers, as the "Things to do" list shows them.
struct EventAnswers {
    std::string first;
    std::string second;
};
EventAnswers event_responses(const Pet& pet, EventKind kind);

// "At the top of the Things to do list: ..., or ...."
std::string event_prompt(const Pet& pet, EventKind kind);

// Carries out the first (0) or the second (any other value) answer to the
// mischief under way; one line.
Lines respond_to_event(Pet& pet, uint8_t choice);

}  // namespace tw
