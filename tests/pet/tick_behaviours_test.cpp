/*
 * Exercises the per-tick behaviour steps one at a time: potty accidents, grooming, event time-outs
 * and timers, special shows, the crate, mood and bond, cat steps and issue steps. Each is called
 * with a TickStep built by step_of; tick_pet or advance_activity run whole ticks where steps
 * interact. Random outcomes are pinned by searching for a seed whose random_fraction draws land on
 * the wanted side of a threshold, with the search repeating the number and order of draws the step
 * makes. Changing that order in a step changes which seed is found and can flip these
 * expectations. Every step appends its narration to Lines, whose entries carry text, sound, pan
 * and an urgent flag.
 */
#include "pet/tick_behaviours.h"
#include "pet/tick_events.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "base/random.h"
#include "pet/activity_advance.h"
#include "pet/events/answers.h"
#include "pet/events/dog_events.h"
#include "pet/rooms.h"
#include "pet/tricks.h"
#include "sim_fixture.h"

namespace tw {
namespace {

using namespace tw::testing;

// Exact float pans for a sound at each sample pet's starting x. Both equal 2x − 1 and are compared
// with EXPECT_EQ, so they must match bit for bit.
constexpr float rex_pan = -0.160000026f;   // x 0.42
constexpr float misty_pan = 0.159999967f;  // x 0.58

// One tick's values at an hour, with `pet_time` seconds of the pet's time.
TickStep step_of(const TickContext& context, double dt, double pet_time) {
    // dt and pet_time are passed separately so a case can advance one clock without the other.
    // activity_time is set equal to pet_time, and daytime follows the context's hour.
    TickStep step;
    step.context = &context;
    step.dt = dt;
    step.pet_time = pet_time;
    step.activity_time = pet_time;
    step.daytime = is_daytime(context.hour);
    return step;
}

// The first seed from 2 on for which `wanted` holds of a copy of it.
uint64_t seed_where(const std::function<bool(uint64_t&)>& wanted) {
    // wanted gets a mutable copy of each seed so it can draw from it the way the step under test
    // will. The loop has no upper bound and returns the first seed that passes.
    for (uint64_t seed = 2;; ++seed) {
        uint64_t copy = seed;
        if (wanted(copy)) return seed;
    }
}

// ---------------------------------------------------------------- accidents

TEST(Accidents, ADogThatCantHoldIt) {
    const TickContext noon = at_hour(12);
    Pet rex = make_dog();
    // Slot 4 is the need read back below through need_of(Need::potty). At 0 it brings on the
    // accident, which resets it to 100.
    rex.needs[4] = 0;
    Lines lines;
    potty_accidents(rex, step_of(noon, 3, 3), lines);
    ASSERT_EQ(lines.size(), 2u);
    // The first line is a wordless potty sound and the second carries the text. Both are urgent
    // and panned at the pet's x of 0.42.
    EXPECT_EQ(lines[0].text, "");
    EXPECT_EQ(lines[0].sound, SoundId::potty);
    EXPECT_EQ(lines[0].pan, rex_pan);
    EXPECT_TRUE(lines[0].urgent);
    EXPECT_EQ(lines[1].text,
              "Oh no! Rex couldn't hold it and had an accident by the couch in the living room. "
              "You'll need to clean it up.");
    EXPECT_EQ(lines[1].sound, SoundId::whine);
    EXPECT_EQ(lines[1].pan, rex_pan);
    EXPECT_TRUE(lines[1].urgent);
    EXPECT_EQ(need_of(rex, Need::potty), 100);
    EXPECT_EQ(rex.mess_room, static_cast<uint8_t>(Room::living_room));
    EXPECT_EQ(rex.mess_x, 0.42);

    // In the crate, and a second accident leaves the first mess where it is.
    rex.activity = InCrate{100};
    rex.x = 0.7;
    rex.needs[4] = 0;
    lines.clear();
    potty_accidents(rex, step_of(noon, 3, 3), lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text,
              "Oh no! Rex couldn't hold it and had an accident in his basic crate. You'll need to "
              "clean it up.");
    EXPECT_EQ(rex.mess_x, 0.42);
}

TEST(Accidents, NoneOutsideOrAboveTheThreshold) {
    const TickContext noon = at_hour(12);
    // Outdoors, away or on a job, nothing happens: no lines, and the need stays at 0.
    const ActivityState outside[] = {InYard{}, OnWalk{100}, Away{100}, OnOddJob{}, Exploring{100}};
    for (const ActivityState& state : outside) {
        Pet rex = make_dog();
        rex.needs[4] = 0;
        rex.activity = state;
        Lines lines;
        potty_accidents(rex, step_of(noon, 3, 3), lines);
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(need_of(rex, Need::potty), 0);
    }
    // A potty issue raises the threshold to 15 x its severity, and the
    // accident shows the issue.
    Pet rex = make_dog();
    rex.issues.push_back(Issue{0.5, 0, IssueKind::potty, 0});
    // Severity 0.5 gives a threshold of 15 × 0.5 = 7.5. A need of 7.6 is above it and brings no
    // accident; 7.5 is at it and does.
    rex.needs[4] = 7.6;
    Lines lines;
    potty_accidents(rex, step_of(noon, 3, 3), lines);
    EXPECT_TRUE(lines.empty());
    rex.needs[4] = 7.5;
    potty_accidents(rex, step_of(noon, 3, 3), lines);
    EXPECT_EQ(lines.size(), 2u);
    // The accident marks the potty issue as revealed.
    EXPECT_EQ(rex.issues[0].revealed, 1);
}

TEST(Accidents, ADogThatLikesItsCrateSometimesHoldsOn) {
    const TickContext noon = at_hour(12);
    for (const bool holds : {true, false}) {
        Pet rex = make_dog();
        // With crate_comfort 0.5, a first draw below 0.25 means the dog holds on. There are then
        // no lines and the need is set to 8 instead of 100.
        rex.crate_comfort = 0.5;
        rex.seed = seed_where([&](uint64_t& s) { return (random_fraction(s) < 0.25f) == holds; });
        rex.needs[4] = 0;
        Lines lines;
        potty_accidents(rex, step_of(noon, 3, 3), lines);
        EXPECT_EQ(lines.empty(), holds);
        EXPECT_EQ(need_of(rex, Need::potty), holds ? 8 : 100);
    }
}

TEST(Accidents, ACatSaysWhyWhenThereIsAReason) {
    struct Case {
        uint8_t usable, gate;
        const char* text;
    };
    // litter_box_usable and can_pass_gate choose the reason sentence placed before "You'll need to
    // clean it up". With both set there is no reason sentence.
    const Case cases[] = {
        {1, 1,
         "Oh no! Misty went potty on the rug in the living room. You'll need to clean it up."},
        {0, 1,
         "Oh no! Misty went potty on the rug in the living room. The litter box is empty or "
         "missing. You'll need to clean it up."},
        {1, 0,
         "Oh no! Misty went potty on the rug in the living room. She couldn't get to the litter "
         "box: the pet gate is up. You'll need to clean it up."},
    };
    const TickContext noon = at_hour(12);
    for (const Case& c : cases) {
        Pet misty = make_cat();
        misty.house.litter_box_usable = c.usable;
        misty.house.can_pass_gate = c.gate;
        misty.needs[4] = 0;
        Lines lines;
        potty_accidents(misty, step_of(noon, 3, 3), lines);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].sound, SoundId::potty);
        EXPECT_EQ(lines[1].text, c.text);
        EXPECT_EQ(lines[1].sound, SoundId::meow);
        EXPECT_EQ(lines[1].pan, misty_pan);
        EXPECT_TRUE(lines[1].urgent);
    }
    // A cat has no threshold: a little potty need left is no accident.
    Pet misty = make_cat();
    misty.needs[4] = 0.01;
    Lines lines;
    potty_accidents(misty, step_of(noon, 3, 3), lines);
    EXPECT_TRUE(lines.empty());
}

// ---------------------------------------------------------------- grooming

