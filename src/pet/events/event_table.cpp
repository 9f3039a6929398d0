#include "pet/events/event_table.h"

#include <utility>

#include <algorithm>

namespace tw {

void tell_and_stay(Pet& pet, NarrationLine line, double seconds, PetPose pose, Lines& lines) {
    lines.push_back(std::move(line));
    pet.activity = Busy{seconds, pose};
}

EventStarter find_event_starter(std::span<const EventRow> rows, EventKind kind) {
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const EventRow& r) { return r.kind == kind; });
    return row == rows.end() ? nullptr : row->start;
}

void start_event(Pet& pet, EventKind kind, uint64_t arg, std::span<const EventRow> own,
                 std::span<const EventRow> other, Lines& lines) {
    EventStarter start = find_event_starter(own, kind);
    if (!start) start = find_event_starter(other, kind);
    if (!start) return;
    if (const std::optional<double> time = start(pet, lines))
        pet.event = PetEvent{kind, arg, *time};
}

}  // namespace tw
