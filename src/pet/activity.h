#pragma once
// What a pet is doing: starting activities, the refusals of a busy pet, the
// commands that start an activity, and each activity running its course.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "pet/pet.h"
#include "pet/rooms.h"

namespace tw {

// "Rex is sleeping": names the pet's current state.
std::string activity_phrase(const Pet& pet);

// Sends the pet toward a place to begin the goal there, or begins it at
// once (where it is, when the room can't be reached).
void set_activity_goal(Pet& pet, double target_x, Room target_room, const Goal& goal,
                       uint8_t running, Lines& lines);

// Begins the goal where the pet is now.
void begin_activity(Pet& pet, const Goal& goal, Lines& lines);

// The refusal a command asking this of the pet gets while the pet is busy;
// none when it isn't.
std::optional<NarrationLine> busy_reason(const Pet& pet, ActionWord action);

// The commands that start activities.
void wake_pet(Pet& pet, Lines& lines);

// Makes the pet idle in a pose, choosing its next idle behaviour after `timer` seconds.
inline void set_idle(Pet& pet, PetPose pose, double timer) {
    pet.activity = Idle{pose};
    pet.idle_timer = timer;
}
Lines walk_pet(Pet& pet, WalkKind walk);
Lines train_pet(Pet& pet, Trick trick);
Lines give_water(Pet& pet);

// The words with which a cat sometimes turns a game or a trick down; dogs
// never do (and draw nothing).
std::optional<std::string> cat_declines_play(Pet& pet);

// Moves the pet's activity on by `dt` seconds of the pet's time at the pet's
// `hour`; the date goes to a show or vet visit under way.
void advance_activity(Pet& pet, double dt, uint32_t hour, uint16_t year, uint16_t month,
                      uint16_t day, Lines& lines);

// The rows of the room spot table that lie in `room`, in table order.
std::vector<const RoomSpot*> items_of_kind(std::span<const RoomSpot> spots, Room room);

}  // namespace tw