TEST(Grooming, WearsByCoatAndSpecies) {
    const TickContext noon = at_hour(12);
    const double day = 86400;
    Pet rex = make_dog();  // a Labrador: short coat
    rex.grooming = {100, 100, 100};
    Lines lines;
    grooming_step(rex, step_of(noon, 3, day), lines);
    // Each grooming slot loses 100 points over its own period, and one day costs 100 × 86400 /
    // period. For this short-coated dog the brushing slot lasts 1036800 s (12 days), the nails
    // slot 3024000 s (35 days) and the bath slot 2160000 s (25 days).
    EXPECT_NEAR(rex.grooming[0], 100 - 100 * day / 1036800, 1e-9);
    EXPECT_NEAR(rex.grooming[1], 100 - 100 * day / 3024000, 1e-9);
    EXPECT_NEAR(rex.grooming[2], 100 - 100 * day / 2160000, 1e-9);

    Pet golden = new_pet(Species::dog, "Goldie", Sex::girl, 1, false, 0, "", 1, 5);
    golden.grooming = {100, 100, 100};
    grooming_step(golden, step_of(noon, 3, day), lines);
    // This dog's brushing slot runs out in 432000 s, 5 days.
    EXPECT_NEAR(golden.grooming[0], 100 - 100 * day / 432000, 1e-9);

    Pet misty = make_cat();
    misty.grooming = {100, 100, 100};
    grooming_step(misty, step_of(noon, 3, day), lines);
    // A cat's bath slot lasts 6480000 s, 75 days, three times a short-coated dog's.
    EXPECT_NEAR(misty.grooming[2], 100 - 100 * day / 6480000, 1e-9);

    // A hairless cat needs no brushing, and gets dirty like a dog.
    Pet sphynx = new_pet(Species::cat, "Bald", Sex::boy, 7, false, 0, "", 1, 5);
    sphynx.grooming = {20, 100, 100};
    grooming_step(sphynx, step_of(noon, 3, day), lines);
    // The hairless cat's brushing slot is forced to 100 even from 20, and its bath slot wears at
    // the dog's 25-day rate. The lines gathered from all four pets stay empty because every slot
    // stays high.
    EXPECT_EQ(sphynx.grooming[0], 100);
    EXPECT_NEAR(sphynx.grooming[2], 100 - 100 * day / 2160000, 1e-9);
    EXPECT_TRUE(lines.empty());
}

TEST(Grooming, WarningsAtEachLevelAndTheirRepeats) {
    const TickContext noon = at_hour(12);
    Pet rex = make_dog();
    // At 39 each slot gives its plain warning; at 10 it gives the strong one; back at 50 the
    // warned state clears.
    rex.grooming = {39, 39, 39};
    Lines lines;
    grooming_step(rex, step_of(noon, 3, 0), lines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text,
              "Rex scratches at his coat. It's getting tangled; a brushing would help.");
    EXPECT_EQ(lines[0].sound, SoundId::scratch_door);
    EXPECT_EQ(lines[0].pan, rex_pan);
    EXPECT_EQ(lines[1].text, "You hear Rex's nails clicking on the floor. They're getting long.");
    // The nails line alone has no sound and a centred pan.
    EXPECT_EQ(lines[1].sound, SoundId::none);
    EXPECT_EQ(lines[1].pan, 0);
    EXPECT_EQ(lines[2].text, "Rex is getting a bit smelly. A bath would help.");
    for (const NarrationLine& line : lines)
        EXPECT_TRUE(line.urgent);

    // A plain warning doesn't repeat; the strong one comes once, then every
    // two hours.
    lines.clear();
    // Even 7200 s of dt later, plain warnings don't repeat.
    grooming_step(rex, step_of(noon, 7200, 0), lines);
    EXPECT_TRUE(lines.empty());
    rex.grooming = {10, 10, 10};
    grooming_step(rex, step_of(noon, 3, 0), lines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text,
              "Rex scratches and scratches at his matted coat. He really needs brushing (in the "
              "Things to do list).");
    EXPECT_EQ(lines[1].text,
              "Rex's nails clack on the floor with every step. They're very long. Time for a "
              "trim.");
    EXPECT_EQ(lines[2].text, "Phew, Rex really smells! He needs a bath.");
    lines.clear();
    // The strong warnings repeat on dt: 7197 s after them is not yet enough, and 3 s more reaches
    // 7200 and brings all three back.
    grooming_step(rex, step_of(noon, 7197, 0), lines);
    EXPECT_TRUE(lines.empty());
    grooming_step(rex, step_of(noon, 3, 0), lines);
    EXPECT_EQ(lines.size(), 3u);

    // Groomed back to 50 the warnings start over.
    rex.grooming = {50, 50, 50};
    grooming_step(rex, step_of(noon, 3, 0), lines);
    // groom_warned keeps one entry per slot, and all three return to 0 once the slots are back at
    // 50.
    EXPECT_EQ(rex.groom_warned, (std::array<uint64_t, 3>{0, 0, 0}));
}

TEST(Grooming, NoWarningWhileAsleepEatingOrDying) {
    const TickContext noon = at_hour(12);
    // Asleep, eating or dying, there is no warning even with every slot at 10.
    for (int which = 0; which < 3; ++which) {
        Pet rex = make_dog();
        rex.grooming = {10, 10, 10};
        if (which == 0) rex.activity = Sleeping{};
        if (which == 1) rex.activity = Eating{5};
        if (which == 2) rex.dying = 100;
        Lines lines;
        grooming_step(rex, step_of(noon, 3, 0), lines);
        EXPECT_TRUE(lines.empty());
    }
    // Busy with an event is fine; busy at the litter box is not.
    Pet misty = make_cat();
    misty.grooming = {100, 100, 10};
    // A Busy potty pose with no event is the cat at the litter box, which blocks the warning. Once
    // an event is set, the same Busy state no longer blocks it, and only the bath slot is low, so
    // there is one line.
    misty.activity = Busy{4, PetPose::potty};
    Lines lines;
    grooming_step(misty, step_of(noon, 3, 0), lines);
    EXPECT_TRUE(lines.empty());
    misty.event = PetEvent{EventKind::box, 0, 30};
    grooming_step(misty, step_of(noon, 3, 0), lines);
    EXPECT_EQ(lines.size(), 1u);
}

// ---------------------------------------------------------------- time-outs

TEST(EventTimeout, TheLinesOfEventsThatEndByThemselves) {
    struct Case {
        EventKind kind;
        const char* text;  // empty: no line
    };
    const Case cases[] = {
        {EventKind::shoe, "Rex gets bored of the shoe and wanders off."},
        {EventKind::trash_can, "Rex gives up on the trash. You clean it up."},
        {EventKind::sock, "Rex drops your sock and wanders off."},
        {EventKind::digging, "Rex stops digging. You fill the hole back in."},
        {EventKind::begging, "Dinner's over. Rex gives up begging."},
        {EventKind::thunderstorm, "The storm passes. Rex comes out from under the table."},
        {EventKind::stuck_up_high, "Rex finally works up the nerve and jumps down by himself."},
        {EventKind::mailman, ""},
        {EventKind::hiding, ""},  // no spot: nothing to say
    };
    const TickContext noon = at_hour(12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Pet rex = make_dog();
        rex.activity = Busy{2, PetPose::sitting};
        // The third PetEvent field is the time left, the one later set through event.left, and it
        // counts down by dt. 3 s of 4 leaves the event running, and the next 1 s ends it.
        rex.event = PetEvent{c.kind, 0, 4};
        Lines lines;
        event_timeout(rex, step_of(noon, 3, 3), lines);
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(rex.event.kind, c.kind);
        event_timeout(rex, step_of(noon, 1, 1), lines);
        EXPECT_EQ(rex.event.kind, EventKind::none);
        // The mailman and hiding with no spot end silently.
        if (*c.text == 0) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, c.text);
        // Time-out lines are plain: no sound, centred, not urgent.
        EXPECT_EQ(lines[0].sound, SoundId::none);
        EXPECT_EQ(lines[0].pan, 0);
        EXPECT_FALSE(lines[0].urgent);
    }
}

