/*
 * Checks the per-tick pet simulation against hand-worked numbers: needs, ageing, health, alerts,
 * checkups, illness, dying, the clock, queued lines, likes drift, fading tricks and the
 * pressing-needs ranking. Each test builds a pet with the fixture's make_dog or make_cat and
 * usually pins it still. It drives the pet through run for a span of seconds, or through tick_once
 * for a single tick_pet call, using a TickContext from at_hour with speed, tray, growth or
 * day/night changed. Random hourly events are kept out by setting hour_clock far negative. Where
 * an event is wanted, hour_clock sits just short of the hour and seed_for_hourly_draw picks a seed
 * that puts the hourly draw in a chosen band.
 */
#include "pet/tick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/random.h"
#include "pet/store.h"
#include "sim_fixture.h"

namespace tw {
namespace {

using namespace tw::testing;

// ---------------------------------------------------------------- needs

// A grown Labrador's needs over one hour at factor 1: food 10/1.2 h, water
// 7 h, fun 6/1.2 h, walk 14/1.2 h, potty 6 h, energy 16 h, attention 6 h
// from full to empty.
constexpr double per_hour[need_count] = {12,        100.0 / 7, 20,       100 / (14 / 1.2),
                                         100.0 / 6, 6.25,      100.0 / 6};

// One row of the rate table. It sets the real hour, speed factor, tray flag and sleep for one
// simulated hour, and gives the expected multiplier on per_hour and the energy gained if asleep.
struct RateCase {
    const char* name;
    uint32_t hour;
    double speed;
    uint8_t in_tray;
    bool asleep;
    double factor;       // of the need fall
    double energy_gain;  // per hour while asleep
};

// The factors compose by multiplying. Night sleep is 0.15 whatever the speed. Daytime sleep is
// 0.15 times the speed, so 0.3 at speed 2. The tray multiplies by 0.25, so asleep at night in the
// tray gives 0.15 × 0.25 = 0.0375, and food falls 12 × 0.0375 = 0.45 in the hour. Sleep adds 100/8
// = 12.5 energy an hour at night, doubled by day at speed 2.
TEST(NeedRates, FallAtTheirRatesWithSpeedTrayAndRest) {
    const RateCase cases[] = {
        {"awake", 12, 1, 0, false, 1, 0},
        {"awake at speed 4", 12, 4, 0, false, 4, 0},
        {"awake in the tray", 12, 1, 1, false, 0.25, 0},
        {"asleep at night keeps real time whatever the speed", 23, 10, 0, true, 0.15, 100 / 8.0},
        {"asleep by day runs at game speed", 12, 2, 0, true, 0.3, 2 * 100 / 8.0},
        {"asleep at night in the tray", 23, 1, 1, true, 0.0375, 100 / 8.0},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Pet pet = make_dog();
        // Needs are in the order food, water, fun, walk, potty, energy, attention. Energy starts
        // at 50 so it can rise in sleep or fall awake without meeting a bound.
        pet.needs = {100, 100, 100, 100, 100, 50, 100};
        pet.activity = c.asleep ? ActivityState{Sleeping{}} : held_still();
        TickContext context = at_hour(c.hour);
        context.speed_factor = c.speed;
        context.in_tray = c.in_tray;
        run(pet, 3600, 3, context);
        for (size_t n = 0; n < need_count; ++n) {
            // Energy is skipped here because it rises during sleep. It is checked on its own
            // below.
            if (static_cast<Need>(n) == Need::energy) continue;
            // The breed's traits are floats: 1.2 is not quite 1.2.
            EXPECT_NEAR(pet.needs[n], 100 - per_hour[n] * c.factor, 1e-5) << "need " << n;
        }
        // Awake at speed 4, for example: 50 - 6.25 × 4 = 25.
        const double energy = c.asleep ? 50 + c.energy_gain : 50 - per_hour[5] * c.factor;
        EXPECT_NEAR(need_of(pet, Need::energy), energy, 1e-6);
    }
}

// A shut crate with comfort 0.5 by day. It slows only fun and attention, gives potty a slower rate
// of its own, leaves water alone, and restores energy at half the sleep rate.
TEST(NeedRates, ACrateSlowsFunAndAttentionAndRestsADog) {
    Pet pet = make_dog();
    pet.needs = {100, 100, 100, 100, 100, 50, 100};
    pet.crate_comfort = 0.5;
    pet.crate_kind = 1;
    // Long enough in a shut crate that its comfort no longer grows and the
    // dog can't wander out.
    pet.crate_door_open = 0;
    pet.activity = InCrate{14400};
    run(pet, 3600, 3, at_hour(12));
    // 1 - 0.5 × 0.5 × 1.15 = 0.7125, so fun ends the hour at 100 - 14.25 = 85.75.
    const double crate_factor = 1 - 0.5 * 0.5 * 1.15;
    EXPECT_NEAR(need_of(pet, Need::fun), 100 - 20 * crate_factor, 1e-6);
    EXPECT_NEAR(need_of(pet, Need::attention), 100 - 100.0 / 6 * crate_factor, 1e-6);
    // Potty falls 100/6.75 ≈ 14.81 an hour here, against 100/6 ≈ 16.67 outside the crate.
    EXPECT_NEAR(need_of(pet, Need::potty), 100 - 100 / (6 * 1.125), 1e-6);
    EXPECT_NEAR(need_of(pet, Need::water), 100 - 100.0 / 7, 1e-6);
    // Half of 12.5 an hour: energy ends at 56.25.
    EXPECT_NEAR(need_of(pet, Need::energy), 50 + 0.5 * 100 / 8.0, 1e-6);

    // At night the crate is a bed: needs fall at 0.15.
    pet.needs = {100, 100, 100, 100, 100, 50, 100};
    // Same pet, needs reset, crate settings kept, now at 2 a.m. Water falls only 14.29 × 0.15 ≈
    // 2.14, and energy gains the full 12.5.
    run(pet, 3600, 3, at_hour(2));
    EXPECT_NEAR(need_of(pet, Need::water), 100 - 100.0 / 7 * 0.15, 1e-6);
    // The night factor and the crate factor multiply: 20 × 0.15 × 0.7125 = 2.1375.
    EXPECT_NEAR(need_of(pet, Need::fun), 100 - 20 * 0.15 * crate_factor, 1e-6);
    EXPECT_NEAR(need_of(pet, Need::energy), 50 + 100 / 8.0, 1e-6);
}

// Over six hours a cat's walk need stays at exactly 100, and no narration line contains the word
// "walk".
TEST(NeedRates, ACatsWalkNeedStaysFull) {
    Pet cat = make_cat();
    EXPECT_EQ(need_of(cat, Need::walk), 100);
    cat.activity = held_still();
    const Lines lines = run(cat, 6 * 3600, 3, at_hour(12));
    EXPECT_EQ(need_of(cat, Need::walk), 100);
    for (const NarrationLine& line : lines)
        EXPECT_EQ(line.text.find("walk"), std::string::npos);
}

TEST(NeedRates, YoungAndSeniorPetsHaveTheirOwnPace) {
    Pet puppy = make_dog();
    puppy.age_days = 100;
    puppy.needs = {100, 100, 100, 100, 100, 50, 100};
    puppy.activity = held_still();
    run(puppy, 3600, 3, at_hour(12));
    EXPECT_NEAR(need_of(puppy, Need::food), 100 - 12 * 1.3, 1e-6);
    EXPECT_NEAR(need_of(puppy, Need::potty), 100 - 100.0 / 3, 1e-6);
    EXPECT_NEAR(need_of(puppy, Need::energy), 50 - 6.25 / 0.75, 1e-6);

    Pet senior = make_dog();
    senior.age_days = 3000;
    senior.needs = {100, 100, 100, 100, 100, 50, 100};
    senior.activity = held_still();
    run(senior, 3600, 3, at_hour(12));
    EXPECT_NEAR(need_of(senior, Need::fun), 100 - 20 / 1.4, 1e-6);
    EXPECT_NEAR(need_of(senior, Need::potty), 100 - 20, 1e-6);
}

// During an odd job the needs array must compare equal to its starting value. Age still grows by
// growth_factor/24 days an hour: 30/24 = 1.25.
TEST(NeedRates, AnOddJobFreezesNeedsButNotAge) {
    Pet pet = make_dog();
    const auto needs = pet.needs;
    const double age = pet.age_days;
    pet.activity = OnOddJob{OddJob::walk_dog, 1e9, 0};
    TickContext context = at_hour(12);
    context.growth_factor = 30;
    run(pet, 3600, 3, context);
    EXPECT_EQ(pet.needs, needs);
    EXPECT_NEAR(pet.age_days, age + 30.0 / 24, 1e-9);
}

// ---------------------------------------------------------------- age

TEST(Ageing, FollowsTheGrowthFactorAndTheTrayButNotTheSpeed) {
    // Age per hour is growth_factor/24 days. Growth 2100 gives 87.5, unchanged at speed 10, and
    // the tray quarters it to 21.875.
    struct Case {
        double growth, speed;
        uint8_t in_tray;
        double days;
    } cases[] = {
        {1, 1, 0, 1.0 / 24}, {2100, 1, 0, 87.5}, {2100, 10, 0, 87.5}, {2100, 1, 1, 21.875}};
    for (const Case& c : cases) {
        Pet pet = make_dog();
        pet.activity = held_still();
        const double start = pet.age_days;
        TickContext context = at_hour(12);
        context.growth_factor = c.growth;
        context.speed_factor = c.speed;
        context.in_tray = c.in_tray;
        run(pet, 3600, 3, context);
        EXPECT_NEAR(pet.age_days - start, c.days, 1e-9) << c.growth << " " << c.speed;
    }
}

// ---------------------------------------------------------------- health

TEST(Health, FallsFromUnmetNeedsAndIllnessAndMendsWhenAllIsWell) {
    // Each case starts from full needs, applies setup, and gives health before and after one noon
    // hour. Implied per-hour changes: food at 0 costs 8, and water at 0 adds 10 more (100 to 82).
    // All needs met mends 3, or 4.5 with better food. A cough costs 1.5, weakness 4, and 20% extra
    // weight 0.5 instead of mending. One need at 30 stops mending without costing health. A floor
    // of 5 holds: 10 - 18 stops at 5. Old age caps health at 70. On an odd job the illness loss is
    // skipped and mending still applies.
    struct Case {
        const char* name;
        void (*setup)(Pet&);
        double start, after_an_hour;
    } cases[] = {
        {"hungry", [](Pet& p) { p.needs[0] = 0; }, 100, 92},
        {"hungry and thirsty", [](Pet& p) { p.needs[0] = 0, p.needs[1] = 0; }, 100, 82},
        {"all needs met", [](Pet&) {}, 50, 53},
        {"better food", [](Pet& p) { p.better_food = 1; }, 50, 54.5},
        {"a cough", [](Pet& p) { p.sick = Illness::cough; }, 50, 48.5},
        {"weak", [](Pet& p) { p.sick = Illness::weak; }, 50, 46},
        {"overweight", [](Pet& p) { p.extra_weight = 0.2 * p.adult_weight; }, 50, 49.5},
        {"a need below 40", [](Pet& p) { p.needs[2] = 30; }, 50, 50},
        {"never below 5", [](Pet& p) { p.needs[0] = 0, p.needs[1] = 0; }, 10, 5},
        {"old age caps it at 70", [](Pet& p) { p.sick = Illness::oldage; }, 90, 70},
        {"on a job: no illness loss",
         [](Pet& p) {
             p.sick = Illness::cough;
             p.activity = OnOddJob{OddJob::walk_dog, 1e9, 0};
         },
         50, 53},
        {"on a job: mends",
         [](Pet& p) {
             p.activity = OnOddJob{OddJob::walk_dog, 1e9, 0};
         },
         50, 53},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pet pet = make_dog();
        pet.needs = {100, 100, 100, 100, 100, 100, 100};
        pet.activity = held_still();
        pet.health = c.start;
        // The setup runs after the full-needs baseline, so it can lower single needs or change
        // activity.
        c.setup(pet);
        pet.hour_clock = -1e9;  // no hourly illness chances in this hour
        run(pet, 3600, 3, at_hour(12));
        EXPECT_NEAR(pet.health, c.after_an_hour, 1e-6);
    }
}

// ---------------------------------------------------------------- alerts

Lines tick_once(Pet& pet, const TickContext& context = at_hour(12), double dt = 1) {
    // Calls tick_pet directly, so one call is exactly one tick of dt seconds. The defaults are
    // noon and one second.
    return tick_pet(pet, dt, context);
}

// Each level fires once as the need crosses it: below 40 "hungry", below 15 "very hungry". A
// second tick at the same level is silent. An x of 0.75 is expected to come out as pan 0.5.
TEST(Alerts, ComeAtEachLevelOnceAndRepeatEveryTenMinutesWhenStrong) {
    Pet pet = make_dog();
    pet.activity = held_still();
    pet.x = 0.75;
    pet.needs[0] = 39;
    Lines lines = tick_once(pet);
    ASSERT_EQ(texts(lines), std::vector<std::string>{"Rex is hungry."});
    EXPECT_EQ(lines[0].sound, SoundId::whine);
    EXPECT_FLOAT_EQ(lines[0].pan, 0.5f);
    EXPECT_TRUE(lines[0].urgent);
    EXPECT_TRUE(texts(tick_once(pet)).empty());

    pet.needs[0] = 14;
    EXPECT_EQ(texts(tick_once(pet)), std::vector<std::string>{"Rex is very hungry!"});
    // Held below 15, it comes back after 600 seconds of real time.
    auto refill = [&] { pet.needs[0] = 14; };
    int heard = 0;
    for (int second = 1; second <= 1200; ++second) {
        refill();
        heard += count_text(tick_once(pet), "Rex is very hungry!");
        // No repeat by second 599, exactly one by 600, and two by 1200. The strong alert repeats
        // every 600 seconds while it stays below 15.
        if (second == 599) {
            EXPECT_EQ(heard, 0);
        }
        if (second == 600) {
            EXPECT_EQ(heard, 1);
        }
    }
    EXPECT_EQ(heard, 2);

    // Rising to 45 doesn't reset it; only 50 does.
    pet.needs[0] = 45;
    tick_once(pet);
    pet.needs[0] = 39;
    EXPECT_TRUE(texts(tick_once(pet)).empty());
    pet.needs[0] = 55;
    tick_once(pet);
    pet.needs[0] = 39;
    EXPECT_EQ(texts(tick_once(pet)), std::vector<std::string>{"Rex is hungry."});
}

// One need at a time is set to 30 (mild) or 10 (strong). Each case expects exactly that alert's
// text and sound, with the name and pronoun taken from the pet. This means the other needs of a
// fresh pet sit above every alert level.
TEST(Alerts, TextsAndSoundsOfEachNeed) {
    struct Case {
        Species species;
        Need need;
        double level;
        const char* text;
        SoundId sound;
    } cases[] = {
        {Species::dog, Need::food, 30, "Rex is hungry.", SoundId::whine},
        {Species::dog, Need::water, 30, "Rex is thirsty.", SoundId::whine},
        {Species::dog, Need::water, 10, "Rex is very thirsty!", SoundId::whine},
        {Species::dog, Need::fun, 30, "Rex is bored and wants to play.", SoundId::bark},
        {Species::dog, Need::fun, 10, "Rex is very bored. He really wants to play!", SoundId::bark},
        {Species::dog, Need::walk, 30, "Rex wants to go for a walk.", SoundId::whine},
        {Species::dog, Need::walk, 10, "Rex really needs a walk!", SoundId::whine},
        {Species::dog, Need::potty, 30, "Rex needs to go out.", SoundId::scratch_door},
        {Species::dog, Need::potty, 10, "Rex is desperate to go out!", SoundId::scratch_door},
        {Species::dog, Need::attention, 30, "Rex wants some attention.", SoundId::whine},
        {Species::dog, Need::attention, 10, "Rex feels lonely and wants some attention.",
         SoundId::whine},
        {Species::cat, Need::fun, 10, "Misty is very bored. She really wants to play!",
         SoundId::bark},
        {Species::cat, Need::food, 10, "Misty is very hungry!", SoundId::whine},
    };
    for (const auto& c : cases) {
        Pet pet = c.species == Species::dog ? make_dog() : make_cat();
        pet.activity = held_still();
        pet.needs[static_cast<size_t>(c.need)] = c.level;
        const Lines lines = tick_once(pet);
        ASSERT_EQ(lines.size(), 1u) << c.text;
        EXPECT_EQ(lines[0].text, c.text);
        EXPECT_EQ(lines[0].sound, c.sound) << c.text;
    }
}

// A sleeping dog at 2 a.m. stays silent for mild needs, for strong fun, walk and attention, and
// for energy at 5. With food, water and potty all at 10 it raises just those three strong alerts,
// in need order. An exploring cat raises none even when several needs are at 10.
TEST(Alerts, EnergyNeverAlertsAndASleepingPetOnlyForStrongBodilyNeeds) {
    Pet pet = make_dog();
    pet.activity = Sleeping{};
    pet.needs = {30, 30, 10, 10, 30, 5, 10};
    EXPECT_TRUE(tick_once(pet, at_hour(2)).empty());
    pet.needs = {10, 10, 10, 10, 10, 5, 10};
    EXPECT_EQ(texts(tick_once(pet, at_hour(2))),
              (std::vector<std::string>{"Rex is very hungry!", "Rex is very thirsty!",
                                        "Rex is desperate to go out!"}));
    Pet exploring = make_cat();
    exploring.activity = Exploring{1e9};
    exploring.needs = {10, 10, 10, 100, 10, 5, 10};
    EXPECT_TRUE(tick_once(exploring).empty());
}

// With only a bag of cat food in the supplies, the dog's hunger alert adds a pointer to the pet
// store.
TEST(Alerts, AHungryDogWithOnlyCatFoodIsToldToShop) {
    Pet pet = make_dog();
    pet.activity = held_still();
    pet.supplies.food = {FoodBag{ItemKind::chicken_cat_food, 14}};
    pet.needs[0] = 30;
    EXPECT_EQ(texts(tick_once(pet)),
              std::vector<std::string>{
                  "Rex is hungry. You're out of dog food. Go to the pet store (U)."});
}

// A cat's potty alert says why she can't reach the box. A closed bedroom door is one reason.
// Adding a raised gate joins the two reasons with "and", and the strong level switches to the meow
// sound. An unusable box points to litter at the store. A cat with a usable, reachable box and
// potty at 5 raises nothing.
TEST(Alerts, ACatThatCannotReachItsLitterBoxNamesWhatStopsHer) {
    Pet cat = make_cat();
    cat.activity = held_still();
    cat.room = Room::bedroom;
    cat.house.bedroom_door_open = 0;
    cat.needs[4] = 30;
    EXPECT_EQ(texts(tick_once(cat)),
              std::vector<std::string>{
                  "Misty needs the litter box. She can't get to it: the bedroom door is closed."});
    cat.house.can_pass_gate = 0;
    cat.needs[4] = 10;
    const Lines lines = tick_once(cat);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(
        lines[0].text,
        "Misty needs the litter box badly! She can't get to it: the bedroom door is closed and "
        "the pet gate is up.");
    EXPECT_EQ(lines[0].sound, SoundId::meow);

    Pet empty_box = make_cat();
    empty_box.activity = held_still();
    empty_box.house.litter_box_usable = 0;
    empty_box.needs[4] = 30;
    EXPECT_EQ(
        texts(tick_once(empty_box)),
        std::vector<std::string>{"Misty needs the litter box. The litter box is empty or missing. "
                                 "The pet store has litter (U)."});

    Pet fine = make_cat();
    fine.activity = held_still();
    fine.needs[4] = 5;
    EXPECT_TRUE(tick_once(fine).empty());
}

// A sitting dog with potty at 30 starts moving after one tick. Its goal is to wait at the door, at
// x 0.9 in the kitchen.
TEST(Alerts, ADogThatNeedsToGoOutHeadsForTheBackDoor) {
    Pet pet = make_dog();
    pet.activity = Idle{PetPose::sitting};
    pet.needs[4] = 30;
    tick_once(pet);
    const auto* moving = std::get_if<Moving>(&pet.activity);
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(moving->goal.kind, GoalKind::wait_at_door);
    EXPECT_EQ(moving->target_room, Room::kitchen);
    EXPECT_DOUBLE_EQ(moving->target_x, 0.9);
}

// ---------------------------------------------------------------- checkups

TEST(Checkups, ComeDueAfterThirtyDaysOfFiftyMillisecondTicks) {
    Pet pet = make_dog();
    Lines lines;
    const long ticks = 30L * 86400 * 20;
    long soon_at = -1, overdue_at = -1;
    for (long i = 1; i <= ticks + 100; ++i) {
        checkup_countdown(pet, 0.05, lines);
        // Records the first tick on which any line appears, and separately the first tick on which
        // the second line appears.
        if (soon_at < 0 && !lines.empty()) soon_at = i;
        if (overdue_at < 0 && lines.size() == 2) overdue_at = i;
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Rex is due for a checkup this week. Press V to go to the vet.");
    EXPECT_EQ(lines[1].text, "Rex's checkup and shots are overdue. Press V to go to the vet.");
    EXPECT_EQ(lines[1].sound, SoundId::tags_jingle);
    EXPECT_TRUE(lines[1].urgent);
    EXPECT_NEAR(soon_at, 23L * 86400 * 20, 2);
    EXPECT_NEAR(overdue_at, ticks, 2);  // within a tenth of a second
    EXPECT_EQ(pet.reminded, 2);
}

// With reminded at 1 and one second left, the next second brings the overdue line. 86399 more
// seconds add nothing, and one more second, a full day later, repeats it. While dying is set, even
// a 200000-second step adds no line.
TEST(Checkups, OverdueRepeatsDailyAndNotWhileDying) {
    Pet pet = make_dog();
    pet.checkup_in = 1;
    pet.reminded = 1;
    Lines lines;
    checkup_countdown(pet, 1, lines);
    EXPECT_EQ(lines.size(), 1u);
    checkup_countdown(pet, 86399, lines);
    EXPECT_EQ(lines.size(), 1u);
    checkup_countdown(pet, 1, lines);
    EXPECT_EQ(lines.size(), 2u);

    pet.dying = 100.0;
    checkup_countdown(pet, 200000, lines);
    EXPECT_EQ(lines.size(), 2u);
}

// Waits count game time, not tray time: a 3-second run at speed 10 takes 30 s off even with the
// tray flag set. The 10-second wait stops at 0 rather than going negative. checkup_in is expected
// to start at 2592000, which is 30 days.
TEST(Checkups, OddJobWaitsRunOnGameTime) {
    Pet pet = make_dog();
    pet.job_wait = {86400, 10, 0, 0, 0, 0, 0};
    pet.activity = held_still();
    TickContext context = at_hour(12);
    context.speed_factor = 10;
    context.in_tray = 1;
    run(pet, 3, 3, context);
    EXPECT_DOUBLE_EQ(pet.job_wait[0], 86370);
    EXPECT_DOUBLE_EQ(pet.job_wait[1], 0);
    EXPECT_DOUBLE_EQ(pet.checkup_in, 2592000 - 30);
}

// ---------------------------------------------------------------- illness

TEST(Illness, StarvingFourHoursMakesAPetWeak) {
    // 4800 ticks of 3 seconds is 14400 s, four hours, with food and water forced back to 0 before
    // every tick. The pet must stay well until the last tick and turn weak on it, with one urgent
    // whine line among the narration.
    Pet pet = make_dog();
    pet.activity = held_still();
    pet.hour_clock = -1e9;
    Lines lines;
    for (int i = 0; i < 4800; ++i) {
        pet.needs[0] = 0;
        pet.needs[1] = 0;
        for (auto& line : tick_once(pet, at_hour(12), 3))
            lines.push_back(line);
        if (i < 4799) {
            ASSERT_EQ(pet.sick, Illness::none) << i;
        }
    }
    EXPECT_EQ(pet.sick, Illness::weak);
    const auto* line = find_text(
        lines, "Rex is weak from going without food or water too long. He needs the vet: press V.");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->urgent);
    EXPECT_EQ(line->sound, SoundId::whine);
}

// Finds a seed whose hourly draw (after the likes drift's one step for each
// flavour and toy kind) falls below `below` but not below `not_below`.
uint64_t seed_for_hourly_draw(float not_below, float below) {
    // Replays the same xorshift steps on each candidate seed, counting up from 1, and returns the
    // first whose next fraction lands in [not_below, below). The loop only ends when such a seed
    // exists, so the band must be non-empty and reachable.
    for (uint64_t seed = 1;; ++seed) {
        uint64_t state = seed;
        for (size_t i = 0; i < flavor_count + toy_kind_count; ++i)
            xorshift_step(state);
        const float u = random_fraction(state);
        if (u >= not_below && u < below) return seed;
    }
}

TEST(Illness, HourlyChancesOfACoughOrSomethingSerious) {
    // Checkup overdue, a grown dog: p = 2/12000, q = 1/360.
    const float p = 0.00008333333f * 2;
    const float q = 0.0027777778f;
    struct Case {
        float not_below, below;
        Illness illness;
        const char* text;
    } cases[] = {
        {0, p, Illness::serious, "Rex seems really sick. He needs the vet: press V."},
        {p, p + q, Illness::cough,
         "Rex is coughing. He has caught a bug. Press V to take him to the vet."},
        {p + q, 1, Illness::none, nullptr},
    };
    for (const auto& c : cases) {
        Pet pet = make_dog();
        pet.activity = held_still();
        // Checkup already overdue with both reminders given and the nag far off, so the only
        // possible line is the illness one.
        pet.checkup_in = -1;
        pet.reminded = 2;
        pet.nag_in.checkup = 1e9;
        pet.seed = seed_for_hourly_draw(c.not_below, c.below);
        // Half a second short of the hour, so the single 1-second tick crosses it and takes the
        // hourly draw.
        pet.hour_clock = 3599.5;
        const Lines lines = tick_once(pet);
        EXPECT_EQ(pet.sick, c.illness);
        if (c.text) {
            EXPECT_EQ(texts(lines), std::vector<std::string>{c.text});
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
}

// A hidden shy issue plus an hourly draw below 0.35 makes the idle dog duck behind the couch. Its
// pose becomes lying down, and a second line reveals the issue, which is then marked revealed.
TEST(HourlyChances, AShyDogDucksBehindTheCouchAndTheShynessComesOut) {
    Pet pet = make_dog();
    pet.activity = Idle{PetPose::sitting};
    pet.idle_timer = 1e9;
    pet.issues = {Issue{1.0, 0, IssueKind::shy, 0}};
    pet.seed = seed_for_hourly_draw(0, 0.35f);
    pet.hour_clock = 3599.5;
    const auto said = texts(tick_once(pet));
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(
        said[0],
        "Rex ducks behind the couch when you walk by, and peeks out at you. He's still a little "
        "shy.");
    EXPECT_EQ(said[1].rfind("Something new about Rex: he is a little shy.", 0), 0u) << said[1];
    EXPECT_EQ(std::get<Idle>(pet.activity).pose, PetPose::lying_down);
    EXPECT_EQ(pet.issues[0].revealed, 1);
}

// At 120 days before its lifespan the dog gets the frail warning and old age. The next tick caps
// health at 70 or below. At the full 1100 days the dying hour starts and the pet is set idle.
TEST(Illness, OldAgeThenTheDyingHourThenDeath) {
    Pet pet = make_dog();
    pet.activity = held_still();
    pet.lifespan = 1100;
    pet.age_days = 1100 - 120;
    Lines lines = tick_once(pet);
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{
                  "Rex is getting very old and frail now. Be gentle with him. The vet "
                  "can help keep him comfortable."});
    EXPECT_EQ(pet.sick, Illness::oldage);
    tick_once(pet);
    EXPECT_LE(pet.health, 70);

    pet.age_days = 1100;
    lines = tick_once(pet);
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{
                  "Rex is dying! He is very old, and his time is coming. You have about "
                  "an hour to get him to the vet. Press V now."});
    ASSERT_TRUE(pet.dying.has_value());
    EXPECT_TRUE(std::holds_alternative<Idle>(pet.activity));

    // Reminders every five minutes, then the goodbye after an hour.
    lines = run(pet, 3600, 1, at_hour(12));
    std::vector<std::string> said = texts(lines);
    ASSERT_EQ(said.size(), 12u);
    EXPECT_EQ(said[0],
              "Rex is dying! Take him to the vet right away: press V. About 55 minutes left.");
    EXPECT_EQ(said[10],
              "Rex is dying! Take him to the vet right away: press V. About 5 minutes left.");
    EXPECT_EQ(said[11],
              "Rex passed away peacefully of old age, with you beside him. He was 3 years old. Rex "
              "was a wonderful boy, and you gave him a lot of love. Goodbye, Rex.");
    ASSERT_TRUE(pet.death.has_value());
    EXPECT_EQ(pet.death->cause, "old age");
    EXPECT_FALSE(pet.dying.has_value());

    // A dead pet ticks no more.
    EXPECT_TRUE(tick_once(pet).empty());
}

// Starting from 3600, 400 s with the tray flag set removes 400/4 = 100, leaving 3500. 400 s away
// at the store removes nothing. The dying nag is pushed far off so no reminder fires.
TEST(Illness, TheDyingCountdownRunsAtAQuarterInTheTrayAndStopsAway) {
    Pet pet = make_dog();
    pet.activity = held_still();
    pet.sick = Illness::serious;
    pet.dying = 3600.0;
    pet.nag_in.dying = 1e9;
    TickContext tray = at_hour(12);
    tray.in_tray = 1;
    run(pet, 400, 1, tray);
    EXPECT_NEAR(*pet.dying, 3500, 1e-9);
    pet.activity = Away{1e9, 0, AwayPlace::store, 0, 0};
    run(pet, 400, 1, at_hour(12));
    EXPECT_NEAR(*pet.dying, 3500, 1e-9);
}

// An illness that has lasted 129600 s (36 hours) starts the dying hour. Starting 10 s short, a
// 12-second run crosses the mark and gives the tummy-specific dying line.
TEST(Illness, AnIllnessRunningTooLongStartsDying) {
    Pet pet = make_dog();
    pet.activity = held_still();
    pet.hour_clock = -1e9;
    pet.sick = Illness::tummy;
    pet.sick_for = 129600 - 10;
    const Lines lines = run(pet, 12, 3, at_hour(12));
    ASSERT_TRUE(pet.dying.has_value());
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{
                  "Rex is dying! He has an upset tummy, and it's gotten very bad. You have "
                  "about an hour to get him to the vet. Press V now."});
}

// ---------------------------------------------------------------- clock

TEST(Clock, FollowsTheRealHourOrRunsByItself) {
    Pet pet = make_dog();
    pet.activity = held_still();
    tick_once(pet, at_hour(9), 1);
    EXPECT_EQ(pet.hour, 9u);
    EXPECT_DOUBLE_EQ(pet.clock, 9 * 3600 + 1);

    TickContext running = at_hour(9);
    running.day_night = 1;
    running.speed_factor = 10;
    pet.clock = 7 * 3600 - 5;
    tick_once(pet, running, 1);
    EXPECT_EQ(pet.hour, 7u);
    EXPECT_DOUBLE_EQ(pet.clock, 7 * 3600 + 5);
    EXPECT_EQ(pet.sped_up_days, 1);

    // 86395 + 10 = 86405 wraps to 5 seconds past midnight, and the hour becomes 0.
    pet.clock = 86400 - 5;
    tick_once(pet, running, 1);
    EXPECT_DOUBLE_EQ(pet.clock, 5);
    EXPECT_EQ(pet.hour, 0u);
}

// For NaN, both infinities and ±1e300, in both clock modes, one tick must leave the clock in [0,
// 86400), the hour at 23 or below, and hour_clock finite and under 3600.
TEST(Clock, ADamagedClockOrHourCounterNeverHangsTheTick) {
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(), 1e300, -1e300};
    for (const uint8_t day_night : {0, 1}) {
        for (const double value : bad) {
            Pet pet = make_dog();
            pet.clock = value;
            pet.hour_clock = value;
            TickContext context = at_hour(15);
            context.day_night = day_night;
            tick_once(pet, context, 1);
            EXPECT_TRUE(pet.clock >= 0 && pet.clock < 86400) << value;
            EXPECT_LE(pet.hour, 23u);
            EXPECT_TRUE(std::isfinite(pet.hour_clock)) << value;
            EXPECT_LT(pet.hour_clock, 3600) << value;
        }
    }
}

