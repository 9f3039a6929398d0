#pragma once
// Each activity of a pet running its course.

#include <cstdint>
#include <span>
#include <vector>

#include "pet/pet.h"
#include "pet/rooms.h"

namespace tw {

// Moves the pet's activity on by `dt` seconds of the pet's time at the pet's
// `hour`; the date goes to a show or vet visit under way.
void advance_activity(Pet& pet, double dt, uint32_t hour, uint16_t year, uint16_t month,
                      uint16_t day, Lines& lines);

// A treat given while a practice waits for it after a try: the practice
// waits no longer than its usual pause before the next try or the end.
void treat_taken_in_practice(Practicing& practice);

// The rows of the room spot table that lie in `room`, in table order.
std::vector<const RoomSpot*> items_of_kind(std::span<const RoomSpot> spots, Room room);

}  // namespace tw
