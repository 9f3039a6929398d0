#pragma once
// The player's two answers to a dog's mischief, and how the event asks for
// them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "pet/pet.h"

namespace tw {

// Whether the event waits for the player's answer: its row has answers.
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

// The answers of the events' rows (EventAnswer): the sock, begging, and the
// shoe, the trash can and digging.
Lines sock_answer(Pet& pet, EventKind kind, bool second);
Lines begging_answer(Pet& pet, EventKind kind, bool second);
Lines mischief_answer(Pet& pet, EventKind kind, bool second);

}  // namespace tw
