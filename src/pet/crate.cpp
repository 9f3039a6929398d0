/*
 * Puts a pet into its crate or carrier and lets it out again, and sets whether a dog's crate door
 * stays open. A cat is put in against a cooperation chance; a dog always goes in, with wording set
 * by how welcome the crate is. Entering or leaving the crate resets `crate_time_left` with a fresh
 * random draw, and entering also resets `crate_line_in`. `wants_crate_by_itself` lets a dog with
 * an open door choose its crate unasked.
 */
#include <algorithm>

#include "base/code_table.h"
#include "base/random.h"
#include "base/text.h"
#include "pet/activity_start.h"
#include "pet/crate.h"
#include "pet/illness.h"
#include "pet/issues.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"

namespace tw {

namespace {

// One settling line per crate kind, picked by `crate_kind`; each takes the pet's name.
constexpr auto cat_settling = one_row_per_code<CrateKind, const char*>({
    "{} meows a complaint, but settles down.",
    "{} kneads the fleece blanket and settles down.",
    "{} settles down and watches the room through the window.",
    "{} curls up on the padding and sniffs at the treat pocket.",
});

Lines let_out_of_crate(Pet& pet) {
    const std::string_view crate = crate_name(pet);
    NarrationLine line;
    // A cat's carrier is always latched, so a cat is let out by opening it; a dog behind an open
    // door is called out instead.
    if (pet.species == Species::cat) {
        line = say(fill("You open the {}. {} strolls out and stretches.", {crate, pet.name}),
                   SoundId::crate, pet_pan(pet));
    } else if (pet.crate_door_open) {
        line = say(fill("You call {} out of the {}. {} trots out, tail wagging.",
                        {pet.name, crate, she_he_cap(pet.sex)}),
                   SoundId::tags_jingle, pet_pan(pet));
    } else {
        line = say(fill("You open the {}. {} trots out, tail wagging.", {crate, pet.name}),
                   SoundId::crate, pet_pan(pet));
    }
    pet.activity = Idle{PetPose::standing};
    pet.idle_timer = 20;
    // Letting out draws a new time of 30 to 60 minutes in seconds.
    pet.crate_time_left = (30.0 + 30.0 * random_fraction(pet.seed)) * 60.0;
    return {std::move(line)};
}

}  // namespace

Lines crate_command(Pet& pet) {
    // Letting a pet out comes before any busy check: being in the crate is
    // what keeps it busy.
    if (std::holds_alternative<InCrate>(pet.activity)) return let_out_of_crate(pet);
    if (auto line = busy_reason(pet, ActionWord::crate)) return {std::move(*line)};
    if (auto refused = too_sick_guard(pet)) return std::move(*refused);
    Lines lines;
    wake_pet(pet, lines);
    const std::string_view crate = crate_name(pet);
    std::string text;
    if (pet.species == Species::cat) {
        // For example, cooperation 0.75 with crate kind 2 gives 0.91, capped at 0.97. A refusing
        // cat stays where it is, standing idle.
        const double chance = std::min(cooperation_chance(pet) + pet.crate_kind * 0.08, 0.97);
        if (random_fraction(pet.seed) >= chance) {
            lines.push_back(say(fill("You try to get {} into the {}, but {} braces all four paws "
                                     "and squirms away. Try again in a little while.",
                                     {pet.name, crate, she_he(pet.sex)}),
                                SoundId::hiss, pet_pan(pet)));
            pet.activity = Idle{PetPose::standing};
            return lines;
        }
        text = fill("You put {} in the {} and latch the door. {}",
                    {pet.name, crate,
                     fill(cat_settling[pet.crate_kind], {pet.name})});
    } else {
        // Crate kind and the dog's crate comfort together set the going-in text: kind 2 with
        // comfort 0.3 gives 0.6, so the dog walks right in. 0.25 and above needs coaxing; lower
        // whines.
        const double welcome = pet.crate_kind * 0.15 + pet.crate_comfort;
        const char* going_in = welcome >= 0.6    ? "{} walks right in and lies down."
                               : welcome >= 0.25 ? "{} goes in after a little coaxing."
                                                 : "{} isn't used to it yet and whines a little, "
                                                   "but goes in.";
        const std::string closing =
            pet.crate_door_open ? fill(" The door stays open, so {} can come out when {} likes.",
                                       {she_he(pet.sex), she_he(pet.sex)})
                                : std::string(" You shut the door.");
        text = fill("You open the {} and say \"Crate!\" {}{}",
                    {crate, fill(going_in, {pet.name}), closing});
    }
    lines.push_back(say(std::move(text), SoundId::crate, crate_pan(pet.crate_room)));
    // The pet is moved to the crate's room and spot, and its crate state starts over.
    pet.room = pet.crate_room;
    pet.x = crate_spot(pet.crate_room);
    pet.activity = InCrate{0};
    pet.crate_line_in = 0;
    pet.crate_time_left = (20.0 + 30.0 * random_fraction(pet.seed)) * 60.0;
    return lines;
}

Lines set_crate_door(Pet& pet, bool open) {
    const std::string_view crate = crate_name(pet);
    // A cat's carrier has no open-door setting; the call only explains that.
    if (pet.species == Species::cat) {
        return {
            say(fill("{}'s {} is a carrier: you latch it when {} goes in, and open it to let "
                     "{} out.",
                     {pet.name, crate, she_he(pet.sex), her_him(pet.sex)}))};
    }
    pet.crate_door_open = open ? 1 : 0;
    const bool inside = std::holds_alternative<InCrate>(pet.activity);
    std::string text;
    if (open && !inside) {
        text = fill(
            "You leave the door of {}'s {} open. {} can go in and out by {}self, to nap or "
            "settle down.",
            {pet.name, crate, she_he_cap(pet.sex), her_him(pet.sex)});
    } else if (open) {
        text = fill(
            "You open the door of {}'s {} and leave it open. {} can come out whenever {} likes.",
            {pet.name, crate, she_he_cap(pet.sex), she_he(pet.sex)});
    } else if (!inside) {
        text = fill("You shut the door of {}'s {}. {} only goes in when you put {} in.",
                    {pet.name, crate, she_he_cap(pet.sex), her_him(pet.sex)});
    } else {
        text = fill(
            "You shut the door of {}'s {}, with {} inside. {} stays in until you let {} out, and "
            "will ask to come out after a while.",
            {pet.name, crate, pet.name, she_he_cap(pet.sex), her_him(pet.sex)});
    }
    // Changing the door while the pet is inside restarts its crate state from 0.
    if (inside) {
        pet.activity = InCrate{0};
        pet.crate_line_in = 0;
    }
    return {say(std::move(text), SoundId::crate, crate_pan(pet.crate_room))};
}

// Only a dog whose crate door is open, not dying, not ill unless only from old age, and able to
// reach the crate room can choose its crate.
bool wants_crate_by_itself(Pet& pet, double extra) {
    if (pet.species == Species::cat || !pet.crate_door_open || pet.dying) return false;
    if (pet.sick != Illness::none && pet.sick != Illness::oldage) return false;
    if (!can_reach_room(pet, pet.crate_room)) return false;
    // For example, extra 0, crate kind 2 and comfort 0.4 give 0.1 + 0.2 + 0.2, a chance of 0.5.
    // The draw is taken only when every check above passes.
    const double chance = extra + pet.crate_kind * 0.05 + pet.crate_comfort * 0.5 + 0.2;
    return chance > random_fraction(pet.seed);
}

}  // namespace tw
