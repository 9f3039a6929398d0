/*
 * Drives each cat event starter through run_cat_event on a fresh cat from make_cat. Each case
 * checks the first narration line (text, sound, pan, urgency), the event record left on the pet,
 * the activity and place she ends in, and side effects such as messes, illness, needs and treat
 * stock. Random choices are predicted by replaying the pet's seed on a local copy with the
 * random_below or random_fraction calls the starter is expected to make, so these tests rely on
 * the starter drawing in that order. Later groups cover hiding and finding her, the cat commands,
 * the belly trap and the pet door.
 */
#include <gtest/gtest.h>

#include "../sim_fixture.h"
#include "base/random.h"
#include "pet/cats/belly_trap.h"
#include "pet/cats/cat_commands.h"
#include "pet/cats/pet_door.h"
#include "pet/events/answers.h"
#include "pet/events/cat_events.h"
#include "pet/rooms.h"
#include "pet/store.h"

namespace tw {
namespace {

using namespace tw::testing;

// Pans are compared with EXPECT_EQ, so they must match the float result bit for bit. Each value
// equals 2·x − 1 for the x noted beside it, rounded in float; for example, x 0.58 gives 0.16,
// which is stored as 0.159999967f.
constexpr float misty_pan = 0.159999967f;       // Misty sits at x 0.58
constexpr float by_the_player = -0.160000026f;  // x 0.42
constexpr float front_window = 0.679999948f;    // x 0.84
constexpr float kitchen_left = -0.699999988f;   // x 0.15
constexpr float fence = 0.840000033f;           // x 0.92

// Runs one event starter and returns the lines it produced. The pet is changed in place, so
// callers inspect it afterwards.
Lines start(Pet& pet, EventKind kind, uint64_t arg = 0) {
    Lines lines;
    run_cat_event(pet, kind, arg, lines);
    return lines;
}

// One row of the table test. left is the event's remaining time, and busy_for is the time_left of
// the Busy activity it starts.
struct CatCase {
    EventKind kind;
    const char* text;
    SoundId sound;
    float pan;
    double left;
    double busy_for;
    // Held as a plain number and cast to PetPose when checked.
    uint8_t pose;
    double x;  // where she is afterwards
};

// Every row starts with a fresh cat and passes arg 5. Each of these kinds is expected to store
// that arg unchanged in event.arg.
TEST(CatEvents, EachStartsWithItsLineSoundPanAndTime) {
    const CatCase cases[] = {
        {EventKind::hairball,
         "Hack, hack, hack! Misty coughs up a hairball on the floor. You'll need to clean it up.",
         SoundId::hairball, misty_pan, 10, 5, 0, 0.58},
        {EventKind::sunbeam,
         "Misty finds a warm patch of sunshine on the living room floor, stretches out in it, and "
         "dozes off.",
         SoundId::purr, 0.5f, 60, 60, 4, 0.75},
        {EventKind::keyboard,
         "Misty walks across your keyboard and sits right down on it. Hjkhjkhjk. She won't move.",
         SoundId::purr, by_the_player, 40, 40, 3, 0.42},
        {EventKind::kneading,
         "Misty climbs into your lap, kneads it with her front paws like making bread, and purrs "
         "loudly.",
         SoundId::purr, by_the_player, 25, 25, 4, 0.42},
        {EventKind::box,
         "Misty finds an empty box from a delivery, climbs in, and won't come out. Only her ears "
         "stick up over the edge.",
         SoundId::tags_jingle, misty_pan, 60, 60, 3, 0.58},
        {EventKind::bird_chatter,
         "Misty sits at the front window, staring at the birds outside and chattering at them: "
         "ek-ek-ek-ek.",
         SoundId::chatter, front_window, 20, 20, 3, 0.84},
        {EventKind::dinner_rub,
         "It's dinner time. Misty winds around your legs, rubbing against them and meowing. "
         "Mrrrow?",
         SoundId::meow, by_the_player, 15, 15, 0, 0.42},
        {EventKind::cupboard,
         "Rustle, rustle. Misty nudged open the cupboard and is poking around for treats, but "
         "there aren't any.",
         SoundId::sniff, kitchen_left, 15, 10, 10, 0.15},
        {EventKind::belly_trap, "Misty flops over and shows you her fuzzy belly. So tempting...",
         SoundId::purr, misty_pan, 30, 30, 9, 0.58},
    };
    for (const CatCase& c : cases) {
        SCOPED_TRACE(c.text);
        Pet misty = make_cat();
        const Lines lines = start(misty, c.kind, 5);
        ASSERT_GE(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, c.text);
        EXPECT_EQ(lines[0].sound, c.sound);
        EXPECT_EQ(lines[0].pan, c.pan);
        EXPECT_FALSE(lines[0].urgent);
        EXPECT_EQ(misty.event.kind, c.kind);
        EXPECT_EQ(misty.event.left, c.left);
        EXPECT_EQ(misty.event.arg, 5u);
        // Every kind in the table leaves her Busy. get_if returns null for any other activity, and
        // the ASSERT stops the row before that null is dereferenced.
        const auto* busy = std::get_if<Busy>(&misty.activity);
        ASSERT_TRUE(busy);
        EXPECT_EQ(busy->time_left, c.busy_for);
        EXPECT_EQ(busy->pose, static_cast<PetPose>(c.pose));
        // x is compared exactly, so the starter must set the literal positions given in the table.
        EXPECT_EQ(misty.x, c.x);
    }
}

TEST(CatEvents, SeededChoicesOfShelfObjectPresentAndPerch) {
    // The object, the present and the perch come from the cat's own seed.
    static constexpr const char* objects[5] = {"a pen", "a cup", "a picture frame", "the TV remote",
                                               "a little plant"};
    // The expected object and present are recomputed from each seed rather than hard-coded, so the
    // checks hold whichever choice a seed produces.
    for (const uint64_t seed : {1000u, 99u, 4242u}) {
        Pet misty = make_cat();
        misty.seed = seed;
        // copy replays the draw the shelf event is expected to make from the pet's seed: one
        // random_below over the five objects, taken first.
        uint64_t copy = seed;
        const char* object = objects[random_below(copy, 5)];
        const Lines lines = start(misty, EventKind::knocks_off_shelf);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, std::string("Crash! Misty pushes ") + object +
                                     " off the shelf, watches it fall, and looks at you, very "
                                     "proud of herself.");
        EXPECT_EQ(lines[0].sound, SoundId::crash);
        EXPECT_EQ(misty.event.left, 20);
        EXPECT_EQ(std::get<Busy>(misty.activity).time_left, 8);

        // A fresh cat with the same seed, so the present is decided by the seed's first draw and
        // not by a draw left over from the shelf event.
        misty = make_cat();
        misty.seed = seed;
        copy = seed;
        // A fraction below 0.6 gives a mouse and anything else a bird, mirroring the split the
        // present event is expected to use.
        const char* present = random_fraction(copy) < 0.6f ? "a mouse" : "a bird";
        const Lines gift = start(misty, EventKind::present);
        EXPECT_EQ(gift[0].text, std::string("Misty trots up and drops ") + present +
                                    " at your feet: a present, just for you! You thank her, and "
                                    "quietly take it back outside.");
        EXPECT_EQ(gift[0].sound, SoundId::meow);
        EXPECT_EQ(gift[0].pan, by_the_player);
        EXPECT_EQ(misty.event.left, 10);
        EXPECT_EQ(std::get<Busy>(misty.activity).time_left, 8);
    }
}

TEST(CatEvents, StuckUpTheCurtainsOrOnTheFridge) {
    struct Case {
        uint64_t seed;
        const char* place;
        double x;
        Room room;
        float pan;
    };
    // Seeds whose first fraction falls below and above one half.
    uint64_t low = 1;
    uint64_t high = 1;
    // Scans seeds from 2 up until both sides are filled. The value 1 marks a side as not yet
    // found, which is why the scan starts at 2. Each seed's first fraction picks low or high
    // through the conditional lvalue, so a later seed on the same side overwrites an earlier one.
    for (uint64_t s = 2; low == 1 || high == 1; ++s) {
        uint64_t copy = s;
        (random_fraction(copy) < 0.5f ? low : high) = s;
    }
    // A low draw puts her up the curtains in the living room at x 0.84, and a high one on the
    // fridge in the kitchen at x 0.15. The pan follows from her new x.
    const Case cases[] = {{low, "up the curtains", 0.84, Room::living_room, front_window},
                          {high, "on top of the fridge", 0.15, Room::kitchen, kitchen_left}};
    for (const Case& c : cases) {
        Pet misty = make_cat();
        misty.seed = c.seed;
        // arg is preset to 33 while 5 is passed in. This event is expected to keep the old arg
        // rather than take the new one.
        misty.event.arg = 33;
        const Lines lines = start(misty, EventKind::stuck_up_high, 5);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, std::string("Misty climbed ") + c.place +
                                     " and now she can't get down! She is crying for help. Help "
                                     "her down (in the Things to do list).");
        EXPECT_EQ(lines[0].sound, SoundId::meow);
        EXPECT_EQ(lines[0].pan, c.pan);
        // This is the only event in this file expected to be urgent. She stays stuck for 300
        // seconds, Busy for the same time, with cry_in set to 45.
        EXPECT_TRUE(lines[0].urgent);
        EXPECT_EQ(misty.x, c.x);
        EXPECT_EQ(misty.room, c.room);
        EXPECT_EQ(misty.event.kind, EventKind::stuck_up_high);
        EXPECT_EQ(misty.event.left, 300);
        EXPECT_EQ(misty.event.arg, 33u);  // left as it was
        EXPECT_EQ(misty.cry_in, 45);
        EXPECT_EQ(std::get<Busy>(misty.activity).time_left, 300);
    }
}

