/*
 * Carries out the player's care commands for one pet and builds the narration each one returns.
 * Most commands share one order: a busy or too-sick refusal, then `wake_pet`, then the command's
 * own checks, then either a new activity set on the pet or a goal passed to `set_activity_goal`.
 * Needs, bond, issue progress and the pet's current event are changed along the way, so the order
 * of the checks decides what a refused command still does. Play and tricks send the pet to the
 * player's seat in the living room; bedtime sends it to the bedroom.
 */
#include "pet/care_play.h"

#include <algorithm>

#include "base/text.h"
#include "pet/activity_start.h"
#include "pet/cats/belly_trap.h"
#include "pet/cats/cat_commands.h"
#include "pet/illness.h"
#include "pet/issues.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"
#include "pet/store.h"
#include "pet/supply_lines.h"
#include "pet/tricks.h"

namespace tw {

namespace {

// Where the player sits: games and tricks happen there.
constexpr double player_x = 0.42;

bool is_cat(const Pet& pet) {
    return pet.species == Species::cat;
}

// The busy refusal for the action word, then the too-sick one.
std::optional<Lines> refusal(const Pet& pet, ActionWord action) {
    if (auto line = busy_reason(pet, action)) return Lines{std::move(*line)};
    return too_sick_guard(pet);
}

// One comfort reply: its text with `{}` fills, the sound it plays and how much attention it adds.
struct ComfortRow {
    const char* text;
    SoundId sound;
    double attention;
};

// By kind: the cat's row, then the dog's. Each text takes the fills its
// comment names, in order.
constexpr ComfortRow comfort_rows[4][2] = {
    {
        // name, She/He, her/his
        {"You stroke {} from head to tail. {} arches {} back and purrs.", SoundId::purr, 30},
        // name, She/He
        {"You pet {}. {} leans into your hand.", SoundId::tags_jingle, 30},
    },
    {
        // name, her/his
        {"{} rolls over and lets you rub {} belly, just this once, purring.", SoundId::purr, 30},
        // name, Her/His
        {"{} rolls over for a belly rub. {} back leg kicks happily.", SoundId::panting, 40},
    },
    {
        // name, her/his, Her/His, she/he
        {"You scratch under {}'s chin and behind {} ears. {} eyes close, and {} purrs like a "
         "little motor.",
         SoundId::purr, 35},
        // name, She/He, her/his
        {"You scratch behind {}'s ears. {} tilts {} head and groans happily.", SoundId::happy_yip,
         35},
    },
    {
        // name
        {"{} curls up in your lap, kneads a little, and settles down purring.", SoundId::purr, 45},
        // name
        {"{} snuggles up against you and sighs happily.", SoundId::panting, 50},
    },
};

// Picks the row by kind and species, then fills it with the pronouns that row's text expects. Each
// case must pass exactly as many fills, in the same order, as the comments over `comfort_rows`
// list. The cuddle rows, reached through `default`, take the name alone.
std::string comfort_text(const Pet& pet, ComfortKind kind) {
    // The kind's underlying value is the row index, so the rows of `comfort_rows` must stay in the
    // order of `ComfortKind`.
    const ComfortRow& row = comfort_rows[static_cast<size_t>(kind)][is_cat(pet) ? 0 : 1];
    const std::string cap_her_his = capitalize_first(her_his(pet.sex));
    switch (kind) {
        case ComfortKind::pet:
            return is_cat(pet) ? fill(row.text, {pet.name, she_he_cap(pet.sex), her_his(pet.sex)})
                               : fill(row.text, {pet.name, she_he_cap(pet.sex)});
        case ComfortKind::belly_rub:
            return fill(row.text, {pet.name, is_cat(pet) ? her_his(pet.sex) : cap_her_his});
        case ComfortKind::scratch_ears:
            return is_cat(pet)
                       ? fill(row.text, {pet.name, her_his(pet.sex), cap_her_his, she_he(pet.sex)})
                       : fill(row.text, {pet.name, she_he_cap(pet.sex), her_his(pet.sex)});
        default:
            return fill(row.text, {pet.name});
    }
}

}  // namespace

// Ranks by the like value at the toy's slot in `toy_likes`, highest first. `stable_sort` keeps
// equal likes in list order: likes 3, 5, 3 at positions 0, 1, 2 give 1, 0, 2.
std::vector<size_t> toy_list(const Pet& pet) {
    std::vector<size_t> toys = items_of_kind_class(pet);
    const auto like = [&](size_t position) {
        return pet.toy_likes[toy_slot(pet.supplies.toys[position].kind)];
    };
    std::stable_sort(toys.begin(), toys.end(),
                     [&](size_t a, size_t b) { return like(a) > like(b); });
    return toys;
}

std::vector<ToyChoice> toy_choices(const Pet& pet) {
    std::vector<ToyChoice> rows;
    for (const size_t position : toy_list(pet)) {
        rows.push_back({position, item_condition(pet, position)});
    }
    // The box row carries no toy, which `play_with_pet` plays as a game without a toy.
    rows.push_back({std::nullopt, "An empty cardboard box (free)"});
    return rows;
}

Lines play_with_pet(Pet& pet, std::optional<size_t> toy) {
    if (auto refused = refusal(pet, ActionWord::play)) return std::move(*refused);
    if (std::holds_alternative<Playing>(pet.activity)) {
        return {say(fill("You're already playing with {}.", {pet.name}))};
    }
    Lines lines;
    // The pet is woken before the energy check, so a tired pet is still woken and its wake line is
    // kept ahead of the refusal.
    wake_pet(pet, lines);
    // Energy below 15 refuses the game; exactly 15 plays.
    if (need(pet, Need::energy) < 15) {
        lines.push_back(say(fill("{} is too tired to play right now.", {pet.name})));
        return lines;
    }
    if (pet.event.kind == EventKind::brings_toy) {
        // Any game answers the toy that was brought, not only that toy.
        pet.event.kind = EventKind::none;
        add_need(pet, Need::attention, 15);
        lines.push_back(say(fill("{} is extra happy you played right away!", {pet.name})));
    }
    Goal goal{GoalKind::play};
    // A position past the end of the toys list falls back to a plain game rather than failing.
    if (toy && *toy < pet.supplies.toys.size()) {
        goal.kind = GoalKind::play_toy;
        goal.toy = *toy;
    }
    // Running 1 makes the pet hurry to the player's seat; the game itself begins when the goal is
    // reached.
    set_activity_goal(pet, player_x, Room::living_room, goal, 1, lines);
    return lines;
}

Lines comfort_pet(Pet& pet, ComfortKind kind) {
    // Any kind beyond cuddle is treated as cuddle, which also keeps the index into `comfort_rows`
    // in range.
    kind = std::min(kind, ComfortKind::cuddle);
    // The walk case is answered before the busy check and without any bond or issue progress.
    if (std::holds_alternative<OnWalk>(pet.activity)) {
        // Out on the leash every kind of comfort is a quick pat.
        add_need(pet, Need::attention, 20);
        return {say(fill("You stop and give {} a pat. {} wags {} tail.",
                         {pet.name, she_he_cap(pet.sex), her_his(pet.sex)}),
                    SoundId::tags_jingle, 0)};
    }
    if (auto line = busy_reason(pet, ActionWord::pet)) return {std::move(*line)};
    // A sleeping pet is comforted without being woken and without bond or issue progress.
    if (std::holds_alternative<Sleeping>(pet.activity)) {
        add_need(pet, Need::attention, 15);
        if (is_cat(pet)) {
            return {say(fill("You gently stroke {} while {} sleeps. {} purrs without even "
                             "waking up.",
                             {pet.name, she_he(pet.sex), she_he_cap(pet.sex)}),
                        SoundId::purr, pet_pan(pet))};
        }
        return {say(fill("You gently pet {} while {} sleeps. {} tail thumps on the bed.",
                         {pet.name, she_he(pet.sex), capitalize_first(her_his(pet.sex))}))};
    }
    // A dying pet gets attention and a reminder to see the vet, but no comfort row and no change
    // of activity.
    if (pet.dying) {
        add_need(pet, Need::attention, 30);
        return {
            say(fill("You gently stroke {}. {} looks up at you and gives your hand a weak "
                     "lick. {} needs the vet now: press V.",
                     {pet.name, she_he_cap(pet.sex), she_he_cap(pet.sex)}))};
    }
    // Only a cat's belly rub can spring the trap; when it does, this command ends here, without
    // the bond and issue progress below.
    if (kind == ComfortKind::belly_rub && is_cat(pet)) {
        if (auto trap = belly_rub_trap(pet)) {
            pet.activity = BeingPetted{4, ComfortKind::belly_rub};
            return {std::move(*trap)};
        }
    }
    add_bond(pet, 1);
    report_issue_progress(pet, IssueKind::shy, 0.03);
    report_issue_progress(pet, IssueKind::alone, 0.02);

    // Same row as `comfort_text` picks, for its sound and attention.
    const ComfortRow& row = comfort_rows[static_cast<size_t>(kind)][is_cat(pet) ? 0 : 1];
    Lines lines{say(comfort_text(pet, kind), row.sound, pet_pan(pet))};
    add_need(pet, Need::attention, row.attention);
    pet.activity = BeingPetted{5, kind};

    // The two events are handled one at a time: a belly rub during a belly-rub event is used
    // first, so a thunderstorm then stays. A dog's belly rub during that event adds 40 plus 20, 60
    // attention in all.
    if (pet.event.kind == EventKind::belly_rub && kind == ComfortKind::belly_rub) {
        pet.event.kind = EventKind::none;
        add_need(pet, Need::attention, 20);
        lines.push_back(say(fill("{} wiggles with joy. That's exactly what {} wanted!",
                                 {pet.name, she_he(pet.sex)})));
    } else if (pet.event.kind == EventKind::thunderstorm) {
        pet.event.kind = EventKind::none;
        add_need(pet, Need::attention, 20);
        lines.push_back(
            say(fill("You hold {} close and talk softly. {} stops shaking. The "
                     "thunder still rumbles, but {} feels safe with you.",
                     {pet.name, she_he_cap(pet.sex), she_he(pet.sex)})));
    }
    return lines;
}

Lines groom(Pet& pet, GroomKind kind) {
    // Kinds beyond bath count as a bath.
    kind = std::min(kind, GroomKind::bath);
    if (auto refused = refusal(pet, ActionWord::groom)) return std::move(*refused);
    Lines lines;
    wake_pet(pet, lines);
    const bool hairless = breed_traits(pet).hairless != 0;
    switch (kind) {
        case GroomKind::brush:
            // Brushing a hairless pet stops here: it is already woken, but no grooming activity is
            // set.
            if (hairless) {
                lines.push_back(
                    say(fill("{} is a Sphynx, with no fur to brush. A bath now and "
                             "then keeps {} skin nice.",
                             {pet.name, her_his(pet.sex)})));
                return lines;
            }
            lines.push_back(say(
                is_cat(pet) ? fill("You get out the brush and start brushing {}. {} purrs and "
                                   "pushes {} cheek against it.",
                                   {pet.name, she_he_cap(pet.sex), her_his(pet.sex)})
                            : fill("You get out the brush and start brushing {}'s coat. {} leans "
                                   "into it.",
                                   {pet.name, she_he_cap(pet.sex)}),
                SoundId::tags_jingle, pet_pan(pet)));
            break;
        case GroomKind::nails:
            lines.push_back(say(
                is_cat(pet) ? fill("You get out the cat nail clippers and gently press {}'s paw "
                                   "so the claws come out.",
                                   {pet.name})
                            : fill("You get out the nail clippers. {} lies down and gives you {} "
                                   "paw.",
                                   {pet.name, her_his(pet.sex)}),
                SoundId::tags_jingle, pet_pan(pet)));
            break;
        default:
            // Only a hairless cat gets the calm bath text; a hairless dog is bathed like any dog.
            if (is_cat(pet) && hairless) {
                lines.push_back(
                    say(fill("You run a warm bath in the sink and lower {} in. {} "
                             "doesn't mind; the warm water feels nice on {} bare "
                             "skin.",
                             {pet.name, she_he_cap(pet.sex), her_his(pet.sex)})));
            } else if (is_cat(pet)) {
                lines.push_back(
                    say(fill("You run a little warm water in the sink and lower {} "
                             "in. {} is not happy about this at all, and tells you "
                             "so.",
                             {pet.name, she_he_cap(pet.sex)})));
            } else {
                lines.push_back(
                    say(fill("You run a warm bath and lift {} in. You lather {} up "
                             "with dog shampoo.",
                             {pet.name, her_him(pet.sex)})));
            }
            // Any bath ends a smelly-roll event, whatever the species.
            if (pet.event.kind == EventKind::smelly_roll) pet.event.kind = EventKind::none;
            break;
    }
    // One length per slot that `groom_slot` gives, used as the grooming activity's first value.
    static constexpr double grooming_seconds[3] = {10, 8, 12};
    pet.activity = Grooming{grooming_seconds[groom_slot(kind)], kind};
    return lines;
}

Lines go_to_sleep(Pet& pet) {
    // Checks run in this order: busy, already asleep, dying, then energy.
    if (auto line = busy_reason(pet, ActionWord::bed)) return {std::move(*line)};
    if (std::holds_alternative<Sleeping>(pet.activity)) {
        return {say(fill("{} is already asleep.", {pet.name}))};
    }
    if (pet.dying) {
        return {say(fill("{} is lying very still. {} needs the vet right now: press V.",
                         {pet.name, she_he_cap(pet.sex)}))};
    }
    // Energy above 70 refuses; exactly 70 goes to bed.
    if (need(pet, Need::energy) > 70) {
        return {say(fill("{} isn't sleepy right now.", {pet.name}))};
    }
    Lines lines;
    // The line is pushed before the goal is set, so it precedes any narration `set_activity_goal`
    // adds. Running 0 means the pet walks there.
    if (is_cat(pet)) {
        lines.push_back(say(fill("{} hops up on your bed and curls up for a nap.", {pet.name})));
        set_activity_goal(pet, 0.62, Room::bedroom, Goal{GoalKind::sleep}, 0, lines);
    } else {
        lines.push_back(
            say(fill("{} heads to {} bed for some sleep.", {pet.name, her_his(pet.sex)})));
        set_activity_goal(pet, 0.3, Room::bedroom, Goal{GoalKind::sleep}, 0, lines);
    }
    return lines;
}

Lines clean_up_mess(Pet& pet) {
    // The mess is cleared before the check, so `mess_room` is `no_room` after every call; the
    // stored byte is cast back to a `Room` for its name.
    const uint8_t room = pet.mess_room;
    pet.mess_room = no_room;
    if (room == no_room) return {say("There's nothing to clean up.")};
    return {say(
        fill("You clean up the mess in {}. All better.", {room_name(static_cast<Room>(room))}))};
}

Lines do_trick(Pet& pet, Trick trick) {
    const std::vector<Trick> learnable = learnable_tricks(pet);
    // The species check runs before the busy check, so a trick the species can't learn is refused
    // even while the pet is busy.
    if (std::find(learnable.begin(), learnable.end(), trick) == learnable.end()) {
        return {say(fill("That isn't a trick a {} can learn.", {is_cat(pet) ? "cat" : "dog"}))};
    }
    if (auto refused = refusal(pet, ActionWord::trick)) return std::move(*refused);
    // A skill below `known_skill` means the trick is still being learned and must be trained
    // first.
    if (pet.skills[static_cast<size_t>(trick)] < known_skill) {
        return {say(fill("{} doesn't know \"{}\" yet. Press R to train.",
                         {pet.name, trick_name(pet.species, trick)}))};
    }
    Lines lines;
    wake_pet(pet, lines);
    lines.push_back(say(
        fill("You call {} over and say \"{}\"", {pet.name, trick_command(pet.species, trick)})));
    Goal goal{GoalKind::do_trick};
    goal.trick = trick;
    set_activity_goal(pet, player_x, Room::living_room, goal, 1, lines);
    return lines;
}

}  // namespace tw