TEST(EventTimeout, AHidingCatComesOutAndTheSpotIsForgotten) {
    const TickContext noon = at_hour(12);
    Pet misty = make_cat();
    misty.event = PetEvent{EventKind::hiding, 0, 1};
    misty.hiding_spot = "under the bed";
    Lines lines;
    event_timeout(misty, step_of(noon, 3, 3), lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Misty comes out of hiding by herself.");
    // With a spot set, the cat gets a line and hiding_spot is cleared.
    EXPECT_EQ(misty.hiding_spot, std::nullopt);
}

TEST(EventTimeout, AStuckCatJumpsDownAndStands) {
    const TickContext noon = at_hour(12);
    Pet misty = make_cat();
    misty.event = PetEvent{EventKind::stuck_up_high, 0, 1};
    misty.activity = Busy{1, PetPose::sitting};
    Lines lines;
    event_timeout(misty, step_of(noon, 3, 3), lines);
    ASSERT_TRUE(std::holds_alternative<Idle>(misty.activity));
    // Jumping down replaces the Busy activity with standing Idle.
    EXPECT_EQ(std::get<Idle>(misty.activity).pose, PetPose::standing);

    // Taken to the vet meanwhile, she stays at the vet.
    misty.event = PetEvent{EventKind::stuck_up_high, 0, 1};
    // If the cat is Away at the vet when the event runs out, the event still clears, but the
    // activity is left alone and nothing is said.
    misty.activity = Away{10, 0, AwayPlace::vet};
    lines.clear();
    event_timeout(misty, step_of(noon, 3, 3), lines);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(std::holds_alternative<Away>(misty.activity));
    EXPECT_EQ(misty.event.kind, EventKind::none);
}

// ---------------------------------------------------------------- special shows

TEST(SpecialShow, OpensForAnHourAndCloses) {
    struct Case {
        Species species;
        // For a dog that knows a trick, a second draw at or above one half picks the trick contest
        // and a lower one the dog show. Without a trick the show is a dog show either way.
        bool knows_a_trick;
        bool first_half;  // the dog's draw below one half
        uint8_t level;
        const char* title;
        ShowKind kind;
    };
    const Case cases[] = {
        {Species::dog, true, true, 0, "neighborhood dog show", ShowKind::dog_show},
        {Species::dog, true, false, 1, "town trick contest", ShowKind::trick_contest},
        {Species::dog, false, false, 0, "neighborhood dog show", ShowKind::dog_show},
        {Species::cat, false, true, 3, "national cat show", ShowKind::cat_show},
    };
    const TickContext noon = at_hour(12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Pet pet = c.species == Species::dog ? make_dog() : make_cat();
        // A skill of 80 in slot 0 counts as knowing a trick.
        if (c.knows_a_trick) pet.skills[0] = 80;
        // show_level sets the tier named in the title: 0 is neighborhood, 1 is town, 3 is
        // national.
        pet.show_level[static_cast<size_t>(c.kind)] = c.level;
        // next_in of 2 lets the show open within a 3 s step. next_event_in at 1e9 keeps the
        // ordinary event timer from firing in the same call.
        pet.special_show.next_in = 2;
        pet.next_event_in = 1e9;
        if (c.species == Species::dog) {
            // Only the second draw is tested; the first is taken and ignored in the search.
            pet.seed = seed_where([&](uint64_t& s) {
                random_fraction(s);
                return (random_fraction(s) < 0.5f) == c.first_half;
            });
        }
        Lines lines;
        event_timers(pet, step_of(noon, 3, 3), lines);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, std::string("Good news! A special ") + c.title +
                                     " is on today, with double prizes. Press E to enter. It's "
                                     "open for the next hour.");
        EXPECT_EQ(lines[0].sound, SoundId::tags_jingle);
        EXPECT_EQ(lines[0].pan, 0);
        EXPECT_EQ(pet.special_show.kind, c.kind);
        // Open for 3600 s, with next_in already set for the next show.
        EXPECT_EQ(pet.special_show.left, 3600);
        EXPECT_GT(*pet.special_show.next_in, 0);

        lines.clear();
        // 3598 s leaves 2 s open, so the next 3 s step closes the show with its own line and
        // clears the kind and time left.
        event_timers(pet, step_of(noon, 3598, 3598), lines);
        EXPECT_TRUE(lines.empty());
        event_timers(pet, step_of(noon, 3, 3), lines);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text,
                  std::string("The special ") +
                      std::string(c.kind == ShowKind::dog_show        ? "dog show"
                                  : c.kind == ShowKind::trick_contest ? "trick contest"
                                                                      : "cat show") +
                      " is over for today.");
        EXPECT_EQ(pet.special_show.kind, ShowKind::none);
        EXPECT_EQ(pet.special_show.left, 0);
    }
}

TEST(SpecialShow, TheFirstComesAfterThreeHoursAndNoneInTheTray) {
    TickContext noon = at_hour(12);
    Pet rex = make_dog();
    rex.next_event_in = 1e9;
    Lines lines;
    event_timers(rex, step_of(noon, 3, 3), lines);
    // The first show is scheduled 10800 s, three hours, out. The same call's 3 s already counts,
    // leaving 10797.
    EXPECT_EQ(rex.special_show.next_in, 10797);

    // In the tray nothing opens, and one that ends ends silently.
    noon.in_tray = 1;
    rex.special_show.next_in = 1;
    rex.special_show.kind = ShowKind::dog_show;
    rex.special_show.left = 1;
    event_timers(rex, step_of(noon, 3, 3), lines);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(rex.special_show.kind, ShowKind::none);
    EXPECT_EQ(rex.special_show.next_in, 1);
}

// ---------------------------------------------------------------- event timers

TEST(EventTimers, DrawnFromTheSettingAndRetriedWhileBusy) {
    TickContext noon = at_hour(12);
    noon.events_factor = 3;
    Pet rex = make_dog();
    rex.special_show.next_in = 1e9;
    uint64_t copy = rex.seed;
    // The next event time is exponential: −ln(u) × 3600 / events_factor, with u the first draw.
    // With events_factor 3 the mean wait is 1200 s.
    const double expected = -std::log(static_cast<double>(random_fraction(copy))) * 3600 / 3;
    Lines lines;
    event_timers(rex, step_of(noon, 3, 3), lines);
    EXPECT_NEAR(*rex.next_event_in, expected, 1e-9);

    // While eating, or while another event is under way, a due event is put off to 30 s instead of
    // starting, and nothing is said.
    rex.next_event_in = 1;
    rex.activity = Eating{20};
    event_timers(rex, step_of(noon, 3, 3), lines);
    EXPECT_EQ(rex.next_event_in, 30);
    rex.activity = Idle{PetPose::sitting};
    rex.event = PetEvent{EventKind::mailman, 0, 30};
    rex.next_event_in = 1;
    event_timers(rex, step_of(noon, 3, 3), lines);
    EXPECT_EQ(rex.next_event_in, 30);
    EXPECT_TRUE(lines.empty());
}

TEST(EventTimers, NothingStartsInTheTrayWhileDyingOrWithEventsOff) {
    // In the tray, while dying, or with events_factor 0, the timer stays at 1, no draw is taken
    // (the seed is unchanged) and nothing is said.
    for (int which = 0; which < 3; ++which) {
        TickContext noon = at_hour(12);
        Pet rex = make_dog();
        rex.next_event_in = 1;
        rex.special_show.next_in = 1;
        if (which == 0) noon.in_tray = 1;
        if (which == 1) rex.dying = 1000;
        if (which == 2) noon.events_factor = 0;
        const uint64_t seed = rex.seed;
        Lines lines;
        event_timers(rex, step_of(noon, 3, 3), lines);
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(rex.next_event_in, 1);
        EXPECT_EQ(rex.seed, seed);
    }
    // A dog's night has no timers at all.
    Pet rex = make_dog();
    rex.next_event_in = 1;
    Lines lines;
    // At 2 am a dog's timer doesn't even count down.
    event_timers(rex, step_of(at_hour(2), 3, 3), lines);
    EXPECT_EQ(rex.next_event_in, 1);
}

