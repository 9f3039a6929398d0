#pragma once
// The rows dog and cat events are found by: each event kind with the
// function that starts it. A dog and a cat each look in their own rows
// first and then in the other's, so a kind only one of them has still runs.

#include <cstdint>
#include <optional>
#include <span>

#include "pet/pet.h"

namespace tw {

// Starts one event on the pet and adds its narration. Gives how long the
// event lasts, or none when it recorded the event itself or started nothing.
using EventStarter = std::optional<double> (*)(Pet& pet, Lines& lines);

struct EventRow {
    EventKind kind;
    EventStarter start;
};

// Says the line and keeps the pet busy in a pose for a while: the shape of
// most events that happen where the pet is.
void tell_and_stay(Pet& pet, NarrationLine line, double seconds, PetPose pose, Lines& lines);

// The starter of `kind` among `rows`; null when none has it.
EventStarter find_event_starter(std::span<const EventRow> rows, EventKind kind);

// Runs the starter of `kind` from `own` rows, else from `other` rows, and
// records the event with `arg`; a kind in neither starts nothing.
void start_event(Pet& pet, EventKind kind, uint64_t arg, std::span<const EventRow> own,
                 std::span<const EventRow> other, Lines& lines);

}  // namespace tw
