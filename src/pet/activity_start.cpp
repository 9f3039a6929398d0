/*
 * Starts a pet's activities and answers what the pet is doing now. set_activity_goal either begins
 * a goal at once, when the pet already stands on the target spot, or stores it in a Moving state;
 * begin_activity then dispatches on the goal kind to helpers that set pet.activity and push
 * narration lines. busy_reason reads the current activity variant and returns a refusal line or
 * nothing; walk_pet, train_pet and give_water run it before waking a sleeping pet and starting.
 * activity_phrase turns the same variant into a short status phrase, and every random choice here
 * draws from the pet's own seed.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "base/random.h"
#include "base/text.h"
#include "breeds/breeds.h"
#include "pet/activity_start.h"
#include "pet/events/event_table.h"
#include "pet/food.h"
#include "pet/illness.h"
#include "pet/issues.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"
#include "pet/shows/odd_job_table.h"
#include "pet/shows/show_title.h"
#include "pet/store.h"
#include "pet/tricks.h"

namespace tw {

namespace {

// The toy a game uses, when its index still points into the toy list: a toy
// worn out in another pet's game shrinks the shared list.
const Toy* toy_at(const Pet& pet, uint64_t index) {
    // A null result makes begin_play fall through to its toyless game instead of reading past the
    // end of the list.
    return index < pet.supplies.toys.size() ? &pet.supplies.toys[index] : nullptr;
}

// What a pet busy with an event is doing, for its phrase.
std::string_view busy_event_words(EventKind kind) {
    // No event gets the silly phrase without a table lookup; an event row with empty busy words
    // gets the generic fallback.
    if (kind == EventKind::none) return "is being silly";
    const std::string_view words = event_row(kind).busy;
    return words.empty() ? "is up to something" : words;
}

// Used to set trick names in double quotes inside the narration.
std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Serves from the first food bag for the pet's species, with the pet's liking for that food's
// flavor deciding whether it refuses, picks or eats the whole meal.
void begin_eating(Pet& pet, Lines& lines) {
    // With no bag the pet just sits and nothing is served, so likes and meal fields stay as they
    // were.
    if (food_bags_for_species(pet).empty()) {
        lines.push_back(say(fill("The food bowl is empty. {} looks up at you.", {pet.name})));
        pet.activity = Idle{PetPose::sitting};
        return;
    }
    const ItemKind item = pet.supplies.food[food_bags_for_species(pet).front()].item;
    const StoreItem& row = store_item(item);
    // A store row with no flavor uses the default Flavor, which indexes both flavor_likes and
    // flavor_names.
    const auto flavor = static_cast<size_t>(row.flavor.value_or(Flavor{}));
    const double like = pet.flavor_likes[flavor];
    const std::string_view flavor_word = flavor_names[flavor];
    pet.better_food = row.food_grade == FoodGrade::better ? 1 : 0;
    // A full meal stops at 100; the picky branch lowers this to 35.
    pet.meal_stop = 100;
    pet.new_food_meal = false;

    double share = 1;
    double eating_time = 8;
    // One draw u splits disliked food into three equal bands: below 1/3 refuses, 1/3 to 2/3 picks
    // (share 0.4, eating time 4), above that eats all but grumbles. For example u = 0.5 picks at
    // the food.
    if (like < -0.3) {
        const float u = random_fraction(pet.seed);
        if (u < 1.0f / 3.0f) {
            lines.push_back(
                say(fill("{} sniffs the {} food and walks away without eating. {} doesn't "
                         "like it.",
                         {pet.name, flavor_word, she_he_cap(pet.sex)}),
                    SoundId::sniff, pet_pan(pet)));
            // A refused meal returns before serve_meal, so nothing is eaten and the flavor like is
            // not lowered.
            set_idle(pet, PetPose::standing, 20);
            return;
        }
        if (u < 2.0f / 3.0f) {
            lines.push_back(
                say(fill("{} picks at the {} food and only eats a little. {} doesn't like "
                         "it much.",
                         {pet.name, flavor_word, she_he_cap(pet.sex)})));
            pet.meal_stop = 35;
            share = 0.4;
            eating_time = 4;
        } else {
            lines.push_back(say(fill("{} eats the {} food, but grumbles about it the whole time.",
                                     {pet.name, flavor_word}),
                                SoundId::whine, pet_pan(pet)));
            // Only the grumbling full meal marks new_food_meal; every other path leaves it false
            // from the reset above.
            pet.new_food_meal = true;
        }
    } else if (like > 0.3) {
        lines.push_back(say(fill("{} digs in happily. {} loves {}!",
                                 {pet.name, she_he_cap(pet.sex), flavor_word})));
    }
    serve_meal(pet, share, lines);
    // Each served meal wears the liking down by 0.005, floored at -1: a flavor at 0.31 falls to
    // 0.295 after three meals and no longer gets the happy line.
    pet.flavor_likes[flavor] = std::max(pet.flavor_likes[flavor] - 0.005, -1.0);
    pet.activity = Eating{eating_time};
}

// Plays with a toy only when the goal names one that still exists; otherwise runs a toyless game
// suited to the species.
void begin_play(Pet& pet, const Goal& goal, Lines& lines) {
    const Toy* toy = goal.kind == GoalKind::play_toy ? toy_at(pet, goal.toy) : nullptr;
    if (toy) {
        const ToyKind kind = toy->kind;
        const double like = pet.toy_likes[toy_slot(kind)];
        const std::string_view toy_word = toy_look(kind).name;
        // A disliked toy ends the game before add_bond, so the pet gains no bond from it.
        if (like < -0.3) {
            lines.push_back(
                say(fill("You toss the {}. {} sniffs it and walks off. {} doesn't care for "
                         "that toy.",
                         {toy_word, pet.name, she_he_cap(pet.sex)}),
                    SoundId::sniff, pet_pan(pet)));
            set_idle(pet, PetPose::standing, 20);
            return;
        }
        // Cats get a line written for each known toy kind, with the favorite ending when the like
        // is above 0.3; unlisted kinds use the generic pounce.
        if (pet.species == Species::cat) {
            const std::string ending =
                like > 0.3 ? fill(" It's {} favorite!", {her_his(pet.sex)}) : std::string();
            std::string text;
            switch (kind) {
                case ToyKind::laser_pointer:
                    text = fill(
                        "You shine the laser pointer on the floor. {} crouches, wiggles {} "
                        "back end, and pounces on the red dot again and again.{}",
                        {pet.name, her_his(pet.sex), ending});
                    break;
                case ToyKind::feather_wand:
                    text = fill(
                        "You wave the feather wand through the air. {} leaps up and bats at "
                        "the feathers.{}",
                        {pet.name, ending});
                    break;
                case ToyKind::catnip:
                    text = fill(
                        "You sprinkle some catnip on the floor. {} sniffs it, rolls in it, and "
                        "goes a little silly.{}",
                        {pet.name, ending});
                    break;
                case ToyKind::crinkle_ball:
                    text = fill(
                        "You toss the crinkle ball. {} chases it across the floor, crinkle "
                        "crinkle, and bats it back.{}",
                        {pet.name, ending});
                    break;
                default:
                    text =
                        fill("You toss the {}. {} pounces on it!{}", {toy_word, pet.name, ending});
            }
            lines.push_back(say(std::move(text), SoundId::purr, pet_pan(pet)));
        } else {
            const std::string sentence =
                like > 0.3 ? fill("{} pounces on it, tail going like crazy. It's {} favorite!",
                                  {she_he_cap(pet.sex), her_his(pet.sex)})
                           : fill("{} pounces on it!", {she_he_cap(pet.sex)});
            lines.push_back(say(fill("You toss the {}. {}", {toy_word, sentence})));
        }
    } else {
        // The store hint shows only when the pet owns no toy of its class.
        const std::string ending = items_of_kind_class(pet).empty()
                                       ? " A toy from the pet store would make it even more fun."
                                       : "";
        if (pet.species == Species::cat) {
            lines.push_back(
                say(fill("You wiggle your fingers under a blanket, and {} pounces on them "
                         "again and again.{}",
                         {pet.name, ending})));
        } else {
            lines.push_back(say(fill("You play a game of chase with {} around {}.{}",
                                     {pet.name, room_name(pet.room), ending})));
        }
    }
    // Every game that goes ahead, toyless ones included, adds 2 bond.
    add_bond(pet, 2);
    // The first field flags whether a toy is in use; without one the toy index is stored as 0.
    pet.activity = Playing{static_cast<uint8_t>(toy ? 1 : 0), toy ? goal.toy : 0, 15, 0.3};
}

void begin_trick(Pet& pet, Trick trick, Lines& lines) {
    const auto t = static_cast<size_t>(trick);
    // Practice debt is cleared before the cat check, so a refused or failed trick still counts as
    // practiced.
    pet.unpracticed[t] = 0;
    // Cats turn down about a quarter of requests, see cat_declines_play.
    if (auto refusal = cat_declines_play(pet)) {
        lines.push_back(say(std::move(*refusal)));
        set_idle(pet, PetPose::sitting, 20);
        return;
    }
    // Success chance is 0.3 plus 0.007 per skill point, capped at 0.98: skill 0 gives 0.3, skill
    // 50 gives 0.65, and from about 97.2 the cap holds.
    const double chance = std::min(pet.skills[t] * 0.7 / 100 + 0.3, 0.98);
    if (random_fraction(pet.seed) < chance) {
        // Each success adds half a skill point, never above 100; a failure leaves skill unchanged.
        pet.skills[t] = std::min(pet.skills[t] + 0.5, 100.0);
        lines.push_back(
            say(fill("{} Good {}!", {trick_performance_line(pet, trick), good_pet_word(pet)}),
                trick_sound(pet.species, trick), pet_pan(pet)));
        add_need(pet, Need::attention, 10);
        pet.activity = DoingTrick{trick, 4};
        return;
    }
    lines.push_back(
        say(fill("{} wags at you, then sniffs the floor instead. A little more practice "
                 "(R) will help.",
                 {pet.name})));
    set_idle(pet, PetPose::standing, 20);
}

// Runs one lap per call: while laps remain the pet dashes to the far side of another room, and the
// last call lets it flop down.
void begin_zoomies(Pet& pet, uint8_t laps, Lines& lines) {
    if (laps > 0) {
        const uint64_t r = xorshift_step(pet.seed);
        // For a room numbered 0 to 2, adding 1 or 2 modulo 3 always lands in one of the other two,
        // chosen by the low bit of r.
        auto room = static_cast<Room>((static_cast<uint64_t>(pet.room) + 1 + (r & 1)) % 3);
        // An unreachable room makes the lap run across the current room instead.
        if (!can_reach_room(pet, room)) room = pet.room;
        // The target is always on the other side of pet.x, so set_activity_goal sets Moving here
        // rather than beginning again at once.
        const double target = pet.x < 0.5 ? 0.85 : 0.15;
        Goal next{GoalKind::zoomies};
        // Each lap's goal carries one lap fewer, so the chain ends when the count reaches zero.
        next.laps = static_cast<uint8_t>(laps - 1);
        set_activity_goal(pet, target, room, next, 1, lines);
        return;
    }
    // The finished run costs 5 energy and leaves the pet lying down.
    add_need(pet, Need::energy, -5);
    set_idle(pet, PetPose::lying_down, 40);
    lines.push_back(say(pet.species == Species::cat
                            ? fill("{} skids to a stop, flops down, and starts washing a paw like "
                                   "nothing happened.",
                                   {pet.name})
                            : fill("{} flops down, panting and grinning, all worn out from the "
                                   "zoomies.",
                                   {pet.name}),
                        SoundId::panting, pet_pan(pet)));
}

// Ends in one of four ways: box unusable, accident from a potty issue, accident next to a dirty
// box, or proper use.
void begin_litter_box(Pet& pet, Lines& lines) {
    if (!pet.house.litter_box_usable) {
        lines.push_back(
            say(fill("{} sniffs the litter box and walks away. It's empty or too dirty to "
                     "use.",
                     {pet.name}),
                SoundId::meow, pet_pan(pet)));
        set_idle(pet, PetPose::standing, 30);
        return;
    }
    // An accident happens with chance severity × 0.35; severity 0.5 gives 0.175. Pets with no
    // potty issue skip this draw.
    const double potty = issue_severity(pet, IssueKind::potty);
    if (potty > 0 && random_fraction(pet.seed) < potty * 0.35) {
        need(pet, Need::potty) = 100;
        pet.x = pet.house.litter_box_x;
        pet.room = pet.house.litter_box_room;
        // A mess is recorded only when none is on the floor yet, so an earlier mess keeps its room
        // and spot.
        if (pet.mess_room == no_room) {
            pet.mess_room = static_cast<uint8_t>(pet.room);
            pet.mess_x = pet.x;
        }
        lines.push_back(
            say(fill("{} sniffs the litter box, then goes potty on the floor right next to "
                     "it. {} is still learning to use it. Clean up the mess, and keep the "
                     "box clean.",
                     {pet.name, she_he_cap(pet.sex)}),
                SoundId::meow, pet_pan(pet), true));
        reveal_issue(pet, IssueKind::potty);
        set_idle(pet, PetPose::standing, 30);
        return;
    }
    // This accident happens where the pet stands, without moving it to the box.
    if (pet.house.box_needs_scooping && random_fraction(pet.seed) < 0.3f) {
        need(pet, Need::potty) = 100;
        if (pet.mess_room == no_room) {
            pet.mess_room = static_cast<uint8_t>(pet.room);
            pet.mess_x = pet.x;
        }
        lines.push_back(
            say(fill("{} sniffs the dirty litter box and goes potty on the floor next to it "
                     "instead. Scoop the box (X), and clean up the mess.",
                     {pet.name}),
                SoundId::meow, pet_pan(pet), true));
        set_idle(pet, PetPose::standing, 30);
        return;
    }
    // Only proper use counts toward litter_uses and reports 0.07 progress on the potty issue.
    need(pet, Need::potty) = 100;
    ++pet.litter_uses;
    lines.push_back(
        say(fill("{} uses the litter box and scratches around to cover it up.", {pet.name}),
            SoundId::litter, pet_pan(pet)));
    report_issue_progress(pet, IssueKind::potty, 0.07);
    pet.activity = Busy{4, PetPose::potty};
}

void begin_crate(Pet& pet, Lines& lines) {
    // Cats, and dogs facing a closed door, lie down where they are with no line.
    if (pet.species == Species::cat || !pet.crate_door_open) {
        pet.activity = Idle{PetPose::lying_down};
        return;
    }
    // The snooze wording applies when energy is under 40 or the hour is before 7 or after 21.
    const bool snooze = need(pet, Need::energy) < 40 || pet.hour < 7 || pet.hour > 21;
    lines.push_back(
        say(fill(snooze ? "{} wandered into {} crate, turned around twice and curled up "
                          "for a snooze."
                        : "{} wandered into {} crate and curled up.",
                 {pet.name, her_his(pet.sex)}),
            SoundId::tags_jingle, pet_pan(pet)));
    pet.x = crate_spot(pet.crate_room);
    pet.room = pet.crate_room;
    pet.activity = InCrate{0};
    pet.crate_line_in = 0;
    // Stay time is 20 to 50 minutes in seconds: a fraction of 0.5 gives 35 × 60 = 2100.
    pet.crate_time_left = (random_fraction(pet.seed) * 30.0 + 20.0) * 60.0;
}

}  // namespace

// Each variant alternative has its own branch; the final else covers what remains, worded as
// exploring.
std::string activity_phrase(const Pet& pet) {
    const std::string_view name = pet.name;
    return std::visit(
        [&](const auto& state) -> std::string {
            using T = std::decay_t<decltype(state)>;
            if constexpr (std::is_same_v<T, Moving>) {
                return fill(state.running ? "{} is running" : "{} is walking", {name});
            } else if constexpr (std::is_same_v<T, Idle>) {
                // A dying pet's phrase overrides whatever pose it holds.
                if (pet.dying) return fill("{} is very sick", {name});
                switch (state.pose) {
                    case PetPose::sitting:
                        return fill("{} is sitting", {name});
                    case PetPose::lying_down:
                        return fill("{} is lying down", {name});
                    case PetPose::waiting_by_door:
                        return fill("{} is waiting by the door", {name});
                    default:
                        return fill("{} is standing", {name});
                }
            } else if constexpr (std::is_same_v<T, Eating>) {
                return fill("{} is eating", {name});
            } else if constexpr (std::is_same_v<T, Drinking>) {
                return fill("{} is drinking", {name});
            } else if constexpr (std::is_same_v<T, Playing>) {
                return fill("{} is playing", {name});
            } else if constexpr (std::is_same_v<T, BeingPetted>) {
                if (state.kind == ComfortKind::belly_rub)
                    return fill("{} is getting a belly rub", {name});
                if (state.kind == ComfortKind::cuddle) return fill("{} is cuddling", {name});
                return fill("{} is being petted", {name});
            } else if constexpr (std::is_same_v<T, Sleeping>) {
                return fill("{} is sleeping", {name});
            } else if constexpr (std::is_same_v<T, InYard>) {
                return fill("{} is in the back yard", {name});
            } else if constexpr (std::is_same_v<T, OnWalk>) {
                return fill("{} is out on a walk", {name});
            } else if constexpr (std::is_same_v<T, EatingTreat>) {
                return fill("{} is eating a treat", {name});
            } else if constexpr (std::is_same_v<T, Practicing>) {
                return fill("{} is practicing {}",
                            {name, quoted(trick_name(pet.species, state.trick))});
            } else if constexpr (std::is_same_v<T, DoingTrick>) {
                return fill("{} is doing a trick: {}",
                            {name, trick_name(pet.species, state.trick)});
            } else if constexpr (std::is_same_v<T, Away>) {
                if (state.place == AwayPlace::store) return fill("{} is at the pet store", {name});
                if (state.place == AwayPlace::vet) return fill("{} is at the vet", {name});
                return fill("{} is at the {}", {name, show_title(*show_of(state))});
            } else if constexpr (std::is_same_v<T, Busy>) {
                return fill("{} {}", {name, busy_event_words(pet.event.kind)});
            } else if constexpr (std::is_same_v<T, Grooming>) {
                static constexpr std::string_view words[3] = {
                    "is being brushed", "is getting a nail trim", "is having a bath"};
                // Kinds ordered after bath are clamped to bath before groom_slot picks one of the
                // three phrases.
                return fill("{} {}",
                            {name, words[groom_slot(std::min(state.kind, GroomKind::bath))]});
            } else if constexpr (std::is_same_v<T, OnOddJob>) {
                // The odd job phrase leaves out the pet's name.
                return fill("Odd job: {}", {odd_job_name_lower(state.job)});
            } else if constexpr (std::is_same_v<T, InCrate>) {
                return fill("{} is in {} {}", {name, her_his(pet.sex),
                                               pet.species == Species::cat ? "carrier" : "crate"});
            } else {
                return fill("{} is out exploring", {name});
            }
        },
        pet.activity);
}

// Where the target room is reachable the pet goes there; otherwise the goal kind decides whether
// it is done in place, moved within the current room, or dropped.
void set_activity_goal(Pet& pet, double target_x, Room target_room, const Goal& goal,
                       uint8_t running, Lines& lines) {
    if (can_reach_room(pet, target_room)) {
        // Only an exact match of room and x begins at once; anything else stores the goal in
        // Moving for the pet to walk to.
        if (target_room == pet.room && target_x == pet.x) {
            begin_activity(pet, goal, lines);
        } else {
            pet.activity = Moving{goal, target_x, target_room, running};
        }
        return;
    }
    switch (goal.kind) {
        case GoalKind::eat:
        case GoalKind::drink: {
            // An unreachable bowl is brought to the pet: it moves to the middle band of its room,
            // e.g. x = 0.9 goes to 0.75, while x = 0.5 starts right away.
            const double middle = std::clamp(pet.x, 0.25, 0.75);
            if (middle == pet.x) {
                begin_activity(pet, goal, lines);
            } else {
                pet.activity = Moving{goal, middle, pet.room, running};
            }
            return;
        }
        case GoalKind::litter_box:
        case GoalKind::crate:
            // The box and crate can't be brought over, so the goal is dropped and the pet stands.
            pet.activity = Idle{PetPose::standing};
            return;
        case GoalKind::go_outside:
            // The pet is placed by the kitchen's back door before beginning, and begin_activity
            // then moves it into the yard.
            pet.room = Room::kitchen;
            pet.x = 0.9;
            begin_activity(pet, goal, lines);
            return;
        default:
            begin_activity(pet, goal, lines);
            return;
    }
}

void begin_activity(Pet& pet, const Goal& goal, Lines& lines) {
    // Cleared each time any activity begins.
    pet.all_rooms_reachable = false;
    switch (goal.kind) {
        case GoalKind::pose:
            pet.activity = Idle{goal.pose};
            return;
        case GoalKind::drink:
            pet.activity = Drinking{5};
            return;
        case GoalKind::sleep:
            pet.activity = Sleeping{};
            return;
        case GoalKind::go_outside:
            pet.room = Room::back_yard;
            // Starts just inside the yard, near the back door.
            pet.x = 0.08;
            pet.activity = InYard{0, 1.0, 0.4, PetPose::sniffing, 0};
            lines.push_back(
                say(fill("You open the back door and {} trots out into the yard.", {pet.name}),
                    SoundId::door, back_door_pan));
            return;
        case GoalKind::wait_at_door:
            pet.activity = Idle{PetPose::waiting_by_door};
            // Waiting at the door pushes only a scratch cue, without narration.
            lines.push_back(cue(SoundId::scratch_door, pet_pan(pet)));
            return;
        case GoalKind::practice:
            // The practice starts on the goal's trick, with fixed starting values for its other
            // fields.
            pet.activity = Practicing{goal.trick, 1.0, 0, 3, 0, 0};
            return;
        case GoalKind::eat:
            begin_eating(pet, lines);
            return;
        case GoalKind::play:
        case GoalKind::play_toy:
            begin_play(pet, goal, lines);
            return;
        case GoalKind::do_trick:
            begin_trick(pet, goal.trick, lines);
            return;
        case GoalKind::zoomies:
            begin_zoomies(pet, goal.laps, lines);
            return;
        case GoalKind::litter_box:
            begin_litter_box(pet, lines);
            return;
        case GoalKind::crate:
            begin_crate(pet, lines);
            return;
    }
    // A goal code no part of the game makes: the pet just stands there.
    pet.activity = Idle{PetPose::standing};
}

// Returns nothing when the current activity allows the action, otherwise a line saying why the pet
// can't do it now.
std::optional<NarrationLine> busy_reason(const Pet& pet, ActionWord action) {
    const std::string_view name = pet.name;
    const auto refusal = [](std::string text) {
        return std::optional<NarrationLine>(say(std::move(text)));
    };
    return std::visit(
        [&](const auto& state) -> std::optional<NarrationLine> {
            using T = std::decay_t<decltype(state)>;
            if constexpr (std::is_same_v<T, Eating>) {
                return refusal(
                    fill("{} is busy eating. Let {} finish first.", {name, her_him(pet.sex)}));
            } else if constexpr (std::is_same_v<T, Drinking>) {
                return refusal(fill("{} is busy drinking.", {name}));
            } else if constexpr (std::is_same_v<T, Playing>) {
                // Play is allowed while already playing; every other action is refused.
                if (action == ActionWord::play) return std::nullopt;
                return refusal(fill("{} is busy playing.", {name}));
            } else if constexpr (std::is_same_v<T, InYard>) {
                return refusal(
                    fill("{} is out in the back yard. Let {} in first.", {name, her_him(pet.sex)}));
            } else if constexpr (std::is_same_v<T, OnWalk>) {
                return refusal(fill("You're out on a walk with {} right now.", {name}));
            } else if constexpr (std::is_same_v<T, EatingTreat>) {
                return refusal(fill("{} is busy with {} treat.", {name, her_his(pet.sex)}));
            } else if constexpr (std::is_same_v<T, Practicing>) {
                return refusal(fill(
                    "You're in the middle of training {}. Let the practice finish first.", {name}));
            } else if constexpr (std::is_same_v<T, DoingTrick>) {
                return refusal(fill("{} is in the middle of a trick.", {name}));
            } else if constexpr (std::is_same_v<T, Away>) {
                if (state.place == AwayPlace::store) {
                    return refusal(fill("You're at the pet store with {}.", {name}));
                }
                if (state.place == AwayPlace::vet) {
                    return refusal(fill("{} is at the vet right now.", {name}));
                }
                return refusal(fill("You're at the {} with {}. It's almost over.",
                                    {show_title(*show_of(state)), name}));
            } else if constexpr (std::is_same_v<T, Grooming>) {
                return refusal(fill("{} is in the middle of being groomed.", {name}));
            } else if constexpr (std::is_same_v<T, OnOddJob>) {
                return refusal(fill("You're in the middle of an odd job: {}. It's almost done.",
                                    {odd_job_name_lower(state.job)}));
            } else if constexpr (std::is_same_v<T, InCrate>) {
                // The crate action itself must pass, and a dog with the door open can be called
                // out, so neither is refused.
                if (action == ActionWord::crate) return std::nullopt;
                if (pet.species == Species::dog && pet.crate_door_open) return std::nullopt;
                return refusal(
                    fill("{} is in {} {}. Let {} out first (Crate or carrier, in the "
                         "Things to do list).",
                         {name, her_his(pet.sex), crate_name(pet), her_him(pet.sex)}));
            } else if constexpr (std::is_same_v<T, Exploring>) {
                return refusal(
                    fill("{} is out exploring the neighborhood. {} will come home through "
                         "the pet door by {}self.",
                         {name, she_he_cap(pet.sex), her_him(pet.sex)}));
            } else {
                // Moving, idle, sleeping, being petted, busy and other unlisted states refuse
                // nothing.
                return std::nullopt;
            }
        },
        pet.activity);
}

// Does nothing unless the pet sleeps, so callers can always run it before starting something.
void wake_pet(Pet& pet, Lines& lines) {
    if (!std::holds_alternative<Sleeping>(pet.activity)) return;
    set_idle(pet, PetPose::standing, 30);
    lines.push_back(say(fill("{} wakes up and yawns.", {pet.name}), SoundId::yawn, pet_pan(pet)));
}

Lines walk_pet(Pet& pet, WalkKind walk) {
    // Cats are refused before any other check, with an extra note for outdoor cats.
    if (pet.species == Species::cat) {
        return {
            say(fill("{} is a cat, and cats don't go for walks on a leash. Play with {} instead "
                     "(P).{}",
                     {pet.name, her_him(pet.sex),
                      pet.outdoor ? " As an in-and-out cat, it goes out the back door (O) when "
                                    "it likes."
                                  : ""}))};
    }
    if (auto refusal = busy_reason(pet, ActionWord::walk)) return {std::move(*refusal)};
    // The sick guard runs after the busy check, so a busy message takes priority.
    if (auto refusal = too_sick_guard(pet)) return std::move(*refusal);
    Lines lines;
    wake_pet(pet, lines);
    // The pet is woken even when it then turns out too tired to walk.
    if (need(pet, Need::energy) < 10) {
        lines.push_back(say(fill("{} is too tired for a walk right now.", {pet.name})));
        return lines;
    }
    // Walk values past 2 are treated as a long walk for both the wording and the length.
    const auto kind = static_cast<uint8_t>(walk) > 2 ? WalkKind::long_walk : walk;
    const std::string article = kind == WalkKind::short_walk  ? "a short"
                                : kind == WalkKind::long_walk ? "a long"
                                                              : "a";
    lines.push_back(say(fill("You clip on {}'s leash and head out the front door for {} walk.",
                             {pet.name, article}),
                        SoundId::door, front_door_pan));
    pet.room = Room::living_room;
    // The pet starts by the front door, matching the door sound's pan.
    pet.x = 0.84;
    pet.activity = OnWalk{walk_length(kind), 8, 0, PetPose::walking, kind, 0};
    return lines;
}

double walk_length(WalkKind walk) {
    // Lengths by walk index: 60, 120, 180; any index past the end reads the last entry.
    static constexpr std::array<double, 3> lengths = {60, 120, 180};
    return lengths[std::min<size_t>(static_cast<size_t>(walk), lengths.size() - 1)];
}

Lines train_pet(Pet& pet, Trick trick) {
    if (auto refusal = busy_reason(pet, ActionWord::train)) return {std::move(*refusal)};
    if (auto refusal = too_sick_guard(pet)) return std::move(*refusal);
    // Any illness except old age blocks training, even when the sick guard lets it through.
    if (pet.sick != Illness::none && pet.sick != Illness::oldage) {
        return {say(fill("{} {} and doesn't feel up to training right now.",
                         {pet.name, illness_info(pet.sick).state}))};
    }
    Lines lines;
    wake_pet(pet, lines);
    // Training needs at least 15 energy, more than the 10 a walk needs.
    if (need(pet, Need::energy) < 15) {
        lines.push_back(say(fill("{} is too tired to train right now.", {pet.name})));
        return lines;
    }
    lines.push_back(say("Training time! You call " + pet.name + " over to practice " +
                        quoted(trick_name(pet.species, trick)) + "."));
    Goal goal{GoalKind::practice};
    goal.trick = trick;
    // Practice takes place at a fixed spot in the living room, with the pet running there.
    set_activity_goal(pet, 0.42, Room::living_room, goal, 1, lines);
    return lines;
}

Lines give_water(Pet& pet) {
    if (auto refusal = busy_reason(pet, ActionWord::water)) return {std::move(*refusal)};
    // A pet above 85 water need is not woken or moved; only the bowl is topped off.
    if (need(pet, Need::water) > 85) {
        return {say(fill("You top off the water bowl. {} isn't thirsty right now.", {pet.name}))};
    }
    Lines lines;
    wake_pet(pet, lines);
    // The wording follows reachability, matching whether set_activity_goal sends the pet to the
    // kitchen or to the middle of its own room.
    if (can_reach_room(pet, Room::kitchen)) {
        lines.push_back(say(fill("You fill {}'s water bowl with fresh water.", {pet.name})));
    } else {
        lines.push_back(say(fill("You fill {}'s water bowl and bring it to {} in {}.",
                                 {pet.name, her_him(pet.sex), room_name(pet.room)})));
    }
    set_activity_goal(pet, 0.32, Room::kitchen, Goal{GoalKind::drink}, 0, lines);
    return lines;
}

// Only cats can decline: one draw below 0.25 declines, and a second draw picks one of three lines
// by remainder modulo 3.
std::optional<std::string> cat_declines_play(Pet& pet) {
    if (pet.species != Species::cat) return std::nullopt;
    if (random_fraction(pet.seed) >= 0.25f) return std::nullopt;
    switch (xorshift_step(pet.seed) % 3) {
        case 0:
            return fill("{} looks at you, blinks slowly, and starts washing a paw instead.",
                        {pet.name});
        case 1:
            return fill("{} flicks {} tail and looks out the window instead.",
                        {pet.name, her_his(pet.sex)});
        default:
            return fill("{} yawns. Not right now, thank you.", {pet.name});
    }
}

}  // namespace tw
