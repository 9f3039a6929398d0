#include "pet/events/dog_events.h"

#include <algorithm>
#include <array>

#include "base/money.h"
#include "base/random.h"
#include "base/text.h"
#include "pet/activity.h"
#include "pet/care_play.h"
#include "pet/cats/cat_commands.h"
#include "pet/cats/cat_events.h"
#include "pet/earnings.h"
#include "pet/events/answers.h"
#include "pet/events/event_table.h"
#include "pet/issues.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"
#include "pet/store.h"

namespace tw {

namespace {

// Sends the dog to a place to stand, sit or lie there.
void go_pose(Pet& pet, double x, Room room, uint8_t pose, bool running, Lines& lines) {
    Goal goal{GoalKind::pose};
    goal.pose = pose;
    set_activity_goal(pet, x, room, goal, running ? 1 : 0, lines);
}

void busy(Pet& pet, double time_left, PetPose pose) {
    pet.activity = Busy{time_left, static_cast<uint8_t>(pose)};
}

// The yard events only change what a dog does out there while it is there.
InYard* in_yard(Pet& pet) {
    return std::get_if<InYard>(&pet.activity);
}

constexpr uint8_t stand = 0;
constexpr uint8_t sit = 3;
constexpr uint8_t lie = 4;
constexpr uint8_t belly_up = 9;
constexpr uint8_t nose_down = 10;

std::optional<double> start_mailman(Pet& pet, Lines& lines) {
    const std::string_view name = pet.name;
    add_need(pet, Need::fun, 3);
    lines.push_back(say(fill("The mailman comes up the walk. {} races to the front "
                             "window, barking like crazy! A bit of mail drops through "
                             "the slot.",
                             {name}),
                        SoundId::bark, place_pan(0.84)));
    go_pose(pet, 0.84, Room::living_room, stand, true, lines);
    return 40;
}

std::optional<double> start_brings_toy(Pet& pet, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    const auto toy = favourite_toy(pet);
    if (!toy) return std::nullopt;
    const uint64_t toy_kind = std::min<uint64_t>(pet.supplies.toys[*toy].kind, 9);
    lines.push_back(say(fill("{} trots over with {} {} and drops it at your feet, tail "
                             "wagging. Play now (P) and {} will be extra happy.",
                             {name, her_his(sex), toy_look(toy_kind).name, she_he(sex)}),
                        SoundId::tags_jingle, pet_pan(pet)));
    go_pose(pet, 0.42, Room::living_room, sit, false, lines);
    pet.event = PetEvent{EventKind::brings_toy, toy_kind, 60};
    return std::nullopt;
}

std::optional<double> start_loose_change(Pet& pet, Lines& lines) {
    const std::string_view name = pet.name;
    const int64_t amount = 1 + static_cast<int64_t>(random_below(pet.seed, 3));
    earn_money(pet.supplies, amount);
    lines.push_back(say(fill("{} sniffs under the couch and noses out some loose change! "
                             "You find {}.",
                             {name, money_text(amount)}),
                        SoundId::tags_jingle, place_pan(0.38)));
    go_pose(pet, 0.38, Room::living_room, nose_down, false, lines);
    return 20;
}

std::optional<double> start_leans_and_sighs(Pet& pet, Lines& lines) {
    const std::string_view name = pet.name;
    add_need(pet, Need::attention, 10);
    lines.push_back(
        say(fill("{} comes over, leans against your legs, and lets out a big, happy sigh.", {name}),
            SoundId::panting, pet_pan(pet)));
    go_pose(pet, 0.42, Room::living_room, sit, false, lines);
    return 15;
}

std::optional<double> start_belly_rub(Pet& pet, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    lines.push_back(say(fill("{} flops over on {} back by your feet and looks up at you. "
                             "{} wants a belly rub!",
                             {name, her_his(sex), she_he_cap(sex)}),
                        SoundId::tags_jingle, pet_pan(pet)));
    go_pose(pet, 0.42, Room::living_room, belly_up, false, lines);
    pet.idle_timer = 60;
    return 45;
}

std::optional<double> start_snoring(Pet& pet, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    lines.push_back(say(fill("{} is snoring loudly in {} sleep.", {name, her_his(sex)})));
    return 20;
}

std::optional<double> start_dreaming(Pet& pet, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    lines.push_back(say(fill("{} is dreaming: little muffled woofs, and {} paws twitch "
                             "like {} is running.",
                             {name, her_his(sex), she_he(sex)}),
                        SoundId::happy_yip, pet_pan(pet)));
    return 15;
}

std::optional<double> start_tail_chase(Pet& pet, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    add_need(pet, Need::fun, 5);
    lines.push_back(say(
        fill("{} spots {} own tail and spins around and around, chasing it!", {name, her_his(sex)}),
        SoundId::happy_yip, pet_pan(pet)));
    busy(pet, 6, PetPose::playing);
    return 6;
}

std::optional<double> start_shoe(Pet& pet, Lines& lines) {
    const std::string_view name = pet.name;
    lines.push_back(say(fill("{} found one of your shoes and is chewing on it! {}",
                             {name, event_prompt(pet, EventKind::shoe)}),
                        SoundId::squeaky_toy, pet_pan(pet)));
    busy(pet, 90, PetPose::lying_down);
    reveal_issue(pet, IssueKind::chews);
    return 90;
}

std::optional<double> start_trash_can(Pet& pet, Lines& lines) {
    const std::string_view name = pet.name;
    lines.push_back(say(fill("Crash! {} tipped over the kitchen trash can and is nosing "
                             "through it. {}",
                             {name, event_prompt(pet, EventKind::trash_can)}),
                        SoundId::sniff, place_pan(0.15)));
    go_pose(pet, 0.15, Room::kitchen, nose_down, false, lines);
    return 90;
}

std::optional<double> start_sock(Pet& pet, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    lines.push_back(
        say(fill("{} runs past with one of your socks in {} mouth, "
                 "play-bowing and waiting for you to chase {}! {}",
                 {name, her_his(sex), her_him(sex), event_prompt(pet, EventKind::sock)}),
            SoundId::happy_yip, pet_pan(pet)));
    busy(pet, 90, PetPose::playing);
    return 90;
}

std::optional<double> start_digging(Pet& pet, Lines& lines) {
    const std::string_view name = pet.name;
    lines.push_back(say(fill("{} is digging a hole in the yard, dirt flying everywhere! {}",
                             {name, event_prompt(pet, EventKind::digging)}),
                        SoundId::scratch_door, pet_pan(pet)));
    if (InYard* yard = in_yard(pet)) {
        yard->next_in = 90;
        yard->pose = nose_down;
    }
    return 90;
}

std::optional<double> start_begging(Pet& pet, Lines& lines) {
    const std::string_view name = pet.name;
    lines.push_back(say(fill("It's your dinner time, and {} sits by the table with big, "
                             "begging eyes. {}",
                             {name, event_prompt(pet, EventKind::begging)}),
                        SoundId::whine, place_pan(0.6)));
    go_pose(pet, 0.55, Room::kitchen, sit, false, lines);
    return 90;
}

std::optional<double> start_squirrel(Pet& pet, Lines& lines) {
    const std::string_view name = pet.name;
    add_need(pet, Need::fun, 5);
    lines.push_back(say(fill("A squirrel runs along the fence! {} barks and races after "
                             "it, but it's gone up the tree.",
                             {name}),
                        SoundId::bark, place_pan(0.9)));
    if (InYard* yard = in_yard(pet)) {
        yard->next_in = std::max(yard->next_in, 6.0);
        yard->target_x = 0.85;
        yard->pose = stand;
    }
    return 15;
}

std::optional<double> start_cat_outside(Pet& pet, Lines& lines) {
    const std::string_view name = pet.name;
    lines.push_back(say(fill("{} spots a cat outside the front window and barks at it!", {name}),
                        SoundId::bark, place_pan(0.84)));
    go_pose(pet, 0.84, Room::living_room, stand, true, lines);
    return 20;
}

std::optional<double> start_neighbor_dog(Pet& pet, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    // The answering bark comes from the far side of the room.
    lines.push_back(cue(SoundId::bark, pet.x < 0.5 ? 0.95f : -0.95f));
    lines.push_back(say(fill("A neighbor's dog barks down the street. {} perks up {} "
                             "ears and answers with a woof!",
                             {name, her_his(sex)}),
                        SoundId::bark, pet_pan(pet)));
    return 10;
}

std::optional<double> start_thunderstorm(Pet& pet, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    lines.push_back(say(fill("Thunder rumbles outside, and rain pounds on the roof. {} "
                             "is scared and hides under the kitchen table, shaking. Pet "
                             "or cuddle {} to comfort {1}.",
                             {name, her_him(sex)}),
                        SoundId::whine, pet_pan(pet)));
    go_pose(pet, 0.6, Room::kitchen, lie, true, lines);
    return 90;
}

std::optional<double> start_smelly_roll(Pet& pet, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    constexpr size_t bath = groom_slot(GroomKind::bath);
    pet.grooming[bath] = std::min(pet.grooming[bath], 10.0);
    // The bath warning counts as given.
    pet.groom_warned[bath] = 3;
    pet.nag_in.grooming[bath] = 7200;
    lines.push_back(say(fill("{} finds something smelly in the yard and rolls around in "
                             "it. Phew! {} needs a bath (Give {0} a bath, in the Things to "
                             "do list).",
                             {name, she_he_cap(sex)}),
                        SoundId::sniff, pet_pan(pet)));
    if (InYard* yard = in_yard(pet)) {
        yard->next_in = 6;
        yard->pose = belly_up;
    }
    return 30;
}

constexpr std::array<EventRow, 18> dog_events = {{
    {EventKind::mailman, start_mailman},
    {EventKind::brings_toy, start_brings_toy},
    {EventKind::loose_change, start_loose_change},
    {EventKind::leans_and_sighs, start_leans_and_sighs},
    {EventKind::belly_rub, start_belly_rub},
    {EventKind::snoring, start_snoring},
    {EventKind::dreaming, start_dreaming},
    {EventKind::tail_chase, start_tail_chase},
    {EventKind::shoe, start_shoe},
    {EventKind::trash_can, start_trash_can},
    {EventKind::sock, start_sock},
    {EventKind::digging, start_digging},
    {EventKind::begging, start_begging},
    {EventKind::squirrel, start_squirrel},
    {EventKind::cat_outside, start_cat_outside},
    {EventKind::neighbor_dog, start_neighbor_dog},
    {EventKind::thunderstorm, start_thunderstorm},
    {EventKind::smelly_roll, start_smelly_roll},
}};

}  // namespace

bool compare_toy_preference(const Pet& pet, size_t a, size_t b) {
    const auto like = [&](size_t position) {
        const uint64_t kind = std::min<uint64_t>(pet.supplies.toys[position].kind, 9);
        return pet.toy_likes[kind];
    };
    return like(a) > like(b);
}

std::optional<size_t> favourite_toy(const Pet& pet) {
    const std::vector<size_t> toys = toy_list(pet);
    if (toys.empty()) return std::nullopt;
    return toys.front();
}

std::span<const EventRow> dog_event_rows() {
    return dog_events;
}

void run_dog_event(Pet& pet, EventKind kind, uint64_t arg, Lines& lines) {
    start_event(pet, kind, arg, dog_events, cat_event_rows(), lines);
}

}  // namespace tw