// With the bedroom door shut, each listed event must leave room and x untouched. Its line is
// panned from x 0.3 through place_pan, not from the place the event would normally send her.
TEST(CatEvents, ACatBehindAShutDoorStaysWhereSheIs) {
    // Misty is shut in the bedroom: the events that put her somewhere else
    // leave her there, and their lines come from where she is.
    for (const EventKind kind : {EventKind::sunbeam, EventKind::keyboard, EventKind::bird_chatter,
                                 EventKind::dinner_rub, EventKind::cupboard}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Pet misty = make_cat();
        misty.room = Room::bedroom;
        misty.x = 0.3;
        misty.house.bedroom_door_open = 0;
        const Lines lines = start(misty, kind);
        EXPECT_EQ(misty.room, Room::bedroom);
        EXPECT_EQ(misty.x, 0.3);
        EXPECT_EQ(lines[0].pan, place_pan(0.3));
    }
    // stuck_up_high is checked separately because it draws for curtains or fridge. Seed 5 fixes
    // that draw so the run is repeatable.
    Pet misty = make_cat();
    misty.room = Room::bedroom;
    misty.x = 0.3;
    misty.house.bedroom_door_open = 0;
    misty.seed = 5;
    const Lines lines = start(misty, EventKind::stuck_up_high);
    EXPECT_EQ(misty.room, Room::bedroom);
    EXPECT_EQ(lines[0].pan, place_pan(0.3));

    // The gate keeps her out of the kitchen's cupboard too.
    Pet gated = make_cat();
    // Only the gate is closed here. The cupboard would normally take her to the kitchen, but she
    // must stay in the living room.
    gated.house.can_pass_gate = 0;
    start(gated, EventKind::cupboard);
    EXPECT_EQ(gated.room, Room::living_room);
}

