/*
 * Moves a pet between rooms and toward the player on the player's word. move_to_room carries a cat
 * or leads a dog, call_pet brings the pet to the player's seat in the living room, let_in handles
 * the back door in both directions, and play_with_box offers a cat a box. Each command first
 * checks busy_reason or the activity and answers with a line when it can't act. On success it
 * hands the walk to set_activity_goal or sets position and activity directly. Random draws come
 * from the pet's own seed, and several refusals can reveal hidden shyness.
 */
#include "pet/moving.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "base/text.h"
#include "pet/activity_start.h"
#include "pet/care_play.h"
#include "pet/crate.h"
#include "pet/illness.h"
#include "pet/issues.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"
#include "pet/tricks.h"

namespace tw {

namespace {

// Where the player sits; a pet this close counts as next to the player.
constexpr double player_x = 0.42;
// Same units as pet.x. A living-room pet between x 0.34 and 0.50 counts as next to the player.
constexpr double next_to_player = 0.08;

// A cat stuck up high that the player carries or calls is down from there:
// its event ends, so it doesn't go on crying from up high.
void leaves_high_spot(Pet& pet) {
    if (pet.event.kind == EventKind::stuck_up_high) pet.event.kind = EventKind::none;
}

void comes_to_player(Pet& pet, uint8_t running, Lines& lines) {
    leaves_high_spot(pet);
    // Called by the player, the pet gets through doors and the gate.
    pet.all_rooms_reachable = true;
    Goal goal{GoalKind::pose};
    goal.pose = PetPose::sitting;
    // running is passed to set_activity_goal; call_pet sends 1 for the quick answer and 0 for the
    // slow one.
    set_activity_goal(pet, player_x, Room::living_room, goal, running, lines);
}

Lines carry_cat(Pet& pet, Room room, Lines lines) {
    // One draw against cooperation_chance decides it, so a shy or unhappy cat wriggles free more
    // often.
    if (random_fraction(pet.seed) < cooperation_chance(pet)) {
        // Breeds with cooperation of 0.9 or more go floppy; others simply allow it.
        const std::string phrase = fill(
            breed_traits(pet).cooperation >= 0.9f ? "{} goes floppy in your arms" : "{} lets you",
            {she_he_cap(pet.sex)});
        lines.push_back(say(fill("You pick up {} and carry {} to {}. {}.",
                                 {pet.name, her_him(pet.sex), room_name(room), phrase}),
                            SoundId::purr, pet_pan(pet)));
        leaves_high_spot(pet);
        pet.room = room;
        pet.x = move_spot(room);
        pet.activity = Idle{PetPose::sitting};
        pet.idle_timer = 60;
        start_stay_timer(pet, room);
        add_bond(pet, 0.3);
        return lines;
    }
    // The reason uses a bond cutoff of 50 and the sound a cutoff of 40. A cat with bond 45 meows
    // but gives the "doesn't know you" reason.
    const std::string reason = capitalize_first(
        fill(pet.bond < 50 ? "{} doesn't know you well enough yet" : "{} isn't in the mood",
             {she_he(pet.sex)}));
    lines.push_back(say(fill("You reach for {}, but {} wriggles away and darts off. {}. Try again "
                             "in a little while.",
                             {pet.name, she_he(pet.sex), reason}),
                        pet.bond < 40 ? SoundId::hiss : SoundId::meow, pet_pan(pet)));
    leaves_high_spot(pet);
    pet.activity = Idle{PetPose::standing};
    pet.idle_timer = 30;
    // A refusal is one of the moments that can bring hidden shyness to light.
    reveal_issue(pet, IssueKind::shy);
    return lines;
}

Lines lead_dog(Pet& pet, Room room, Lines lines) {
    // Dogs are tested against come_chance. On success the dog walks there itself at a walking
    // pace, able to reach every room, instead of being carried.
    if (random_fraction(pet.seed) < come_chance(pet)) {
        lines.push_back(say(fill("You call {} and walk to {}. {} follows right along.",
                                 {pet.name, room_name(room), she_he_cap(pet.sex)}),
                            SoundId::tags_jingle, pet_pan(pet)));
        pet.all_rooms_reachable = true;
        Goal goal{GoalKind::pose};
        goal.pose = PetPose::sitting;
        set_activity_goal(pet, move_spot(room), room, goal, 0, lines);
        start_stay_timer(pet, room);
        return lines;
    }
    lines.push_back(
        say(fill("You call {} to follow you to {}, but {} just looks at you and stays "
                 "put. Training \"come\" (R) helps.",
                 {pet.name, room_name(room), she_he(pet.sex)})));
    reveal_issue(pet, IssueKind::shy);
    return lines;
}

}  // namespace

void start_stay_timer(Pet& pet, Room room) {
    // The stay is 10 minutes for a dog or 15 for a cat, plus up to 5 random minutes, stored in
    // seconds. A cat with a draw of 0.5 gets 17.5 minutes, which is 1050 seconds.
    pet.moved_to_room = static_cast<uint8_t>(room);
    const double minutes = pet.species == Species::cat ? 15 : 10;
    pet.stay_put_for = (5.0 * random_fraction(pet.seed) + minutes) * 60.0;
}

Lines move_to_room(Pet& pet, Room room) {
    // The busy check comes before the same-room check, so a busy pet gives its reason even when it
    // is already there.
    if (auto line = busy_reason(pet, ActionWord::move)) return {std::move(*line)};
    if (pet.room == room) {
        return {say(fill("{} is already in {}.", {pet.name, room_name(room)}))};
    }
    if (pet.dying) {
        // A dying pet is carried, whatever doors are shut on the way.
        leaves_high_spot(pet);
        pet.room = room;
        pet.x = move_spot(room);
        pet.activity = Idle{PetPose::lying_down};
        // No refusal is possible here: the pet lies down in the new room, and the vet reminder
        // follows.
        return {say(fill("You gently carry {} to {}. {} needs the vet: press V.",
                         {pet.name, room_name(room), she_he_cap(pet.sex)}))};
    }
    Lines lines;
    // wake_pet runs first and may add lines ahead of the carry or lead line.
    wake_pet(pet, lines);
    if (pet.species == Species::cat) return carry_cat(pet, room, std::move(lines));
    return lead_dog(pet, room, std::move(lines));
}

Lines call_pet(Pet& pet) {
    // busy is decided by activity type. A crate counts unless the pet is a dog with the door open,
    // and the other listed activities always count. Yard, walk, sleep and the rest are handled
    // further down.
    const bool busy = std::visit(
        [&](const auto& state) {
            using T = std::decay_t<decltype(state)>;
            if constexpr (std::is_same_v<T, InCrate>) {
                return pet.species == Species::cat || !pet.crate_door_open;
            }
            return std::is_same_v<T, Eating> || std::is_same_v<T, Drinking> ||
                   std::is_same_v<T, Playing> || std::is_same_v<T, EatingTreat> ||
                   std::is_same_v<T, Practicing> || std::is_same_v<T, DoingTrick> ||
                   std::is_same_v<T, Away> || std::is_same_v<T, Grooming> ||
                   std::is_same_v<T, OnOddJob>;
        },
        pet.activity);
    if (busy) {
        // When busy_reason has nothing to say, the call goes on as if the pet were free.
        if (auto line = busy_reason(pet, ActionWord::call)) return {std::move(*line)};
    }
    if (std::holds_alternative<InYard>(pet.activity)) {
        return {say(
            fill("{} is out in the back yard. Let {} in first.", {pet.name, her_him(pet.sex)}))};
    }
    if (std::holds_alternative<OnWalk>(pet.activity)) {
        return {say(fill("{} is right here with you on the walk.", {pet.name}))};
    }
    if (std::holds_alternative<Sleeping>(pet.activity)) {
        return {say(fill("{} is asleep. {} opens one eye, then goes back to sleep.",
                         {pet.name, she_he_cap(pet.sex)}))};
    }
    if (pet.dying) {
        return {
            say(fill("You call {}. {} lifts {} head, but is too weak to get up. Press V for "
                     "the vet.",
                     {pet.name, she_he_cap(pet.sex), her_his(pet.sex)}))};
    }
    const bool cat = pet.species == Species::cat;
    // A pet already next to the player answers without any draw.
    if (pet.room == Room::living_room && std::abs(pet.x - player_x) <= next_to_player) {
        return {say(fill(cat ? "{} is already right next to you, purring."
                             : "{} is already right next to you, wagging.",
                         {pet.name}),
                    SoundId::tags_jingle, pet_pan(pet))};
    }
    const double chance = come_chance(pet);
    // One draw, u1, decides both the quick and the slow answer. With chance 0.4, u1 below 0.4
    // comes running, below 0.7 wanders over, and otherwise the pet stays.
    const float u1 = random_fraction(pet.seed);
    Lines lines;
    if (u1 < chance) {
        lines.push_back(say(fill(cat ? "You call {}. {} trots right over, tail up!"
                                     : "You call {}. {} comes running!",
                                 {pet.name, she_he_cap(pet.sex)}),
                            SoundId::tags_jingle, pet_pan(pet)));
        comes_to_player(pet, 1, lines);
        return lines;
    }
    // A cat that misses the quick answer ignores the call half the time, using a second draw. This
    // path never reveals shyness.
    if (cat && random_fraction(pet.seed) < 0.5f) {
        return {
            say(fill("You call {}. {} flicks an ear at you, but stays right where {} is. "
                     "Cats come when they feel like it.",
                     {pet.name, she_he_cap(pet.sex), she_he(pet.sex)}))};
    }
    if (u1 < chance + (1 - chance) * 0.5) {
        lines.push_back(say(fill("You call {}. {} looks at you, then slowly wanders over.",
                                 {pet.name, she_he_cap(pet.sex)})));
        comes_to_player(pet, 0, lines);
        return lines;
    }
    lines.push_back(say(fill("You call {}. {} looks at you and stays where {} is.",
                             {pet.name, she_he_cap(pet.sex), she_he(pet.sex)})));
    reveal_issue(pet, IssueKind::shy);
    return lines;
}

Lines let_in(Pet& pet) {
    if (std::holds_alternative<InYard>(pet.activity)) {
        pet.room = Room::kitchen;
        // The back door is at kitchen x 0.9, the same spot the go-outside goal below uses.
        pet.x = 0.9;
        pet.activity = Idle{PetPose::standing};
        pet.idle_timer = 20;
        return {say(fill("You let {} back in.", {pet.name}), SoundId::door, back_door_pan)};
    }
    // Indoor cats are turned away before the busy and sick checks, so the setting hint is what
    // they hear.
    if (pet.species == Species::cat && !pet.outdoor) {
        return {
            say(fill("{} is an indoor cat, so {} stays inside. (You can make {} an "
                     "in-and-out cat with \"Indoor or in-and-out cat\" in the Things to do "
                     "list.)",
                     {pet.name, she_he(pet.sex), her_him(pet.sex)}))};
    }
    if (auto line = busy_reason(pet, ActionWord::door)) return {std::move(*line)};
    if (auto refused = too_sick_guard(pet)) return std::move(*refused);
    Lines lines;
    wake_pet(pet, lines);
    // The pet heads to the kitchen spot by the back door with a go-outside goal.
    set_activity_goal(pet, 0.9, Room::kitchen, Goal{GoalKind::go_outside}, 0, lines);
    return lines;
}

Lines play_with_box(Pet& pet, std::optional<size_t> toy) {
    // A chosen toy means ordinary play; only a call without a toy offers the box.
    if (toy) return play_with_pet(pet, toy);
    if (auto line = busy_reason(pet, ActionWord::play)) return {std::move(*line)};
    if (auto refused = too_sick_guard(pet)) return std::move(*refused);
    Lines lines;
    wake_pet(pet, lines);
    if (pet.species == Species::dog) {
        lines.push_back(
            say(fill("You set an empty box on the floor. {} sniffs it, then looks at "
                     "you. Dogs don't see the fun in boxes.",
                     {pet.name})));
        return lines;
    }
    // Each need is clamped to 0..100, so fun at 80 ends at 100, not 120.
    auto add = [&](Need which, double amount) {
        double& level = pet.needs[static_cast<size_t>(which)];
        level = std::clamp(level + amount, 0.0, 100.0);
    };
    add(Need::fun, 40);
    add(Need::attention, 5);
    add_bond(pet, 1);
    lines.push_back(say(fill("You set an empty cardboard box on the floor. {} hops right in, "
                             "peeks over the edge, and won't come out. Best toy ever!",
                             {pet.name}),
                        SoundId::purr, pet_pan(pet)));
    // The busy time and the box event are both set to 20, so they end together.
    pet.activity = Busy{20, PetPose::sitting};
    pet.event.kind = EventKind::box;
    pet.event.left = 20;
    return lines;
}

}  // namespace tw
