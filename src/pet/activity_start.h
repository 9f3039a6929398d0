#pragma once
// Starting what a pet does: the goals that lead to an activity, the
// refusals of a busy pet and the commands that start an activity.

#include <cstdint>
#include <optional>
#include <string>

#include "pet/pet.h"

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
// How long a walk lasts in the pet's time, in seconds.
double walk_length(WalkKind walk);
Lines walk_pet(Pet& pet, WalkKind walk);
Lines train_pet(Pet& pet, Trick trick);
Lines give_water(Pet& pet);

// The words with which a cat sometimes turns a game or a trick down; dogs
// never do (and draw nothing).
std::optional<std::string> cat_declines_play(Pet& pet);

}  // namespace tw