TEST(CatEvents, HairballsMakeAMessTheThirdMakesHerIll) {
    Pet misty = make_cat();  // short-haired
    // Starting the count at 1.5 lets two events reach the illness: the first leaves her well with
    // a mess where she sits, and the second makes her ill.
    misty.hairballs = 1.5;
    start(misty, EventKind::hairball);
    EXPECT_EQ(misty.mess_room, static_cast<uint8_t>(Room::living_room));
    EXPECT_EQ(misty.mess_x, 0.58);
    EXPECT_EQ(misty.sick, Illness::none);
    // Moving her to x 0.2 shows that a second hairball does not move the existing mess to her new
    // place.
    misty.x = 0.2;
    const Lines lines = start(misty, EventKind::hairball);
    EXPECT_EQ(misty.mess_x, 0.58);  // the first mess stays
    EXPECT_EQ(misty.sick, Illness::hairballs);
    EXPECT_EQ(lines.size(), 2u);  // and the illness line

    // A long-haired cat already ill: no new illness, and brushing is named.
    Pet fluffy = new_pet(Species::cat, "Fluffy", Sex::boy, 1, false, 0, "", 1, 31);
    fluffy.sick = Illness::cough;
    // Starting at 2.5 puts this event at the illness point. His existing cough is kept rather than
    // replaced, and the second line is the brushing reminder with no sound.
    fluffy.hairballs = 2.5;
    const Lines long_hair = start(fluffy, EventKind::hairball);
    EXPECT_EQ(fluffy.sick, Illness::cough);
    ASSERT_EQ(long_hair.size(), 2u);
    EXPECT_EQ(long_hair[1].text, "He's a long-haired cat. Brushing helps.");
    EXPECT_EQ(long_hair[1].sound, SoundId::none);
}