// ---------------------------------------------------------------- the rest

TEST(Tick, PendingLinesComeLastAndStayWhenThePetDies) {
    Pet pet = make_dog();
    pet.activity = held_still();
    pet.needs[0] = 30;
    pet.pending_lines = {NarrationLine{"Queued.", SoundId::none, 0, true}};
    const Lines lines = tick_once(pet);
    EXPECT_EQ(texts(lines), (std::vector<std::string>{"Rex is hungry.", "Queued."}));
    EXPECT_TRUE(pet.pending_lines.empty());

    pet.pending_lines = {NarrationLine{"Queued.", SoundId::none, 0, true}};
    pet.sick = Illness::weak;
    pet.dying = 0.5;
    const Lines last = tick_once(pet);
    ASSERT_TRUE(pet.death.has_value());
    EXPECT_EQ(pet.pending_lines.size(), 1u);
    EXPECT_EQ(texts(last).size(), 1u);
}

// After an hour, every one of the first ten flavour likes has moved, by at most 0.03. Toy likes
// may stay put but also move at most 0.03.
TEST(Tick, LikesDriftAtMostThreeHundredthsAnHour) {
    Pet pet = make_dog();
    pet.activity = held_still();
    const auto flavors = pet.flavor_likes;
    const auto toys = pet.toy_likes;
    run(pet, 3600, 3, at_hour(12));
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_NE(pet.flavor_likes[i], flavors[i]);
        EXPECT_LE(std::abs(pet.flavor_likes[i] - flavors[i]), 0.03 + 1e-9);
        EXPECT_LE(std::abs(pet.toy_likes[i] - toys[i]), 0.03 + 1e-9);
    }
}

