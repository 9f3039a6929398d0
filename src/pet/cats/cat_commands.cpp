/*
 * Handles the three cat-only commands, each changing the pet's state directly and returning its
 * narration. Only `toggle_outdoor` checks the species itself. `find_hiding_cat` and
 * `help_cat_down` act only while the matching hiding spot or stuck event is present.
 */
#include "pet/cats/cat_commands.h"

#include <algorithm>

#include "base/text.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"

namespace tw {

Lines toggle_outdoor(Pet& pet) {
    if (pet.species == Species::dog) {
        return {say(fill("{} is a dog; dogs go out in the yard with you (O) and on walks (T).",
                         {pet.name}))};
    }
    // Flips between 0 and 1; a dog's flag is never changed.
    pet.outdoor = pet.outdoor ? 0 : 1;
    if (!pet.outdoor) {
        return {say(fill("{} is now an indoor cat, and stays safely inside.", {pet.name}))};
    }
    return {
        say(fill("{} is now an in-and-out cat. {} will use the pet door to go out and explore "
                 "now and then, and come home by {}self. There's a small risk of trouble "
                 "outside.",
                 {pet.name, she_he_cap(pet.sex), her_him(pet.sex)}))};
}

std::optional<std::string> find_hiding_cat(Pet& pet) {
    if (!pet.hiding_spot) return std::nullopt;
    // The spot is moved out before the reset, so it survives for the reply.
    const std::string spot = std::move(*pet.hiding_spot);
    pet.hiding_spot.reset();
    // The hiding event is cleared only when it is the current event; any other event stays.
    if (pet.event.kind == EventKind::hiding) pet.event.kind = EventKind::none;
    pet.idle_timer = 20;
    add_need(pet, Need::attention, 5);
    // The room is where the cat went, which may not be the spot's own room
    // when a shut door kept it out.
    return fill(
        "You look all over the house... and find {} hiding {} in {}! {} looks very "
        "pleased with {}self.",
        {pet.name, spot, room_name(pet.room), she_he_cap(pet.sex), her_him(pet.sex)});
}

Lines help_cat_down(Pet& pet) {
    if (pet.event.kind != EventKind::stuck_up_high) {
        return {say(fill("{} isn't stuck anywhere.", {pet.name}))};
    }
    pet.event.kind = EventKind::none;
    add_need(pet, Need::attention, 15);
    add_bond(pet, 2);
    // The pet sits idle for 30 seconds before choosing its next idle behaviour.
    pet.activity = Idle{PetPose::sitting};
    pet.idle_timer = 30;
    return {say(fill("You get the step stool and lift {} down. {} purrs and rubs against your "
                     "chin, all is forgiven.",
                     {pet.name, she_he_cap(pet.sex)}),
                SoundId::purr, pet_pan(pet))};
}

}  // namespace tw