TEST(CatEvents, KneadingAndPouncing) {
    Pet misty = make_cat();
    // All needs but one start at 50, so kneading's effect shows as attention rising by 10 to 60.
    misty.needs = {50, 50, 50, 100, 50, 50, 50};
    // A bond of 99.5 checks that the kneading gain is capped at 100 rather than overshooting.
    misty.bond = 99.5;
    start(misty, EventKind::kneading);
    EXPECT_EQ(need_of(misty, Need::attention), 60);
    EXPECT_EQ(misty.bond, 100);

    // pounce_on_dog names the companion in its line, so one is set before starting it. Fun rises
    // 15, from 50 to 65, and the event lasts 10 seconds.
    misty.house.companion = "Rex";
    const Lines lines = start(misty, EventKind::pounce_on_dog);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "Misty crouches behind the couch, wiggles, and pounces on Rex! Rex jumps and barks, "
              "then they chase each other around the room.");
    EXPECT_EQ(lines[0].sound, SoundId::bark);
    EXPECT_EQ(need_of(misty, Need::fun), 65);
    EXPECT_EQ(misty.event.left, 10);
    EXPECT_EQ(std::get<Busy>(misty.activity).pose, PetPose::playing);
}

TEST(CatEvents, TheCupboardTakesThreeOfTheFirstCatTreats) {
    Pet misty = make_cat();
    misty.needs[0] = 50;
    // Rows 19 and 20 are cat treats, row 4 a dog treat.
    misty.supplies.treats = {TreatStock{ItemKind::chicken_cat_treats, 2},
                             TreatStock{ItemKind::chicken_bites, 5},
                             TreatStock{ItemKind::tuna_cat_treats, 4}};
    // Only the first cat-treat row is eaten from. The chicken cat treats hold two, fewer than the
    // three taken, so the row is removed entirely rather than left at zero. The dog's chicken
    // bites and the later tuna cat treats keep their counts.
    const Lines lines = start(misty, EventKind::cupboard);
    ASSERT_EQ(misty.supplies.treats.size(), 2u);
    EXPECT_EQ(misty.supplies.treats[0].item, ItemKind::chicken_bites);
    EXPECT_EQ(misty.supplies.treats[0].count, 5u);
    EXPECT_EQ(misty.supplies.treats[1].item, ItemKind::tuna_cat_treats);
    EXPECT_EQ(misty.supplies.treats[1].count, 4u);
    EXPECT_EQ(need_of(misty, Need::food), 55);
    EXPECT_EQ(lines[0].text,
              "Rustle, rustle. Misty nudged open the cupboard, found the cat treats, and helped "
              "herself to a few!");
    EXPECT_EQ(lines[0].sound, SoundId::eating);
    EXPECT_EQ(lines[0].pan, kitchen_left);
    EXPECT_EQ(misty.room, Room::kitchen);
}

