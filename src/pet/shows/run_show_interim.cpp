#include "pet/shows/shows.h"

namespace tw {

// Interim: the show's course, placings and prizes come with the show
// commands. Until then a show only runs out its time and the pet comes home.
void advance_show(Pet& pet, uint8_t special, uint8_t kind, uint8_t level, double time_left,
                  uint8_t step, uint16_t, uint16_t, uint16_t, Lines&) {
    if (time_left > 0) {
        pet.activity = Away{time_left, step, special, kind, level};
        return;
    }
    pet.x = 0.84;
    pet.room = Room::living_room;
    pet.activity = Idle{0};
    pet.idle_timer = 20;
}

}  // namespace tw