// Starts one event from the timer on a fresh pet made by `make` with each
// seed, and collects what started.
std::multiset<int32_t> kinds_started(const std::function<Pet()>& make, uint32_t hour, int seeds) {
    // Each run gets seed 1000 + 7919 × s and a timer set to fire in one step, with the show kept
    // far off. A started event is recorded by its kind as an int, and zoomies, which start as a
    // Moving goal and not an event, as 100. A seed that starts nothing adds nothing.
    std::multiset<int32_t> kinds;
    const TickContext context = at_hour(hour);
    for (int s = 0; s < seeds; ++s) {
        Pet pet = make();
        pet.seed = 1000 + 7919 * static_cast<uint64_t>(s);
        pet.hour = hour;
        pet.next_event_in = 1;
        pet.special_show.next_in = 1e9;
        Lines lines;
        event_timers(pet, step_of(context, 3, 3), lines);
        if (pet.event.kind != EventKind::none) {
            kinds.insert(static_cast<int32_t>(pet.event.kind));
        } else if (auto* moving = std::get_if<Moving>(&pet.activity);
                   moving && moving->goal.kind == GoalKind::zoomies) {
            kinds.insert(100);  // the zoomies
        }
    }
    return kinds;
}

std::set<int32_t> distinct(const std::multiset<int32_t>& kinds) {
    return {kinds.begin(), kinds.end()};
}

size_t count_of(const std::multiset<int32_t>& kinds, std::initializer_list<int32_t> wanted) {
    // Total occurrences of any of the wanted kinds.
    size_t n = 0;
    for (const int32_t kind : wanted)
        n += kinds.count(kind);
    return n;
}

TEST(EventTimers, WhichDogEventsStartWhere) {
    const auto asleep = [] {
        Pet rex = make_dog();
        rex.activity = Sleeping{};
        return rex;
    };
    // A sleeping dog at noon starts only kinds 5 and 6.
    EXPECT_EQ(distinct(kinds_started(asleep, 12, 200)), (std::set<int32_t>{5, 6}));

    const auto in_yard = [] {
        Pet rex = make_dog();
        rex.room = Room::back_yard;
        rex.activity = InYard{10, 5, 0.5, PetPose::standing, 1};
        return rex;
    };
    // In the yard only kinds 11, 13, 15 and 17 start.
    EXPECT_EQ(distinct(kinds_started(in_yard, 12, 400)), (std::set<int32_t>{11, 13, 15, 17}));

    // A happy, well-played dog with manners is rarely up to mischief (one
    // time in twenty); the zoomies come too. At noon nobody is at the
    // dinner table to beg at.
    const std::initializer_list<int32_t> mischief = {8, 9, 10, 12};
    const auto good = [] {
        Pet rex = make_dog();
        rex.needs = {100, 100, 100, 100, 100, 100, 100};
        rex.manners = 1;
        return rex;
    };
    const std::multiset<int32_t> behaved = kinds_started(good, 12, 1000);
    // Every one of the 1000 runs starts something.
    EXPECT_EQ(behaved.size(), 1000u);
    EXPECT_EQ(distinct(behaved),
              (std::set<int32_t>{0, 1, 2, 3, 4, 7, 8, 9, 10, 14, 15, 16, 100}));
    // The mischief share lands near 5%, within two points either way.
    EXPECT_NEAR(count_of(behaved, mischief) / 1000.0, 0.05, 0.02);

    // A bored, unhappy chewer mostly is, and most often with a shoe.
    const auto bored = [] {
        Pet rex = make_dog();
        // Slot 2 at 0, the rest at 50, and a chews issue of severity 1 push mischief to about 85%,
        // and kind 8 then outnumbers the other three mischief kinds together.
        rex.needs = {50, 50, 0, 50, 50, 50, 50};
        rex.issues.push_back(Issue{1, 0, IssueKind::chews, 1});
        return rex;
    };
    const std::multiset<int32_t> naughty = kinds_started(bored, 12, 1000);
    EXPECT_NEAR(count_of(naughty, mischief) / 1000.0, 0.85, 0.04);
    EXPECT_GT(naughty.count(8), naughty.count(9) + naughty.count(10) + naughty.count(12));
}

TEST(EventTimers, WhichCatBehavioursStartWhen) {
    // An indoor cat alone with her crinkle ball, at nine in the evening.
    const auto plain = [] { return make_cat(); };
    // A plain indoor cat at 21:00 starts these eleven kinds and no others.
    EXPECT_EQ(distinct(kinds_started(plain, 21, 1500)),
              (std::set<int32_t>{1, 18, 19, 21, 22, 23, 25, 26, 28, 30, 31}));

    const std::multiset<int32_t> noon = kinds_started(plain, 12, 1500);
    EXPECT_TRUE(noon.count(20));   // the sunbeam by day
    EXPECT_FALSE(noon.count(27));  // dinner only at dinner time
    EXPECT_TRUE(kinds_started(plain, 18, 600).count(27));

    const auto outgoing = [] {
        Pet misty = make_cat();
        misty.outdoor = 1;
        misty.house.companion = "Rex";
        misty.supplies.toys.clear();
        return misty;
    };
    // An outdoor cat with a companion and no toys adds kinds 24 and 29, and kind 1 disappears
    // along with the toys.
    const std::multiset<int32_t> more = kinds_started(outgoing, 21, 1500);
    EXPECT_TRUE(more.count(24));
    EXPECT_TRUE(more.count(29));
    EXPECT_FALSE(more.count(1));

    // A shy cat hides far more often, and the hiding shows her shyness.
    const auto shy = [] {
        Pet misty = make_cat();
        misty.issues.push_back(Issue{1, 0, IssueKind::shy, 0});
        return misty;
    };
    // Over 1000 runs the shy cat must start kind 26 more than three times as often as the plain
    // one.
    EXPECT_GT(kinds_started(shy, 21, 1000).count(26), 3 * kinds_started(plain, 21, 1000).count(26));
    Pet misty = shy();
    misty.hour = 21;
    misty.seed = seed_where([](uint64_t& s) {
        random_fraction(s);  // the next time
        // Shelf, hairball, keyboard, kneading, box and the evening's birds
        // come before hiding (3.2); then stuck, the crinkle ball, the
        // cupboard and the belly.
        const double before = 1 + 0.35 + 0.8 + 1 + 0.8 + 0.2;
        // The weights before hiding sum to 4.15, hiding spans [4.15, 7.35) with the shy weight
        // 3.2, and the total is 9.85. The seed must put r in [4.25, 7.25), 0.1 inside each end, so
        // float rounding in the step can't tip the pick.
        const double total = before + 3.2 + 0.4 + 0.8 + 0.5 + 0.8;
        const double r = random_fraction(s) * total;
        return r >= before + 0.1 && r < before + 3.1;
    });
    misty.next_event_in = 1;
    misty.special_show.next_in = 1e9;
    Lines lines;
    event_timers(misty, step_of(at_hour(21), 3, 3), lines);
    EXPECT_EQ(misty.event.kind, EventKind::hiding);
    // Starting the hiding event marks the shy issue as revealed.
    EXPECT_EQ(misty.issues[0].revealed, 1);
}

TEST(EventTimers, ACatInTheYardWatchesAButterflyAndAsleepDoesNothing) {
    Pet misty = make_cat();
    misty.room = Room::back_yard;
    misty.x = 0.5;
    misty.activity = InYard{10, 5, 0.5, PetPose::sniffing, 1};
    misty.next_event_in = 1;
    misty.special_show.next_in = 1e9;
    Lines lines;
    // In the yard the butterfly is only a narration line, and no event is left set afterwards.
    event_timers(misty, step_of(at_hour(12), 3, 3), lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "Misty crouches low in the grass, tail twitching, watching a butterfly.");
    EXPECT_EQ(lines[0].sound, SoundId::tags_jingle);
    EXPECT_EQ(lines[0].pan, 0);
    EXPECT_EQ(misty.event.kind, EventKind::none);

    misty.activity = Sleeping{};
    misty.next_event_in = 1;
    lines.clear();
    // Asleep at noon, nothing starts, but the timer is drawn again and is positive.
    event_timers(misty, step_of(at_hour(12), 3, 3), lines);
    EXPECT_TRUE(lines.empty());
    EXPECT_GT(*misty.next_event_in, 0);
}

