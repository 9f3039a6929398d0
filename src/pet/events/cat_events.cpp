/*
 * Starts a cat's random events: each starter writes its narration, changes needs, supplies or
 * health, and leaves the cat busy, idle or on its way to a goal. Many events place the cat at once
 * through a Spot, which moves it only into its own room or a reachable one and otherwise leaves it
 * where it is; the line's pan follows where the cat ends up. Random choices draw from the pet's
 * seed. Each starter returns true except start_cat_brings_toy with no carried toy, which returns
 * false having said nothing.
 */
#include "pet/events/cat_events.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "base/random.h"
#include "base/text.h"
#include "breeds/breeds.h"
#include "pet/activity_start.h"
#include "pet/cats/cat_commands.h"
#include "pet/events/answers.h"
#include "pet/events/dog_events.h"
#include "pet/events/event_table.h"
#include "pet/illness.h"
#include "pet/issues.h"
#include "pet/pronouns.h"
#include "pet/rooms.h"
#include "pet/say.h"
#include "pet/store.h"

namespace tw {

namespace {

// A cat event puts the cat at its spot at once, without walking, so a shut
// door or the gate would be no obstacle; a cat that can't get to the room
// stays where it is.
struct Spot {
    // Position in the room, on the same scale as pet.x and place_pan.
    double x = 0;
    Room room = Room::living_room;
    // Set by spot_for; when false, move_to leaves the cat alone and spot_pan uses the cat's own
    // pan.
    bool reached = false;
};

Spot spot_for(const Pet& pet, double x, Room room) {
    // The cat's current room always counts as reached without asking can_reach_room.
    return Spot{x, room, room == pet.room || can_reach_room(pet, room)};
}

// The pan of a line said at the spot: the spot's own, or the cat's own
// where it stayed.
float spot_pan(const Pet& pet, const Spot& spot) {
    // A reached kitchen spot at 0.15 pans like place_pan(0.15); an unreached one pans from the
    // cat's current x.
    return spot.reached ? place_pan(spot.x) : pet_pan(pet);
}

void move_to(Pet& pet, const Spot& spot) {
    // An unreached spot leaves both x and room untouched, so the cat never gets the new x in its
    // old room.
    if (!spot.reached) return;
    pet.x = spot.x;
    pet.room = spot.room;
}

// Says the line at the spot, puts the cat there and keeps it busy a while.
void stay_at(Pet& pet, const Spot& spot, std::string text, SoundId sound, double seconds,
             PetPose pose, Lines& lines) {
    // Pushing the line before moving is harmless: a reached spot's pan does not depend on the
    // cat's position, and an unreached spot never moves it.
    lines.push_back(say(std::move(text), sound, spot_pan(pet, spot)));
    move_to(pet, spot);
    // Busy replaces whatever the cat was doing, a walk included, whether or not the move happened.
    pet.activity = Busy{seconds, pose};
}

// Indexed by random_below(seed, 5) in start_knocks_off_shelf, so that count must match this
// array's size.
constexpr std::array<std::string_view, 5> shelf_objects = {"a pen", "a cup", "a picture frame",
                                                           "the TV remote", "a little plant"};

struct HidingSpot {
    std::string_view text;
    Room room;
};
// Each place names the room the cat is put in; start_hiding draws an index with the array's own
// size.
constexpr std::array<HidingSpot, 6> hiding_spots = {{
    {"under the bed", Room::bedroom},
    {"behind the couch", Room::living_room},
    {"in the closet", Room::bedroom},
    {"under the kitchen table", Room::kitchen},
    {"in the laundry basket", Room::laundry_room},
    {"on top of the bookshelf", Room::living_room},
}};

// Cats bring only toys they can carry in their mouths.
std::optional<ToyKind> toy_to_bring(const Pet& pet) {
    // Positions into pet.supplies.toys, sorted most-liked first; stable_sort keeps the list order
    // among equally liked toys, since the comparison is a strict greater-than.
    std::vector<size_t> toys = items_of_kind_class(pet);
    std::stable_sort(toys.begin(), toys.end(),
                     [&](size_t a, size_t b) { return compare_toy_preference(pet, a, b); });
    for (const size_t position : toys) {
        const ToyKind kind = pet.supplies.toys[position].kind;
        // A toy that can't be carried is skipped, so a well-liked uncarried toy loses to a
        // less-liked carried one.
        if (toy_look(kind).carried) return kind;
    }
    return std::nullopt;
}

// Takes three of the first cat treats; used-up kinds leave the list.
bool raid_cat_treats(Pet& pet) {
    auto& treats = pet.supplies.treats;
    // Only the first stock whose store item is for cats is raided; other species' treats are never
    // touched.
    const auto found = std::find_if(treats.begin(), treats.end(), [](const TreatStock& stock) {
        return store_item(stock.item).species == Species::cat;
    });
    if (found == treats.end()) return false;
    // Takes three without going below zero: a count of 5 becomes 2, a count of 2 becomes 0.
    found->count = found->count > 3 ? found->count - 3 : 0;
    // Removes every empty stock, not just the one raided, so no zero counts remain.
    std::erase_if(treats, [](const TreatStock& stock) { return stock.count == 0; });
    return true;
}

}  // namespace

bool start_cat_brings_toy(Pet& pet, PetEvent& event, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    const auto toy = toy_to_bring(pet);
    // With no carried toy nothing is said or changed, and the starter reports false.
    if (!toy) return false;
    lines.push_back(say(fill("{} trots over with {} {} in {1} mouth and drops it at your "
                             "feet. Play now (P) and {3} will be extra happy.",
                             {name, her_his(sex), toy_look(*toy).name, she_he(sex)}),
                        SoundId::meow, pet_pan(pet)));
    Goal goal{GoalKind::pose};
    goal.pose = PetPose::sitting;
    // Unlike the Spot events this walks: pace 0 toward sitting at 0.42 in the living room.
    set_activity_goal(pet, 0.42, Room::living_room, goal, 0, lines);
    // The event's argument keeps the toy's kind, not its position in the list.
    event.arg = static_cast<uint64_t>(*toy);
    return true;
}

bool start_knocks_off_shelf(Pet& pet, PetEvent&, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    // One of five objects, drawn from the pet's seed; the cat sits where it is for a fixed 8
    // seconds.
    const std::string_view object = shelf_objects[random_below(pet.seed, 5)];
    tell_and_stay(pet,
                  say(fill("Crash! {} pushes {} off the shelf, watches it fall, and "
                           "looks at you, very proud of {}self.",
                           {name, object, her_him(sex)}),
                      SoundId::crash, pet_pan(pet)),
                  8, PetPose::sitting, lines);
    return true;
}

bool start_hairball(Pet& pet, PetEvent&, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    // The count builds up over hairballs; at three or more the cat can fall ill below.
    pet.hairballs += 1;
    lines.push_back(say(fill("Hack, hack, hack! {} coughs up a hairball on the floor. "
                             "You'll need to clean it up.",
                             {name}),
                        SoundId::hairball, pet_pan(pet)));
    // A mess already waiting to be cleaned keeps its place; the hairball marks a spot only when
    // there is none.
    if (pet.mess_room == no_room) {
        pet.mess_room = static_cast<uint8_t>(pet.room);
        pet.mess_x = pet.x;
    }
    // Only a healthy cat falls ill; one already sick with anything takes the else branch, where a
    // long coat still gets the brushing hint.
    if (pet.hairballs >= 3 && pet.sick == Illness::none) {
        fall_ill(pet, Illness::hairballs, "", lines);
    } else if (breed_traits(pet).long_coat) {
        lines.push_back(
            say(fill("{}'s a long-haired cat.{}", {she_he_cap(sex), " Brushing helps."})));
    }
    // Five seconds standing, whichever branch ran.
    pet.activity = Busy{5, PetPose::standing};
    return true;
}

bool start_sunbeam(Pet& pet, PetEvent& event, Lines& lines) {
    const std::string_view name = pet.name;
    // Energy rises as the cat lies in the sun for event.left seconds.
    add_need(pet, Need::energy, 10);
    stay_at(pet, spot_for(pet, 0.75, Room::living_room),
            fill("{} finds a warm patch of sunshine on the living room floor, "
                 "stretches out in it, and dozes off.",
                 {name}),
            SoundId::purr, event.left, PetPose::lying_down, lines);
    return true;
}

bool start_keyboard(Pet& pet, PetEvent& event, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    stay_at(pet, spot_for(pet, 0.42, Room::living_room),
            fill("{} walks across your keyboard and sits right down on it. "
                 "Hjkhjkhjk. {} won't move.",
                 {name, she_he_cap(sex)}),
            SoundId::purr, event.left, PetPose::sitting, lines);
    return true;
}

bool start_kneading(Pet& pet, PetEvent& event, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    add_need(pet, Need::attention, 10);
    // Bond rises by one along with the attention need.
    add_bond(pet, 1);
    stay_at(pet, spot_for(pet, 0.42, Room::living_room),
            fill("{} climbs into your lap, kneads it with {} front paws like "
                 "making bread, and purrs loudly.",
                 {name, her_his(sex)}),
            SoundId::purr, event.left, PetPose::lying_down, lines);
    return true;
}

bool start_box(Pet& pet, PetEvent& event, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    // The cat stays where it is, not at a Spot, for event.left seconds.
    tell_and_stay(pet,
                  say(fill("{} finds an empty box from a delivery, climbs in, and won't "
                           "come out. Only {} ears stick up over the edge.",
                           {name, her_his(sex)}),
                      SoundId::tags_jingle, pet_pan(pet)),
                  event.left, PetPose::sitting, lines);
    return true;
}

bool start_present(Pet& pet, PetEvent&, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    // A fraction below 0.6 brings a mouse, anything else a bird.
    const std::string_view present = random_fraction(pet.seed) < 0.6f ? "a mouse" : "a bird";
    // Unlike the other lap events this lasts a fixed 8 seconds instead of event.left.
    stay_at(pet, spot_for(pet, 0.42, Room::living_room),
            fill("{} trots up and drops {} at your feet: a present, just for "
                 "you! You thank {}, and quietly take it back outside.",
                 {name, present, her_him(sex)}),
            SoundId::meow, 8, PetPose::sitting, lines);
    return true;
}

bool start_bird_chatter(Pet& pet, PetEvent& event, Lines& lines) {
    const std::string_view name = pet.name;
    // 0.84 in the living room is the front window, the spot the dog's window events run to.
    stay_at(pet, spot_for(pet, 0.84, Room::living_room),
            fill("{} sits at the front window, staring at the birds outside "
                 "and chattering at them: ek-ek-ek-ek.",
                 {name}),
            SoundId::chatter, event.left, PetPose::sitting, lines);
    return true;
}

bool start_hiding(Pet& pet, PetEvent& event, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    // One of six places, drawn from the pet's seed.
    const HidingSpot& hide = hiding_spots[random_below(pet.seed, hiding_spots.size())];
    // Only a reachable room is moved into; the x, hiding text and pose below are set either way.
    if (can_reach_room(pet, hide.room)) pet.room = hide.room;
    pet.x = 0.5;
    pet.hiding_spot = std::string(hide.text);
    // Idle rather than Busy: the hiding lasts for idle_timer, set to event.left.
    pet.activity = Idle{PetPose::lying_down};
    pet.idle_timer = event.left;
    lines.push_back(
        say(fill("Where did {} go? {}'s found a new hiding spot. Can you find "
                 "{}? (Where, L)",
                 {name, she_he_cap(sex), her_him(sex)})));
    // Hiding shows the shy issue.
    reveal_issue(pet, IssueKind::shy);
    return true;
}

bool start_dinner_rub(Pet& pet, PetEvent& event, Lines& lines) {
    const std::string_view name = pet.name;
    stay_at(pet, spot_for(pet, 0.42, Room::living_room),
            fill("It's dinner time. {} winds around your legs, rubbing "
                 "against them and meowing. Mrrrow?",
                 {name}),
            SoundId::meow, event.left, PetPose::standing, lines);
    return true;
}

bool start_stuck_up_high(Pet& pet, PetEvent& event, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    // A fraction below 0.5 means the curtains, otherwise the top of the fridge.
    const bool curtains = random_fraction(pet.seed) < 0.5f;
    const Spot spot =
        curtains ? spot_for(pet, 0.84, Room::living_room) : spot_for(pet, 0.15, Room::kitchen);
    // Moved before the narration is built, so pet_pan in the line below reads the new place when
    // the spot was reached.
    move_to(pet, spot);
    tell_and_stay(pet,
                  say(fill("{} climbed {} and now {} can't get down! {} is crying for "
                           "help. Help {} down (in the Things to do list).",
                           {name, curtains ? "up the curtains" : "on top of the fridge",
                            she_he(sex), she_he_cap(sex), her_him(sex)}),
                      SoundId::meow, pet_pan(pet), true),
                  event.left, PetPose::sitting, lines);
    // The crying countdown is set only once the cat is placed and busy.
    pet.cry_in = 45;
    // The argument is left as it was.
    event.arg = pet.event.arg;
    return true;
}

bool start_pounce_on_dog(Pet& pet, PetEvent&, Lines& lines) {
    const std::string_view name = pet.name;
    // Falls back to "the dog" when the household names no companion.
    const std::string dog = pet.house.companion.value_or("the dog");
    add_need(pet, Need::fun, 15);
    tell_and_stay(pet,
                  say(fill("{} crouches behind the couch, wiggles, and pounces on {}! "
                           "{1} jumps and barks, then they chase each other around the "
                           "room.",
                           {name, dog}),
                      SoundId::bark, pet_pan(pet)),
                  8, PetPose::playing, lines);
    return true;
}

bool start_cupboard(Pet& pet, PetEvent&, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    // Worked out before the raid, so either line pans from the kitchen spot when it is reachable.
    const Spot spot = spot_for(pet, 0.15, Room::kitchen);
    // Food rises only when cat treats were found.
    if (raid_cat_treats(pet)) {
        add_need(pet, Need::food, 5);
        lines.push_back(say(fill("Rustle, rustle. {} nudged open the cupboard, found the "
                                 "cat treats, and helped {}self to a few!",
                                 {name, her_him(sex)}),
                            SoundId::eating, spot_pan(pet, spot)));
    } else {
        lines.push_back(say(fill("Rustle, rustle. {} nudged open the cupboard and is "
                                 "poking around for treats, but there aren't any.",
                                 {name}),
                            SoundId::sniff, spot_pan(pet, spot)));
    }
    // The cat moves after the line, into the kitchen only if reachable, and sniffs for ten seconds
    // either way.
    move_to(pet, spot);
    pet.activity = Busy{10, PetPose::sniffing};
    return true;
}

bool start_belly_trap(Pet& pet, PetEvent& event, Lines& lines) {
    const std::string_view name = pet.name;
    const Sex sex = pet.sex;
    // On its back where it already is, for event.left seconds.
    tell_and_stay(pet,
                  say(fill("{} flops over and shows you {} fuzzy belly. So tempting...",
                           {name, her_his(sex)}),
                      SoundId::purr, pet_pan(pet)),
                  event.left, PetPose::on_back, lines);
    return true;
}

void run_cat_event(Pet& pet, EventKind kind, uint64_t arg, Lines& lines) {
    start_event(pet, Species::cat, kind, arg, lines);
}

}  // namespace tw
