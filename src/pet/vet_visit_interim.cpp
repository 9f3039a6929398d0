#include "pet/vet.h"

namespace tw {

// Interim: the look-over, the verdict and the outcome come with the vet
// command. Until then a visit only runs out its time and the pet comes home.
void advance_vet_visit(Pet& pet, uint8_t kind, uint8_t prognosis, double time_left, uint8_t step,
                       uint16_t, uint16_t, uint16_t, Lines&) {
    if (time_left > 0) {
        pet.activity = Away{time_left, step, away_at_vet, kind, prognosis};
        return;
    }
    pet.x = 0.84;
    pet.room = Room::living_room;
    pet.activity = Idle{0};
    pet.idle_timer = 20;
}

}  // namespace tw