TEST(EventTimers, NightZoomiesForACat) {
    const auto zooms = [](uint64_t& s) {
        random_fraction(s);  // the next time
        // The first draw sets the next time; a second draw below 0.3 starts the zoomies.
        return random_fraction(s) < 0.3f;
    };
    Pet misty = make_cat();
    misty.needs[2] = 50;
    misty.activity = Sleeping{};
    misty.seed = seed_where(zooms);
    misty.next_event_in = 1;
    Lines lines;
    event_timers(misty, step_of(at_hour(2), 3, 3), lines);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].text,
              "Thunder paws in the dark! Misty has the night zoomies, racing from room to room and "
              "skidding around corners.");
    EXPECT_EQ(lines[0].sound, SoundId::pawsteps);
    EXPECT_EQ(lines[0].pan, misty_pan);
    // Fun rises from 50 to 65. The cat sets off running for 2 laps, toward the kitchen first.
    EXPECT_EQ(need_of(misty, Need::fun), 65);
    const auto* moving = std::get_if<Moving>(&misty.activity);
    ASSERT_TRUE(moving);
    EXPECT_EQ(moving->goal.kind, GoalKind::zoomies);
    EXPECT_EQ(moving->goal.laps, 2);
    EXPECT_EQ(moving->target_room, Room::kitchen);
    EXPECT_EQ(moving->running, 1);

    // Not with an event under way.
    Pet busy = make_cat();
    // busy gets the zoomies seed, yet with a box event under way nothing starts.
    busy.seed = misty.seed = seed_where(zooms);
    busy.event = PetEvent{EventKind::box, 0, 100};
    busy.next_event_in = 1;
    lines.clear();
    event_timers(busy, step_of(at_hour(2), 3, 3), lines);
    EXPECT_TRUE(lines.empty());
}

// ---------------------------------------------------------------- crate

TEST(Crate, ComfortGrowsInTheFirstFourHours) {
    Pet rex = make_dog();
    rex.crate_kind = 2;
    rex.crate_door_open = 0;
    rex.activity = InCrate{0};
    Lines lines;
    crate_step(rex, step_of(at_hour(12), 3, 3600), lines);
    // Comfort gained is pet_time / 21600 × 1.4 × 0.3, so one hour gives 0.07. The crate's elapsed
    // time also advances by pet_time.
    EXPECT_NEAR(rex.crate_comfort, (3600.0 / 21600) * 1.4 * 0.3, 1e-12);
    EXPECT_EQ(std::get<InCrate>(rex.activity).elapsed, 3600);
    // From 14400 s (four hours) in, the crate adds no more comfort.
    rex.activity = InCrate{14400};
    const double comfort = rex.crate_comfort;
    crate_step(rex, step_of(at_hour(12), 3, 3600), lines);
    EXPECT_EQ(rex.crate_comfort, comfort);
}

TEST(Crate, ACatOrAShutInDogAsksToComeOut) {
    Pet misty = make_cat();
    misty.activity = InCrate{3590};
    Lines lines;
    // A cat asks out after an hour in the carrier: 3590 + 3 s is still under it, and 10 s more
    // passes it.
    crate_step(misty, step_of(at_hour(12), 3, 3), lines);
    EXPECT_TRUE(lines.empty());
    crate_step(misty, step_of(at_hour(12), 3, 10), lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "Misty meows from the basic plastic carrier. She wants out (Crate or carrier, in the "
              "Things to do list).");
    EXPECT_EQ(lines[0].sound, SoundId::meow);
    EXPECT_EQ(lines[0].pan, misty_pan);
    EXPECT_TRUE(lines[0].urgent);
    // The request repeats 1800 s later: 1797 s keeps one line, and 3 s more makes two.
    crate_step(misty, step_of(at_hour(12), 1797, 1797), lines);
    EXPECT_EQ(lines.size(), 1u);
    crate_step(misty, step_of(at_hour(12), 3, 3), lines);
    EXPECT_EQ(lines.size(), 2u);

    Pet rex = make_dog();
    rex.crate_door_open = 0;
    // A dog shut in asks out from 14400 s, four hours.
    rex.activity = InCrate{14400};
    lines.clear();
    crate_step(rex, step_of(at_hour(12), 3, 3), lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "Rex whines in the basic crate. He has been in there a long time and wants out "
              "(Crate or carrier, in the Things to do list).");
    EXPECT_EQ(lines[0].sound, SoundId::whine);
    EXPECT_TRUE(lines[0].urgent);
}

TEST(Crate, ADogWithAnOpenDoorComesOutWhenItNeedsSomething) {
    static constexpr const char* leaving[3] = {"Rex stretches and strolls out of his crate.",
                                               "Rex comes out of his crate, tail wagging.",
                                               "Rex pads out of his crate and gives a big shake."};
    for (const Need need : {Need::food, Need::water, Need::potty, Need::attention, Need::fun}) {
        Pet rex = make_dog();
        // Each need in turn dips below its level, 39 for the first four and 24 for fun, and brings
        // the dog out of its open crate, even at 2 am.
        rex.needs = {90, 90, 90, 90, 90, 50, 90};
        rex.needs[static_cast<size_t>(need)] = need == Need::fun ? 24 : 39;
        rex.activity = InCrate{100};
        // The leaving line is picked by the first draw, random_below(seed, 3).
        uint64_t copy = rex.seed;
        const char* expected = leaving[random_below(copy, 3)];
        Lines lines;
        crate_step(rex, step_of(at_hour(2), 3, 3), lines);  // at night too
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, expected);
        EXPECT_EQ(lines[0].sound, SoundId::tags_jingle);
        EXPECT_EQ(std::get<Idle>(rex.activity).pose, PetPose::standing);
        EXPECT_EQ(rex.idle_timer, 20);
        // Leaving sets crate_time_left somewhere in [1800, 3600).
        EXPECT_GE(rex.crate_time_left, 1800);
        EXPECT_LT(rex.crate_time_left, 3600);
    }
    // Content and bored a little: it stays.
    Pet rex = make_dog();
    // Fun at 25 is one point above the level that brings the dog out, so it stays in.
    rex.needs = {90, 90, 25, 90, 90, 50, 90};
    rex.activity = InCrate{100};
    Lines lines;
    crate_step(rex, step_of(at_hour(12), 3, 3), lines);
    EXPECT_TRUE(lines.empty());
}

TEST(Crate, ARestedDogMayStrollOutByDay) {
    for (const bool out : {true, false}) {
        Pet rex = make_dog();
        rex.needs = {90, 90, 90, 90, 90, 90, 90};
        rex.crate_comfort = 0.5;
        rex.crate_time_left = 2;
        rex.activity = InCrate{100};
        // When crate_time_left runs out, a rested dog with comfort 0.5 strolls out by day if the
        // second draw is below 0.55. Otherwise the countdown restarts in [600, 1500).
        rex.seed = seed_where([&](uint64_t& s) {
            random_fraction(s);
            return (random_fraction(s) < 0.55f) == out;
        });
        Lines lines;
        crate_step(rex, step_of(at_hour(12), 3, 3), lines);
        EXPECT_EQ(lines.size(), out ? 1u : 0u);
        EXPECT_EQ(std::holds_alternative<Idle>(rex.activity), out);
        if (!out) {
            EXPECT_GE(rex.crate_time_left, 600);
            EXPECT_LT(rex.crate_time_left, 1500);
        }
    }
}