// A trick unpractised for a day less an hour past a week loses 3600/172800 ≈ 0.021 points over the
// hour, which is one point per 48 hours. Recent treats decay by one per 10800 s, so 1/3 over the
// hour.
TEST(Tick, UnpractisedTricksFadeAfterAWeek) {
    Pet pet = make_dog();
    pet.activity = held_still();
    pet.skills[0] = 70;
    pet.unpracticed[0] = 604800 + 86400 - 3600;
    pet.treats_recent = 2;
    run(pet, 3600, 3, at_hour(12));
    EXPECT_NEAR(pet.skills[0], 70 - 3600.0 / 172800, 1e-9);
    EXPECT_NEAR(pet.treats_recent, 2 - 3600.0 / 10800, 1e-9);
}

// Needs below 15 rank 3, below 40 rank 2, and 40 and 69 rank 1. Fun at 75 is left out. The list
// runs lowest first. Water and energy tie at 10 and keep need order, and energy is listed even
// though it never raises an alert.
TEST(PressingNeeds, LowestFirstWithUrgency) {
    Pet pet = make_dog();
    pet.needs = {69, 10, 75, 40, 14.9, 10, 39.9};
    const auto pressing = pressing_needs(pet);
    const std::vector<std::pair<Need, int>> expected = {{Need::water, 3}, {Need::energy, 3},
                                                        {Need::potty, 3}, {Need::attention, 2},
                                                        {Need::walk, 1},  {Need::food, 1}};
    EXPECT_EQ(pressing, expected);
}

}  // namespace
}  // namespace tw
