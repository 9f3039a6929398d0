#pragma once
// The player's two answers to a dog's mischief, and how the event asks for
// them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "pet/events/event_table.h"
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

// "At the top of the Things to do list: ..., or ....", from the row's
// answers, or where they stand when something heads the list above them;
// empty for an event that doesn't wait for them.
std::string event_prompt(const Pet& pet, EventKind kind, AnswerRows rows);

// Carries out the first (0) or the second (any other value) answer to the
// mischief under way; one line.
Lines respond_to_event(Pet& pet, uint8_t choice);

// Where an event's start has left the pet: what holds it at the event.
EventHold event_hold(const Pet& pet);

// Whether the pet is where its event holds it: at it, or on its way there.
bool at_event(const Pet& pet);

// The answers are only ever for a dog still at its mischief: one that has
// left it, for a need, a scuffle, a command or anything else, leaves them
// behind, and the event is over. Nothing is said: whatever took the dog away
// has told where it went. The household calls this as every action on a pet
// ends, the player's and the tick's alike (its `Lending`), so no action need
// think of it. Nor is a dog whose answers wait told away while it stays: no
// cat pounces on it and no pet has a friendly moment with it.
void end_mischief_left(Pet& pet);

// The answers of the events' rows (EventAnswer), each filling its row's lines:
// the sock's (the first with the name, the second with the name and She/He),
// begging's (both with the name and She/He), and a toy instead or a scolding
// for mischief (the scolding with the name and her/his, the trade with
// her/his, the toy, the name and her/him).
Lines sock_answer(Pet& pet, const EventWaits& waits, bool second);
Lines begging_answer(Pet& pet, const EventWaits& waits, bool second);
Lines mischief_answer(Pet& pet, const EventWaits& waits, bool second);

}  // namespace tw
