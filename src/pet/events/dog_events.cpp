/*
 * Starts a dog's random events and picks its favourite toy. Many starters narrate and then either
 * send the dog walking or running to a pose at a fixed place through tell_and_go, or keep it where
 * it is with tell_and_stay; a few only narrate. The yard events change the InYard state only while
 * the dog is actually out there. Needs, money, grooming and issue state are changed directly.
 * Every starter returns true except start_dog_brings_toy without a toy and start_zoomies, whose
 * laps leave nothing under way.
 */
#include "pet/events/dog_events.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/money.h"
#include "base/random.h"
#include "base/text.h"
#include "pet/activity_start.h"
#include "pet/care_play.h"
#include "pet/cats/cat_commands.h"
#include "pet/earnings.h"
#include "pet/events/event_table.h"
#include "pet/issues.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"
#include "pet/store.h"

namespace tw {

namespace {

// Cast to set_activity_goal's uint8_t pace, so walks is 0 and runs is 1; zoomies_laps passes 1
// directly.
enum class Pace : uint8_t { walks = 0, runs = 1 };

// Says the line and sends the dog to a place to stand, sit or lie there.
void tell_and_go(Pet& pet, NarrationLine line, double x, Room room, PetPose pose, Pace pace,
                 Lines& lines) {
    // The narration goes in before set_activity_goal receives the same lines, so it comes first.
    lines.push_back(std::move(line));
    Goal goal{GoalKind::pose};
    goal.pose = pose;
    // The dog travels there rather than appearing, unlike the cat's Spot events, so pace decides
    // how it gets there.
    set_activity_goal(pet, x, room, goal, static_cast<uint8_t>(pace), lines);
}

// The yard events only change what a dog does out there while it is there.
InYard* in_yard(Pet& pet) {
    // Null for any other activity; each caller checks it, so outside the yard only the line is
    // said.
    return std::get_if<InYard>(&pet.activity);
}

}  // namespace

bool start_mailman(Pet& pet, PetEvent&, Lines& lines) {
    const std::string_view name = pet.name;
    add_need(pet, Need::fun, 3);
    // The bark pans from the window at 0.84, where the dog is running to, not from where it
    // starts.
    tell_and_go(pet,
                say(fill("The mailman comes up the walk. {} races to the front "
                         "window, barking like crazy! A bit of mail drops through "
                         "the slot.",
                         {name}),
                    SoundId::bark, place_pan(0.84)),
                0.84, Room::living_room, PetPose::standing, Pace::runs, lines);
    return true;
}

bool start_dog_brings_toy(Pet& pet, PetEvent& event, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    // A position in supplies.toys; its kind is read before the dog moves.
    const auto toy = favourite_toy(pet);
    if (!toy) return false;
    const ToyKind toy_kind = pet.supplies.toys[*toy].kind;
    tell_and_go(pet,
                say(fill("{} trots over with {} {} and drops it at your feet, tail "
                         "wagging. Play now (P) and {} will be extra happy.",
                         {name, her_his(sex), toy_look(toy_kind).name, she_he(sex)}),
                    SoundId::tags_jingle, pet_pan(pet)),
                0.42, Room::living_room, PetPose::sitting, Pace::walks, lines);
    // The event's argument keeps the toy's kind, as the cat's version does.
    event.arg = static_cast<uint64_t>(toy_kind);
    return true;
}

bool start_loose_change(Pet& pet, PetEvent&, Lines& lines) {
    const std::string_view name = pet.name;
    // One plus a draw from the pet's seed below 3, so never less than 1.
    const int64_t amount = 1 + static_cast<int64_t>(random_below(pet.seed, 3));
    // Goes through earn_money, so any debt takes it first, while the line still names the full
    // amount found.
    earn_money(pet.supplies, amount);
    tell_and_go(pet,
                say(fill("{} sniffs under the couch and noses out some loose change! "
                         "You find {}.",
                         {name, money_text(amount)}),
                    SoundId::tags_jingle, place_pan(0.38)),
                0.38, Room::living_room, PetPose::sniffing, Pace::walks, lines);
    return true;
}

bool start_leans_and_sighs(Pet& pet, PetEvent&, Lines& lines) {
    const std::string_view name = pet.name;
    add_need(pet, Need::attention, 10);
    tell_and_go(
        pet,
        say(fill("{} comes over, leans against your legs, and lets out a big, happy sigh.", {name}),
            SoundId::panting, pet_pan(pet)),
        0.42, Room::living_room, PetPose::sitting, Pace::walks, lines);
    return true;
}

bool start_belly_rub(Pet& pet, PetEvent&, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    tell_and_go(pet,
                say(fill("{} flops over on {} back by your feet and looks up at you. "
                         "{} wants a belly rub!",
                         {name, her_his(sex), she_he_cap(sex)}),
                    SoundId::tags_jingle, pet_pan(pet)),
                0.42, Room::living_room, PetPose::on_back, Pace::walks, lines);
    // Set after the goal is given: the dog lies on its back with an idle timer of 60.
    pet.idle_timer = 60;
    return true;
}

bool start_snoring(Pet& pet, PetEvent&, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    // Narration only: no sound, pan, move or change to the dog.
    lines.push_back(say(fill("{} is snoring loudly in {} sleep.", {name, her_his(sex)})));
    return true;
}

bool start_dreaming(Pet& pet, PetEvent&, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    lines.push_back(say(fill("{} is dreaming: little muffled woofs, and {} paws twitch "
                             "like {} is running.",
                             {name, her_his(sex), she_he(sex)}),
                        SoundId::happy_yip, pet_pan(pet)));
    return true;
}

bool start_tail_chase(Pet& pet, PetEvent& event, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    // Fun rises as the dog spins in place for event.left seconds.
    add_need(pet, Need::fun, 5);
    tell_and_stay(pet,
                  say(fill("{} spots {} own tail and spins around and around, chasing it!",
                           {name, her_his(sex)}),
                      SoundId::happy_yip, pet_pan(pet)),
                  event.left, PetPose::playing, lines);
    return true;
}

bool start_shoe(Pet& pet, PetEvent& event, Lines& lines) {
    const std::string_view name = pet.name;
    tell_and_stay(pet,
                  say(fill("{} found one of your shoes and is chewing on it!", {name}),
                      SoundId::squeaky_toy, pet_pan(pet)),
                  event.left, PetPose::lying_down, lines);
    // The shoe reveals the chewing issue, the one mischief_answer later reports progress on.
    reveal_issue(pet, IssueKind::chews);
    return true;
}

bool start_trash_can(Pet& pet, PetEvent&, Lines& lines) {
    const std::string_view name = pet.name;
    tell_and_go(pet,
                say(fill("Crash! {} tipped over the kitchen trash can and is nosing "
                         "through it.",
                         {name}),
                    SoundId::sniff, place_pan(0.15)),
                0.15, Room::kitchen, PetPose::sniffing, Pace::walks, lines);
    return true;
}

bool start_sock(Pet& pet, PetEvent& event, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    tell_and_stay(pet,
                  say(fill("{} runs past with one of your socks in {} mouth, "
                           "play-bowing and waiting for you to chase {}!",
                           {name, her_his(sex), her_him(sex)}),
                      SoundId::happy_yip, pet_pan(pet)),
                  event.left, PetPose::playing, lines);
    return true;
}

bool start_digging(Pet& pet, PetEvent& event, Lines& lines) {
    const std::string_view name = pet.name;
    lines.push_back(say(fill("{} is digging a hole in the yard, dirt flying everywhere!", {name}),
                        SoundId::scratch_door, pet_pan(pet)));
    // Outside the yard only the line is said; in the yard the dog sniffs until its next change
    // after event.left.
    if (InYard* yard = in_yard(pet)) {
        yard->next_in = event.left;
        yard->pose = PetPose::sniffing;
    }
    return true;
}

bool start_begging(Pet& pet, PetEvent&, Lines& lines) {
    const std::string_view name = pet.name;
    tell_and_go(pet,
                say(fill("It's your dinner time, and {} sits by the table with big, "
                         "begging eyes.",
                         {name}),
                    SoundId::whine, place_pan(0.6)),
                0.55, Room::kitchen, PetPose::sitting, Pace::walks, lines);
    return true;
}

bool start_squirrel(Pet& pet, PetEvent&, Lines& lines) {
    const std::string_view name = pet.name;
    add_need(pet, Need::fun, 5);
    lines.push_back(say(fill("A squirrel runs along the fence! {} barks and races after "
                             "it, but it's gone up the tree.",
                             {name}),
                        SoundId::bark, place_pan(0.9)));
    if (InYard* yard = in_yard(pet)) {
        // The wait is raised to at least 6, but a longer one is kept: 10 stays 10, 2 becomes 6.
        yard->next_in = std::max(yard->next_in, 6.0);
        // The dog heads to 0.85, near the fence where the line is panned at 0.9.
        yard->target_x = 0.85;
        yard->pose = PetPose::standing;
    }
    return true;
}

bool start_cat_outside(Pet& pet, PetEvent&, Lines& lines) {
    const std::string_view name = pet.name;
    tell_and_go(pet,
                say(fill("{} spots a cat outside the front window and barks at it!", {name}),
                    SoundId::bark, place_pan(0.84)),
                0.84, Room::living_room, PetPose::standing, Pace::runs, lines);
    return true;
}

bool start_neighbor_dog(Pet& pet, PetEvent&, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    // The answering bark comes from the far side of the room.
    lines.push_back(cue(SoundId::bark, pet.x < 0.5 ? 0.95f : -0.95f));
    lines.push_back(say(fill("A neighbor's dog barks down the street. {} perks up {} "
                             "ears and answers with a woof!",
                             {name, her_his(sex)}),
                        SoundId::bark, pet_pan(pet)));
    return true;
}

bool start_thunderstorm(Pet& pet, PetEvent&, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    // Runs to lie under the kitchen table at 0.6, where the line says it hides.
    tell_and_go(pet,
                say(fill("Thunder rumbles outside, and rain pounds on the roof. {} "
                         "is scared and hides under the kitchen table, shaking. Pet "
                         "or cuddle {} to comfort {1}.",
                         {name, her_him(sex)}),
                    SoundId::whine, pet_pan(pet)),
                0.6, Room::kitchen, PetPose::lying_down, Pace::runs, lines);
    return true;
}

bool start_smelly_roll(Pet& pet, PetEvent&, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    constexpr size_t bath = groom_slot(GroomKind::bath);
    // Caps the bath level at 10 without raising it: 80 drops to 10, 4 stays 4.
    pet.grooming[bath] = std::min(pet.grooming[bath], 10.0);
    // The bath warning counts as given.
    pet.groom_warned[bath] = 3;
    // Restarts the bath nag countdown at 7200.
    pet.nag_in.grooming[bath] = 7200;
    lines.push_back(say(fill("{} finds something smelly in the yard and rolls around in "
                             "it. Phew! {} needs a bath (Give {0} a bath, in the Things to "
                             "do list).",
                             {name, she_he_cap(sex)}),
                        SoundId::sniff, pet_pan(pet)));
    if (InYard* yard = in_yard(pet)) {
        // In the yard the dog rolls on its back, with its next change after 6.
        yard->next_in = 6;
        yard->pose = PetPose::on_back;
    }
    return true;
}

void zoomies_laps(Pet& pet, Lines& lines) {
    Goal goal{GoalKind::zoomies};
    goal.laps = 2;
    // Two laps toward x 0.5 in the kitchen, or in the bedroom when the dog is already in the
    // kitchen, at running pace (1).
    set_activity_goal(pet, 0.5, pet.room == Room::kitchen ? Room::bedroom : Room::kitchen, goal, 1,
                      lines);
}

// The laps are the whole of it: nothing stays under way.
bool start_zoomies(Pet& pet, PetEvent&, Lines& lines) {
    add_need(pet, Need::fun, 10);
    lines.push_back(say(fill("{} gets the zoomies! {} tears around the house in wild laps.",
                             {pet.name, she_he_cap(pet.sex)})));
    zoomies_laps(pet, lines);
    return false;
}

bool compare_toy_preference(const Pet& pet, size_t a, size_t b) {
    const auto like = [&](size_t position) {
        return pet.toy_likes[toy_slot(pet.supplies.toys[position].kind)];
    };
    // Strictly greater, so equally liked toys compare false both ways and a stable sort keeps them
    // in list order.
    return like(a) > like(b);
}

std::optional<size_t> favourite_toy(const Pet& pet) {
    const std::vector<size_t> toys = toy_list(pet);
    // No toys gives nullopt, which start_dog_brings_toy and mischief_answer treat as nothing to
    // offer.
    if (toys.empty()) return std::nullopt;
    // The first position toy_list gives; no sorting happens here.
    return toys.front();
}

void run_dog_event(Pet& pet, EventKind kind, uint64_t arg, Lines& lines) {
    start_event(pet, Species::dog, kind, arg, lines);
}

}  // namespace tw