// A dog that needs something comes out of its open crate and isn't sent back
// while the need lasts; a dog that needs nothing still goes in by itself.
TEST(Crate, ADogThatWantsOutIsNotSentStraightBack) {
    for (const bool hungry : {true, false}) {
        Pet rex = make_dog();
        rex.crate_comfort = 1;
        rex.crate_kind = 3;
        rex.needs = {hungry ? 30.0 : 95.0, 95, 95, 95, 95, 95, 95};
        rex.activity = InCrate{100};
        rex.crate_time_left = 1;
        TickContext noon = at_hour(12);
        // With events off and the needs reset each tick, 2400 three-second ticks cover two hours
        // of nothing but the crate's own choices. Entries are counted by the "wandered into" line.
        noon.events_factor = 0;
        int entries = 0;
        int crated_ticks = 0;
        for (int tick = 0; tick < 2400; ++tick) {
            rex.needs[0] = hungry ? 30 : 95;
            rex.needs[2] = rex.needs[4] = rex.needs[6] = 95;
            for (const NarrationLine& line : tick_pet(rex, 3, noon)) {
                if (line.text.find("wandered into") != std::string::npos) ++entries;
            }
            crated_ticks += std::holds_alternative<InCrate>(rex.activity) ? 1 : 0;
        }
        if (hungry) {
            EXPECT_EQ(entries, 0);
            EXPECT_EQ(crated_ticks, 0);
        } else {
            EXPECT_GT(entries, 0);
        }
    }
}

// A dog whose mischief waits for the player's answer stays out where the
// answer can reach it: it doesn't wander into its crate by day, nor choose
// the crate over its bed when tired or at night. Without the event the same
// dogs go in.
TEST(Crate, ADogWhoseEventWaitsForAnAnswerDoesntWanderIn) {
    struct Case {
        uint32_t hour;
        double energy;
    };
    // Rested at noon, tired at noon, and rested at 23:00.
    const Case cases[] = {{12, 95}, {12, 10}, {23, 95}};
    for (const Case& c : cases) {
        for (const bool waiting : {true, false}) {
            int entries = 0;
            int crated_ticks = 0;
            for (uint64_t s = 1; s <= 20; ++s) {
                Pet rex = make_dog(s * 7919);
                rex.crate_comfort = 1;
                rex.crate_kind = 3;
                rex.crate_time_left = 1;
                TickContext context = at_hour(c.hour);
                context.events_factor = 0;
                for (int tick = 0; tick < 400; ++tick) {
                    rex.needs = {95, 95, 95, 95, 95, c.energy, 95};
                    // Setting the sock event again every tick keeps it waiting for an answer for
                    // the whole run.
                    if (waiting) rex.event = PetEvent{EventKind::sock, 0, 90};
                    for (const NarrationLine& line : tick_pet(rex, 3, context)) {
                        if (line.text.find("wandered into") != std::string::npos) ++entries;
                    }
                    crated_ticks += std::holds_alternative<InCrate>(rex.activity) ? 1 : 0;
                }
            }
            const std::string what =
                std::to_string(c.hour) + " h, energy " + std::to_string(c.energy);
            if (waiting) {
                EXPECT_EQ(entries, 0) << what;
                EXPECT_EQ(crated_ticks, 0) << what;
            } else {
                EXPECT_GT(entries, 0) << what;
            }
        }
    }
}

// The waiting event is looked at before the crate's chance is drawn, as the
// dog's other reasons for staying out are: only the crate's next countdown
// takes a draw then.
TEST(Crate, AWaitingEventTakesNoDrawForTheCratesChance) {
    for (const bool waiting : {true, false}) {
        Pet rex = make_dog();
        rex.crate_comfort = 1;
        rex.crate_kind = 3;
        rex.crate_time_left = 1;
        rex.idle_timer = 1000;
        rex.needs = {95, 95, 95, 95, 95, 95, 95};
        // The chance is 0.7: a second draw below it sends the dog in.
        rex.seed = seed_where([](uint64_t& s) {
            random_fraction(s);
            return random_fraction(s) < 0.65f;
        });
        if (waiting) rex.event = PetEvent{EventKind::sock, 0, 90};
        // The expected seed takes one draw with the event waiting (the crate's next countdown) and
        // two without it (the countdown and the chance).
        uint64_t expected = rex.seed;
        random_fraction(expected);
        if (!waiting) random_fraction(expected);
        Lines lines;
        advance_activity(rex, 3, 12, 2024, 5, 1, lines);
        EXPECT_EQ(rex.seed, expected) << waiting;
        EXPECT_EQ(std::holds_alternative<Moving>(rex.activity), !waiting);
        // The countdown is reset into [1200, 2400) s either way.
        EXPECT_GE(rex.crate_time_left, 20 * 60);
        EXPECT_LT(rex.crate_time_left, 40 * 60);
    }
}

// ---------------------------------------------------------------- mischief that waits

// What a dog at its mischief shows: what it does, where, and in which pose.
struct AtMischief {
    // activity holds the variant index, so any change of activity kind counts as leaving; the
    // defaulted == compares all four fields.
    size_t activity = 0;
    Room room = Room::living_room;
    double x = 0;
    PetPose pose = PetPose::standing;
    bool operator==(const AtMischief&) const = default;
};

AtMischief at_mischief(const Pet& pet) {
    return {pet.activity.index(), pet.room, pet.x, pose_for_picture(pet)};
}

// Half-second ticks, so arrival and leaving are seen to within 0.5 s.
constexpr double mischief_dt = 0.5;

// Ticks a dog from the start of its event until the event runs out, or until
// `answer_at` real seconds when the player answers then. Returns when the
// dog first left its mischief once it got there, or nothing when it stayed;
// `there` is where it was and `waited` how long the event lasted.
std::string watch_mischief(Pet& rex, const TickContext& context, double energy, double answer_at,
                           AtMischief& there, double& waited) {
    const EventKind kind = rex.event.kind;
    std::optional<AtMischief> arrived;
    std::string left;
    waited = 0;
    while (rex.event.kind == kind) {
        // Once answer_at seconds have passed, the answer is given through respond_to_event(rex, 0)
        // and the loop ends without another tick.
        if (waited >= answer_at) {
            respond_to_event(rex, 0);
            break;
        }
        // Needs are reset each tick so only energy differs between cases.
        rex.needs = {95, 95, 95, 95, 95, energy, 95};
        tick_pet(rex, mischief_dt, context);
        waited += mischief_dt;
        const bool moving = std::holds_alternative<Moving>(rex.activity);
        // Arrival is the first tick on which the dog is no longer Moving.
        if (!arrived && !moving) arrived = at_mischief(rex);
        // Only the first change after arrival is recorded.
        if (arrived && left.empty() && at_mischief(rex) != *arrived)
            left = "left at " + std::to_string(waited) + " s";
    }
    // If the dog never stopped moving, its final state is returned as there.
    there = arrived.value_or(at_mischief(rex));
    return left;
}