TEST(CatEvents, BringsACarryableToy) {
    Pet misty = make_cat();
    misty.toy_likes = {};
    // Likes are indexed by toy kind. Index 9 is the crinkle ball, whose kind later shows up in
    // event.arg; it is liked less than catnip.
    misty.toy_likes[8] = 0.9;  // catnip, best liked
    misty.toy_likes[9] = 0.2;
    misty.supplies.toys = {Toy{ToyKind::laser_pointer, 100}, Toy{ToyKind::catnip, 100}};
    // With only a laser pointer and catnip she brings nothing, even though catnip is liked best.
    // No line is said and no event is recorded, because neither toy is one she can carry.
    EXPECT_TRUE(start(misty, EventKind::brings_toy).empty());
    EXPECT_EQ(misty.event.kind, EventKind::none);

    misty.supplies.toys.push_back(Toy{ToyKind::crinkle_ball, 50});
    // arg 4 is passed in, but the event records 9, the kind of the toy she brought, in place of
    // the caller's argument.
    const Lines lines = start(misty, EventKind::brings_toy, 4);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "Misty trots over with her crinkle ball in her mouth and drops it at your feet. "
              "Play now (P) and she will be extra happy.");
    EXPECT_EQ(lines[0].sound, SoundId::meow);
    EXPECT_EQ(lines[0].pan, misty_pan);
    EXPECT_EQ(misty.event.kind, EventKind::brings_toy);
    EXPECT_EQ(misty.event.arg, 9u);
    EXPECT_EQ(misty.event.left, 60);
}

TEST(CatEvents, DogKindsGoToTheDogStarterOthersStartNothing) {
    Pet misty = make_cat();
    // snoring is a dog kind. Started on a cat, it is handed to the dog starter, which still uses
    // her name and pronoun.
    const Lines lines = start(misty, EventKind::snoring);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Misty is snoring loudly in her sleep.");
    // Codes below zero, at event_kind_count or far past it lie outside the event table. They must
    // produce no lines and record no event.
    for (const int32_t code : {-1, event_kind_count, -100}) {
        Pet cat = make_cat();
        EXPECT_TRUE(start(cat, static_cast<EventKind>(code)).empty());
        EXPECT_EQ(cat.event.kind, EventKind::none);
    }
}

// ---------------------------------------------------------------- hiding

TEST(Hiding, BringsOutAHiddenShyness) {
    Pet misty = make_cat();
    // A hidden shyness. Hiding reveals it and queues one pending line about it instead of
    // returning that line with the event's own.
    misty.issues.push_back(Issue{0.5, 0, IssueKind::shy, 0});
    start(misty, EventKind::hiding);
    EXPECT_EQ(misty.issues[0].revealed, 1);
    EXPECT_EQ(misty.pending_lines.size(), 1u);
}

