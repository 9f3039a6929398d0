/*
 * Decides whether an in-and-out cat at the back door goes off exploring or comes in to the
 * kitchen, and places the cat accordingly.
 */
#include "pet/cats/pet_door.h"

#include "pet/cats/cat_commands.h"

#include "base/random.h"
#include "base/text.h"
#include "pet/rooms.h"
#include "pet/say.h"

namespace tw {

void cat_uses_pet_door(Pet& pet, Lines& lines) {
    // Going out is allowed only from hour 7 through hour 21 inclusive. The random draw is taken
    // only then, and before the dying check.
    const bool may_go_out = pet.outdoor && pet.hour >= 7 && pet.hour <= 21;
    if (may_go_out && random_fraction(pet.seed) < 0.6f && !pet.dying) {
        lines.push_back(say(
            fill("{} hops up on the fence and slips off to explore the neighborhood.", {pet.name}),
            SoundId::tags_jingle, place_pan(0.92)));
        pet.room = Room::back_yard;
        pet.x = 0.95;
        const float u2 = random_fraction(pet.seed);
        // A second draw sets the time away in seconds: 20 minutes plus up to 25 more, e.g. u2 =
        // 0.5 gives 32.5 minutes, 1950 seconds.
        pet.activity = Exploring{(20.0 + 25.0 * u2) * 60.0};
        return;
    }
    lines.push_back(say(fill("{} comes back in through the pet door.", {pet.name}), SoundId::door,
                        back_door_pan));
    pet.room = Room::kitchen;
    pet.x = 0.9;
    pet.activity = Idle{PetPose::standing};
    pet.idle_timer = 20;
}

}  // namespace tw