// A dog whose mischief waits for the player's answer stays at it, at every
// game speed, until the player answers or the event runs out: rested it
// doesn't wander off, tired it doesn't nap, at night it doesn't go to bed,
// and in the yard it doesn't turn to the back door. The event runs in real
// seconds while the dog's pose and idle timer run in its own time, which at
// speed 10 is ten times as fast. Once the event is over the same dogs get on
// with their day: they move off.
TEST(AnswerWaits, TheDogStaysAtItsMischiefUntilAnsweredOrOver) {
    struct Case {
        const char* what;
        uint32_t hour;
        double energy;
    };
    const Case cases[] = {
        {"rested by day", 12, 95}, {"tired by day", 12, 10}, {"at night", 23, 95}};
    const EventKind kinds[] = {EventKind::shoe, EventKind::trash_can, EventKind::sock,
                               EventKind::digging, EventKind::begging};
    // 4 speeds × 3 cases × 5 kinds × 6 seeds.
    for (const int speed : {1, 2, 4, 10}) {
        for (const Case& c : cases) {
            TickContext context = at_hour(c.hour);
            context.speed_factor = static_cast<float>(speed);
            context.events_factor = 0;
            for (const EventKind kind : kinds) {
                const std::string what = std::string(c.what) + ", speed " + std::to_string(speed) +
                                         ", event " + std::to_string(static_cast<int>(kind));
                int moved_off = 0;
                for (uint64_t s = 1; s <= 6; ++s) {
                    Pet rex = make_dog(s * 7919);
                    rex.issues.clear();  // a shy dog ducks behind the couch now and then
                    if (kind == EventKind::digging) {
                        // The digging case starts the dog in the back yard, already in an InYard
                        // state.
                        rex.room = Room::back_yard;
                        rex.x = 0.4;
                        rex.activity = InYard{30, 0, 0.4, PetPose::sniffing, 1};
                    }
                    Lines started;
                    run_dog_event(rex, kind, 0, started);
                    ASSERT_EQ(rex.event.kind, kind) << what;
                    // Odd seeds are answered halfway; the rest run out.
                    const bool answered = s % 2 == 1;
                    AtMischief there;
                    double waited = 0;
                    // An empty result means the dog never left its mischief while the event
                    // lasted.
                    EXPECT_EQ(
                        watch_mischief(rex, context, c.energy, answered ? 45 : 1e9, there, waited),
                        "")
                        << what << ", seed " << s;
                    if (!answered) {
                        // An unanswered event lasts 90 s of real time, to within one tick.
                        EXPECT_NEAR(waited, 90, mischief_dt) << what;
                    }
                    // After the event, at least one of the six seeds must change room or x within
                    // 60 s.
                    for (double after = 0; after < 60; after += mischief_dt) {
                        rex.needs = {95, 95, 95, 95, 95, c.energy, 95};
                        tick_pet(rex, mischief_dt, context);
                        if (rex.room != there.room || rex.x != there.x) {
                            ++moved_off;
                            break;
                        }
                    }
                }
                EXPECT_GT(moved_off, 0) << what;
            }
        }
    }
}

// ---------------------------------------------------------------- mood and bond

TEST(MoodAndBond, TheBondFollowsTheMood) {
    struct Case {
        Species species;
        double need;
        Illness sick;
        double bond, after;
    };
    // Over one hour of pet time, a happy dog gains 2, a happy cat 1 and a content dog 1; neutral
    // gives 0 and an unhappy dog loses 0.6. The bond is floored at 10 (10.1 drops only to 10),
    // left alone when already below (8 stays 8) and capped at 100 (99.5 goes to 100).
    const Case cases[] = {
        {Species::dog, 100, Illness::none, 50, 52},    // happy, doubled for a dog
        {Species::cat, 100, Illness::none, 50, 51},    // happy
        {Species::cat, 100, Illness::oldage, 50, 51},  // old age doesn't spoil it
        {Species::dog, 60, Illness::none, 50, 51},     // content
        {Species::cat, 50, Illness::none, 50, 50},     // neutral
        {Species::dog, 100, Illness::cough, 50, 50},   // ill: neutral
        {Species::dog, 10, Illness::none, 50, 49.4},   // unhappy
        {Species::cat, 10, Illness::none, 10.1, 10},   // not below 10
        {Species::cat, 10, Illness::none, 8, 8},       // and not lower from below
        {Species::dog, 100, Illness::none, 99.5, 100},
    };
    for (const Case& c : cases) {
        Pet pet = c.species == Species::dog ? make_dog() : make_cat();
        pet.needs.fill(c.need);
        pet.sick = c.sick;
        pet.bond = c.bond;
        Lines lines;
        mood_and_bond(pet, step_of(at_hour(12), 3, 3600), lines);
        EXPECT_NEAR(pet.bond, c.after, 1e-9) << c.need << " " << c.bond;
    }
    Pet dying = make_dog();
    dying.needs.fill(100);
    dying.dying = 100;
    // Dying makes the mood unhappy even with every need at 100.
    EXPECT_EQ(pet_mood(dying), Mood::unhappy);
}

// ---------------------------------------------------------------- cats

TEST(CatSteps, ChattyLines) {
    static constexpr const char* chats[3] = {"Misty looks at you and says \"Mrrrow?\"",
                                             "Misty meows at you, telling you all about her day.",
                                             "Misty chirps a little meow as she goes by."};
    for (uint64_t seed : {11u, 12u, 13u, 14u}) {
        Pet misty = make_cat();
        misty.seed = seed;
        uint64_t copy = seed;
        // The first draw settles the chance and the second picks one of the three lines.
        random_fraction(copy);
        const char* expected = chats[random_below(copy, 3)];
        Lines lines;
        // A long enough step makes the chance certain.
        cat_tick_steps(misty, step_of(at_hour(12), 4500, 0), lines);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, expected);
        EXPECT_EQ(lines[0].sound, SoundId::meow);
        EXPECT_EQ(lines[0].pan, misty_pan);
        EXPECT_FALSE(lines[0].urgent);
    }
    TickContext tray = at_hour(12);
    tray.in_tray = 1;
    Pet misty = make_cat();
    Lines lines;
    // Nothing is said in the tray or at 23:00, even with the long step.
    cat_tick_steps(misty, step_of(tray, 4500, 0), lines);
    cat_tick_steps(misty, step_of(at_hour(23), 4500, 0), lines);
    EXPECT_TRUE(lines.empty());
}