TEST(Hiding, SheHidesAndIsFound) {
    Pet misty = make_cat();
    misty.needs[6] = 50;
    // copy replays the single random_below over six spots that hiding is expected to draw first.
    // spots and rooms are parallel arrays indexed by that pick.
    uint64_t copy = misty.seed;
    static constexpr const char* spots[6] = {"under the bed",         "behind the couch",
                                             "in the closet",         "under the kitchen table",
                                             "in the laundry basket", "on top of the bookshelf"};
    static constexpr Room rooms[6] = {Room::bedroom, Room::living_room,  Room::bedroom,
                                      Room::kitchen, Room::laundry_room, Room::living_room};
    const uint64_t pick = random_below(copy, 6);
    const Lines lines = start(misty, EventKind::hiding);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "Where did Misty go? She's found a new hiding spot. Can you find her? (Where, L)");
    EXPECT_EQ(lines[0].sound, SoundId::none);
    EXPECT_EQ(lines[0].pan, 0);
    EXPECT_EQ(misty.hiding_spot, spots[pick]);
    EXPECT_EQ(misty.room, rooms[pick]);
    // She hides in the middle of the room, lying down, for 600 seconds. Her idle timer is set to
    // the same 600 so she stays put.
    EXPECT_EQ(misty.x, 0.5);
    EXPECT_EQ(misty.event.left, 600);
    EXPECT_EQ(misty.idle_timer, 600);
    EXPECT_EQ(std::get<Idle>(misty.activity).pose, PetPose::lying_down);

    // Finding her ends the event, clears the spot, sets a 20-second idle timer and raises
    // attention by 5. A second search returns nullopt because nothing is hidden any more.
    const auto found = find_hiding_cat(misty);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, std::string("You look all over the house... and find Misty hiding ") +
                          spots[pick] + " in " + std::string(room_name(rooms[pick])) +
                          "! She looks very pleased with herself.");
    EXPECT_EQ(misty.event.kind, EventKind::none);
    EXPECT_EQ(misty.hiding_spot, std::nullopt);
    EXPECT_EQ(misty.idle_timer, 20);
    EXPECT_EQ(need_of(misty, Need::attention), 55);
    EXPECT_EQ(find_hiding_cat(misty), std::nullopt);
}

TEST(Hiding, ASpotBehindTheGateNamesTheRoomSheStayedIn) {
    // Find a seed that picks the kitchen table.
    uint64_t seed = 2;
    // Pick 3 is the kitchen table in the spot list above. The loop searches from seed 2 for a seed
    // whose first draw gives it.
    for (;; ++seed) {
        uint64_t copy = seed;
        if (random_below(copy, 6) == 3) break;
    }
    Pet misty = make_cat();
    misty.seed = seed;
    // With the gate closed she cannot reach the kitchen, so she stays in the living room. The
    // found line pairs the chosen spot with the room she is really in.
    misty.house.can_pass_gate = 0;
    start(misty, EventKind::hiding);
    EXPECT_EQ(misty.room, Room::living_room);
    EXPECT_EQ(find_hiding_cat(misty),
              "You look all over the house... and find Misty hiding under the kitchen table in "
              "the living room! She looks very pleased with herself.");
}

// ---------------------------------------------------------------- commands

TEST(CatCommands, IndoorOrInAndOut) {
    Pet misty = make_cat();
    // For a cat, toggling flips outdoor between 0 and 1, and each side has its own line. For a
    // dog, outdoor stays 0 and only an explanation comes back.
    Lines lines = toggle_outdoor(misty);
    EXPECT_EQ(misty.outdoor, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "Misty is now an in-and-out cat. She will use the pet door to go out and explore "
              "now and then, and come home by herself. There's a small risk of trouble outside.");
    lines = toggle_outdoor(misty);
    EXPECT_EQ(misty.outdoor, 0);
    EXPECT_EQ(lines[0].text, "Misty is now an indoor cat, and stays safely inside.");

    Pet rex = make_dog();
    lines = toggle_outdoor(rex);
    EXPECT_EQ(rex.outdoor, 0);
    EXPECT_EQ(lines[0].text,
              "Rex is a dog; dogs go out in the yard with you (O) and on walks (T).");
}

TEST(CatCommands, HelpingAStuckCatDown) {
    Pet misty = make_cat();
    misty.needs[6] = 50;
    misty.bond = 40;
    // Without an active stuck event nothing changes and no attention is given.
    Lines lines = help_cat_down(misty);
    EXPECT_EQ(lines[0].text, "Misty isn't stuck anywhere.");
    EXPECT_EQ(need_of(misty, Need::attention), 50);

    // Seed 5 fixes the curtain-or-fridge choice. x is remembered because helping her down must not
    // move her, and the line pans from that place.
    misty.seed = 5;
    start(misty, EventKind::stuck_up_high);
    const double x = misty.x;
    lines = help_cat_down(misty);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "You get the step stool and lift Misty down. She purrs and rubs against your chin, "
              "all is forgiven.");
    EXPECT_EQ(lines[0].sound, SoundId::purr);
    EXPECT_EQ(lines[0].pan, place_pan(x));
    EXPECT_EQ(misty.event.kind, EventKind::none);
    // Attention rises 15 from 50 and bond 2 from 40. She then sits idle for 30 seconds.
    EXPECT_EQ(need_of(misty, Need::attention), 65);
    EXPECT_EQ(misty.bond, 42);
    EXPECT_EQ(std::get<Idle>(misty.activity).pose, PetPose::sitting);
    EXPECT_EQ(misty.idle_timer, 30);
    EXPECT_EQ(misty.x, x);
}