TEST(CatSteps, AnInAndOutCatGoesOutThroughThePetDoor) {
    Pet misty = make_cat();
    misty.outdoor = 1;
    misty.outing_in = 2;
    // outing_in of 2 runs out within the 3 s of pet time, with dt 0. chew_in at 1e9 keeps the
    // scratching step out of the same call.
    misty.chew_in = 1e9;
    const TickContext noon = at_hour(12);
    Lines lines;
    cat_tick_steps(misty, step_of(noon, 0, 3), lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Misty pushes through the pet door and heads out into the back yard.");
    EXPECT_EQ(lines[0].sound, SoundId::door);
    EXPECT_EQ(lines[0].pan, 0.79999995f);
    EXPECT_EQ(misty.room, Room::back_yard);
    // She ends up at x 0.08 in the yard, sniffing toward 0.5, and the next outing is drawn in
    // [7200, 14400) s.
    EXPECT_EQ(misty.x, 0.08);
    const InYard yard = std::get<InYard>(misty.activity);
    EXPECT_EQ(yard.elapsed, 0);
    EXPECT_EQ(yard.next_in, 1);
    EXPECT_EQ(yard.target_x, 0.5);
    EXPECT_EQ(yard.pose, PetPose::sniffing);
    EXPECT_GE(misty.outing_in, 7200);
    EXPECT_LT(misty.outing_in, 14400);

    // Not an indoor cat, an ill one, or one shut in the bedroom.
    for (int which = 0; which < 3; ++which) {
        Pet cat = make_cat();
        // 0 is an indoor cat, 1 a coughing outdoor cat, and 2 an outdoor cat shut in the bedroom.
        cat.outdoor = which != 0;
        if (which == 1) cat.sick = Illness::cough;
        if (which == 2) {
            cat.room = Room::bedroom;
            cat.house.bedroom_door_open = 0;
        }
        cat.outing_in = 2;
        cat.chew_in = 1e9;
        lines.clear();
        cat_tick_steps(cat, step_of(noon, 0, 3), lines);
        EXPECT_TRUE(lines.empty());
        EXPECT_TRUE(std::holds_alternative<Idle>(cat.activity));
    }
}

TEST(CatSteps, ScratchingTheCouchOrThePost) {
    struct Case {
        uint8_t post;
        double fun;
        double chews;
        // The post case uses the draw in [0, 0.5) or in [0.6, 1), never the band between.
        bool second_draw_low;  // the habit's or the boredom's draw
        const char* text;
        float pan;
    };
    const Case cases[] = {
        {0, 80, 0, true,
         "Scritch, scratch! Misty is scratching the arm of the couch. A scratching post from the "
         "pet store (U) would save the couch.",
         -0.24000001f},
        {1, 80, 0, true, "Misty stretches up tall and sharpens her claws on the scratching post.",
         -0.6f},
        {1, 20, 0, false,
         "Scritch, scratch! Misty is scratching the arm of the couch. Bored cats do that; some "
         "play would help.",
         -0.24000001f},
        {1, 20, 0, true, "Misty stretches up tall and sharpens her claws on the scratching post.",
         -0.6f},
        {1, 80, 1, true,
         "Scritch, scratch! Misty is scratching the arm of the couch. She still has the habit; "
         "every time she uses the scratching post instead, it gets better.",
         -0.24000001f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Pet misty = make_cat();
        misty.house.has_scratching_post = c.post;
        misty.needs[2] = c.fun;
        misty.grooming[1] = 50;
        if (c.chews > 0) misty.issues.push_back(Issue{c.chews, 0, IssueKind::chews, 0});
        // chew_in of 1 makes the scratch happen on this call.
        misty.chew_in = 1;
        misty.seed = seed_where([&](uint64_t& s) {
            random_fraction(s);  // the next time
            const float u = random_fraction(s);
            return c.second_draw_low ? u < 0.5f : u >= 0.6f;
        });
        Lines lines;
        cat_tick_steps(misty, step_of(at_hour(12), 0, 3), lines);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, c.text);
        EXPECT_EQ(lines[0].sound, SoundId::scratch_furniture);
        EXPECT_EQ(lines[0].pan, c.pan);
        // The post sits at pan −0.6. Using it raises the nails slot from 50 to 70; the couch
        // leaves it alone.
        const bool post = c.pan == -0.6f;
        EXPECT_EQ(misty.grooming[1], post ? 70 : 50);
        if (c.chews > 0) {
            EXPECT_EQ(misty.issues[0].revealed, 1);
        }
        // chew_in is reset to at least 2 h / (1 + 1.5 × severity): 7200 s with no habit, 2880 s at
        // severity 1.
        EXPECT_GE(misty.chew_in, 2 * 3600 / (1 + 1.5 * c.chews));
    }
}

TEST(CatSteps, AStuckCatCriesEveryFortyFiveSeconds) {
    Pet misty = make_cat();
    misty.event = PetEvent{EventKind::stuck_up_high, 0, 200};
    misty.activity = Busy{200, PetPose::sitting};
    misty.cry_in = 45;
    misty.chew_in = 1e9;
    Lines lines;
    // 30 ticks of 3 s are 90 s. Starting from cry_in 45 that gives cries at 45 s and 90 s, two in
    // all.
    for (int tick = 0; tick < 30; ++tick)
        cat_tick_steps(misty, step_of(at_hour(23), 3, 3), lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text,
              "Misty is crying from up high. Help her down (in the Things to do list).");
    EXPECT_EQ(lines[0].sound, SoundId::meow);
    EXPECT_TRUE(lines[0].urgent);
    // Not in the last second of the event.
    misty.event.left = 1;
    misty.cry_in = 0;
    lines.clear();
    cat_tick_steps(misty, step_of(at_hour(23), 3, 3), lines);
    EXPECT_TRUE(lines.empty());
}

// ---------------------------------------------------------------- issues

TEST(IssueSteps, ANoisyDogBarksAndTheIssueComesOut) {
    static constexpr const char* barks[3] = {"Rex barks at a noise outside. Woof! Woof! Woof!",
                                             "Rex barks at nothing in particular, just because.",
                                             "Rex stands at the window and barks and barks."};
    Pet rex = make_dog();
    rex.issues.push_back(Issue{0.5, 0, IssueKind::noisy, 0});
    rex.noisy_in = 2;
    uint64_t copy = rex.seed;
    // The next bark is (15u + 10) minutes divided by the severity, with u the first draw; at 0.5
    // that is between 1200 and 3000 s. The second draw picks the line.
    const double next = (15.0 * random_fraction(copy) + 10) * 60 / 0.5;
    const char* expected = barks[random_below(copy, 3)];
    Lines lines;
    issue_tick_steps(rex, step_of(at_hour(12), 3, 3), lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, expected);
    EXPECT_EQ(lines[0].sound, SoundId::bark);
    EXPECT_EQ(lines[0].pan, rex_pan);
    EXPECT_FALSE(lines[0].urgent);
    EXPECT_NEAR(rex.noisy_in, next, 1e-9);
    EXPECT_EQ(rex.issues[0].revealed, 1);

    // Not in the tray, at night or while not idle.
    for (int which = 0; which < 3; ++which) {
        // 0 is in the tray, 1 is 23:00, and 2 is eating.
        TickContext context = at_hour(which == 1 ? 23 : 12);
        context.in_tray = which == 0;
        Pet dog = make_dog();
        dog.issues.push_back(Issue{0.5, 0, IssueKind::noisy, 0});
        dog.noisy_in = 2;
        if (which == 2) dog.activity = Eating{5};
        lines.clear();
        issue_tick_steps(dog, step_of(context, 3, 3), lines);
        EXPECT_TRUE(lines.empty());
    }
}

TEST(IssueSteps, ThePetLeftAloneCriesOnlyWhileTheGameIsInTheTray) {
    struct Case {
        Species species;
        const char* text;
        SoundId sound;
    };
    const Case cases[] = {
        {Species::dog,
         "Rex is whining and crying. He doesn't like being left alone. Open the game and spend a "
         "little time with him.",
         SoundId::whine},
        {Species::cat,
         "Misty is crying by the door, meowing for you. She doesn't like being left alone. Open "
         "the game and spend a little time with her.",
         SoundId::meow},
    };
    for (const Case& c : cases) {
        Pet pet = c.species == Species::dog ? make_dog() : make_cat();
        pet.issues.push_back(Issue{0.6, 0, IssueKind::alone, 0});
        pet.needs.fill(60);
        // Needs at 60 with slot 3 at 100 leave the pet otherwise content, so only the alone issue
        // can bring the line.
        pet.needs[3] = 100;
        TickContext open = at_hour(12);
        open.events_factor = 0;
        // Two hours with the window open: never.
        const Lines seen = run(pet, 7200, 3, open);
        for (const NarrationLine& line : seen)
            EXPECT_NE(line.text, c.text);
        // After two hours in the open window, alone_in is at least 600 s.
        EXPECT_GE(pet.alone_in, 600);
        // Then hidden in the tray: it comes within the hour.
        TickContext tray = open;
        tray.in_tray = 1;
        pet.needs.fill(60);
        pet.needs[3] = 100;
        // An hour in the tray is enough for the crying line to come.
        const Lines hidden = run(pet, 3600, 3, tray);
        const NarrationLine* line = find_text(hidden, c.text);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->sound, c.sound);
        EXPECT_TRUE(line->urgent);
        EXPECT_EQ(pet.issues[0].revealed, 1);
    }
}

TEST(IssueSteps, IssuesEaseWhileThePetIsHappy) {
    Pet rex = make_dog();
    rex.needs.fill(100);
    rex.issues.push_back(Issue{0.5, 0, IssueKind::shy, 1});
    rex.issues.push_back(Issue{0.5, 0, IssueKind::alone, 1});
    // alone_in at 1e9 keeps the crying step away so only the easing shows.
    rex.alone_in = 1e9;
    Lines lines;
    issue_tick_steps(rex, step_of(at_hour(12), 3, 3600), lines);
    // An hour happy lowers each issue by 0.02, from 0.5 to 0.48.
    EXPECT_NEAR(rex.issues[0].severity, 0.48, 1e-12);
    EXPECT_NEAR(rex.issues[1].severity, 0.48, 1e-12);

    // In the tray loneliness doesn't ease, except in the crate.
    TickContext tray = at_hour(12);
    tray.in_tray = 1;
    rex.activity = InCrate{0};
    issue_tick_steps(rex, step_of(tray, 3, 3600), lines);
    // In the tray in the crate, shyness eases by 0.02 again while loneliness eases by 0.04, to
    // 0.44.
    EXPECT_NEAR(rex.issues[0].severity, 0.46, 1e-12);
    EXPECT_NEAR(rex.issues[1].severity, 0.44, 1e-12);
}

}  // namespace
}  // namespace tw