TEST(CatCommands, TheBellyTrapOnlyWhileSheShowsHerBelly) {
    Pet misty = make_cat();
    // Before any belly_trap event has started there is no trap to spring, so nullopt comes back.
    EXPECT_EQ(belly_rub_trap(misty), std::nullopt);
    start(misty, EventKind::belly_trap);
    // Set after start so the event's own effects cannot change the fun baseline. The trap then
    // adds 10 and ends the event.
    misty.needs[2] = 50;
    const auto line = belly_rub_trap(misty);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text,
              "It's a trap! Misty grabs your hand with all four paws and bunny-kicks it, then "
              "lets go and purrs like nothing happened.");
    EXPECT_EQ(line->sound, SoundId::purr);
    EXPECT_EQ(misty.event.kind, EventKind::none);
    EXPECT_EQ(need_of(misty, Need::fun), 60);
}

// ---------------------------------------------------------------- pet door

TEST(PetDoor, AnIndoorCatComesInWithoutADraw) {
    // At hour 12 she is an indoor cat, and at 22 an in-and-out one. In both cases she comes
    // straight in with no random draw, which the unchanged seed shows.
    for (const uint32_t hour : {12u, 22u}) {
        Pet misty = make_cat();
        misty.outdoor = hour == 22 ? 1 : 0;
        misty.hour = hour;
        misty.room = Room::back_yard;
        const uint64_t seed = misty.seed;
        Lines lines;
        cat_uses_pet_door(misty, lines);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, "Misty comes back in through the pet door.");
        EXPECT_EQ(lines[0].sound, SoundId::door);
        // The float pan of x 0.9, where she ends up inside the kitchen.
        EXPECT_EQ(lines[0].pan, 0.79999995f);
        EXPECT_EQ(misty.seed, seed);
        EXPECT_EQ(misty.room, Room::kitchen);
        EXPECT_EQ(misty.x, 0.9);
        EXPECT_EQ(misty.idle_timer, 20);
    }
}

TEST(PetDoor, AnInAndOutCatSlipsOffToExplore) {
    // Find a seed whose first draw lets her out.
    uint64_t seed = 2;
    // A first draw below 0.6 is the one expected to let her out. The search starts at seed 2.
    for (;; ++seed) {
        uint64_t copy = seed;
        if (random_fraction(copy) < 0.6f) break;
    }
    Pet misty = make_cat();
    misty.outdoor = 1;
    misty.hour = 12;
    misty.room = Room::back_yard;
    misty.seed = seed;
    // Replays the same two draws. The first decides that she leaves, and the second sets her time
    // away at 20 to 45 minutes, held in seconds. For example, a second fraction of 0.4 gives (20 +
    // 10) × 60 = 1800 seconds.
    uint64_t copy = seed;
    random_fraction(copy);
    const double away = (20 + 25.0 * random_fraction(copy)) * 60;
    Lines lines;
    cat_uses_pet_door(misty, lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "Misty hops up on the fence and slips off to explore the neighborhood.");
    EXPECT_EQ(lines[0].sound, SoundId::tags_jingle);
    EXPECT_EQ(lines[0].pan, fence);
    EXPECT_EQ(misty.x, 0.95);
    ASSERT_TRUE(std::holds_alternative<Exploring>(misty.activity));
    // EXPECT_DOUBLE_EQ allows a few units of rounding, since the time is worked out in double from
    // a float fraction.
    EXPECT_DOUBLE_EQ(std::get<Exploring>(misty.activity).time_left, away);
}

}  // namespace
}  // namespace tw
