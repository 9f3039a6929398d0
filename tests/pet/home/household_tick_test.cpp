/*
 * Tests household_tick and its pay helpers. They cover the per-pet pay values and the daily rate,
 * the pay trickle and payday narration, and the tray pace. They also cover the house facts copied
 * into each pet, the litter and wet food warnings, and friendships between pairs of pets with
 * their timed moments. Each test builds a household from calm pets with household_of, sets the
 * fields it cares about directly, then runs household_tick under quiet_context or a copy of it
 * with single fields changed. Moment tests choose the household seed with seed_where, so the draw
 * after the moment timer falls where the case needs it.
 */
#include "pet/home/household_tick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "base/random.h"
#include "pet/events/answers.h"
#include "pet/events/dog_events.h"
#include "pet/home/home_fixtures.h"
#include "pet/rooms.h"

namespace tw {
namespace {

using test::is_empty;
using test::make_pet;

// A noon context with growth and speed at 1 and events off; in_tray and day_night are zero, so
// tray pace and the pets' own clocks only come into play when a test turns them on.
TickContext quiet_context() {
    TickContext c;
    c.growth_factor = 1;
    c.hour = 12;
    c.speed_factor = 1;
    c.events_factor = 0;  // no random events to get in the way
    c.year = 2026;
    c.month = 5;
    c.day = 4;
    c.in_tray = 0;
    c.day_night = 0;
    return c;
}

// A pet that stays put and content for the few ticks of a test.
Pet calm_pet(Species species, std::string name, uint64_t id) {
    Pet pet = make_pet(species, std::move(name), id);
    // Every need starts at 60 except the fourth slot, which is 100 for a cat, so no need is low
    // enough to drive the pet or cut its pay.
    pet.needs = {60, 60, 60, species == Species::cat ? 100.0 : 60.0, 60, 60, 60};
    pet.health = 90;
    // Timers this large keep the pet from wandering, from getting a checkup and from dying of age
    // within a test's few ticks.
    pet.idle_timer = 1e9;
    pet.checkup_in = 1e9;
    pet.lifespan = 1e6;
    return pet;
}

// The first pet carries $100 and 20 litter into new_household, and the rest join through add_pet.
// Every relationship's next moment is pushed far off, so no friendship moment fires unless a test
// sets one. The vector must not be empty, as front() is taken unchecked.
Household household_of(std::vector<Pet> pets) {
    Pet first = std::move(pets.front());
    first.supplies.money = 100;
    first.supplies.litter = 20;
    Household h = new_household(std::move(first));
    for (size_t i = 1; i < pets.size(); ++i)
        add_pet(h, std::move(pets[i]));
    for (Relationship& rel : h.rels)
        rel.next_moment = 1e9;
    return h;
}

// Returns the first line whose text contains part, or nullptr. The pointer points into lines and
// is only good while lines lives, so tests passing a temporary only test it for null.
const NarrationLine* find_line(const Lines& lines, std::string_view part) {
    for (const NarrationLine& l : lines) {
        if (l.text.find(part) != std::string::npos) return &l;
    }
    return nullptr;
}

// Counts the lines containing part, for checks that a warning appears exactly once.
size_t count_lines(const Lines& lines, std::string_view part) {
    return std::count_if(lines.begin(), lines.end(), [&](const NarrationLine& l) {
        return l.text.find(part) != std::string::npos;
    });
}

// ---------------------------------------------------------------- pay

TEST(PayValues, ByHealthNeedsAndDying) {
    // One row per pay check: the pet's health, the value its lowest need is set to, whether it is
    // dying, and the single pay value expected.
    struct Case {
        double health;
        double lowest_need;
        bool dying;
        int64_t value;
    };
    // The rows pin band edges: health 80 against 79.9, 60 against 59, 35 against 34, and lowest
    // need 15 against 14. Health 90 with a need of 14 pays only 10, and a dying pet pays 0 even at
    // full health.
    const Case cases[] = {
        {80, 15, false, 30}, {79.9, 50, false, 20}, {60, 50, false, 20},
        {59, 50, false, 10}, {35, 50, false, 10},   {34, 50, false, 0},
        {90, 14, false, 10}, {34, 14, false, 0},    {100, 100, true, 0},
    };
    for (const Case& c : cases) {
        Pet pet = calm_pet(Species::dog, "Rex", 1);
        pet.health = c.health;
        // Attention carries the lowest need, since every other counted need sits at 60.
        pet.needs[static_cast<size_t>(Need::attention)] = c.lowest_need;
        // Energy at 0 would otherwise be the lowest need; the expected values only hold if energy
        // is left out.
        pet.needs[static_cast<size_t>(Need::energy)] = 0;  // energy never counts
        if (c.dying) pet.dying = 100;
        EXPECT_EQ(pet_pay_values({pet}), std::vector<int64_t>{c.value})
            << c.health << " " << c.lowest_need;
    }
    // A dead pet gets no entry at all rather than a zero.
    Pet gone = calm_pet(Species::dog, "Old", 2);
    gone.death = Death{"", ""};
    EXPECT_TRUE(pet_pay_values({gone}).empty());
}

// The best pet's pay counts in full and every other pet's at half. Healths 40 and 90 pay 10 and
// 30, giving 30 + 5 = 35; with 90, 40 and 90 the rate is 30 + 15 + 5 = 50.
TEST(PayValues, DailyRateIsTheBestAndHalfTheRest) {
    // Builds calm dogs with ids 1, 2, … and the given healths.
    const auto pets_worth = [](std::vector<double> healths) {
        std::vector<Pet> pets;
        for (double health : healths) {
            Pet pet = calm_pet(Species::dog, "P", pets.size() + 1);
            pet.health = health;
            pets.push_back(pet);
        }
        return pets;
    };
    EXPECT_EQ(daily_pay_rate({}), 0);
    EXPECT_EQ(daily_pay_rate(pets_worth({40, 90})), 35);  // 30 and 10
    EXPECT_EQ(daily_pay_rate(pets_worth({90, 40, 90})), 50);
    EXPECT_EQ(daily_pay_rate(pets_worth({40})), 10);
    EXPECT_EQ(daily_pay_rate(pets_worth({10, 10})), 0);
}

// Speed 10 for 3 real seconds is 30 game seconds. At $30 a day that is about $0.0104, which
// carries pay_part past 1, so one whole dollar lands in money and the remainder stays in pay_part.
// earned keeps the unrounded sum.
TEST(HouseholdTick, PayTrickleReachesTheMoney) {
    Household h = household_of({calm_pet(Species::dog, "Rex", 1)});
    h.pay_part = 0.9999;
    TickContext c = quiet_context();
    c.speed_factor = 10;
    household_tick(h, 3, c);  // 30 game seconds at 30 dollars a day
    const double amount = 30.0 * 30 / 86400;
    EXPECT_NEAR(h.earned, amount, 1e-12);
    EXPECT_EQ(h.supplies.money, 101);
    EXPECT_NEAR(h.pay_part, 0.9999 + amount - 1, 1e-12);
}

// payday_in of 1 puts payday inside this one-second tick. pay_part crosses 30, so 30 dollars are
// paid: 12 clear the debt and 18 go to money, 5 + 18 = 23. earned rounds to $30 in the text, then
// resets to 0 while the payday timer restarts a full day.
TEST(HouseholdTick, PayClearsTheVetDebtFirst) {
    Household h = household_of({calm_pet(Species::dog, "Rex", 1)});
    h.supplies.debt = 12;
    h.supplies.money = 5;
    h.pay_part = 29.9999;
    h.earned = 29.6;
    h.payday_in = 1;
    const Lines lines = household_tick(h, 1, quiet_context());
    EXPECT_EQ(h.supplies.debt, 0);
    EXPECT_EQ(h.supplies.money, 23);
    const NarrationLine* payday = find_line(lines, "Payday!");
    ASSERT_TRUE(payday);
    EXPECT_EQ(payday->text, "Payday! You earned $30 today for taking care of Rex. You have $23.");
    EXPECT_EQ(payday->sound, SoundId::none);
    EXPECT_EQ(payday->pan, 0);
    EXPECT_FALSE(payday->urgent);
    EXPECT_EQ(h.earned, 0);
    EXPECT_NEAR(h.payday_in, 86400, 1e-9);
}

// Two healthy pets earn 30 + 15 = 45 a day. Payday falls half a second into the one-second tick.
TEST(HouseholdTick, PaydayNamesEveryPetAndAnOpenDebt) {
    Household h =
        household_of({calm_pet(Species::dog, "Rex", 1), calm_pet(Species::cat, "Mittens", 2)});
    h.supplies.debt = 500;
    h.supplies.money = 7;
    h.earned = 34.5;  // halves round away from zero
    h.payday_in = 0.5;
    const Lines lines = household_tick(h, 1, quiet_context());
    const NarrationLine* payday = find_line(lines, "Payday!");
    ASSERT_TRUE(payday);
    // 34.5 plus this tick's sliver of pay comes to 35 either way.
    EXPECT_EQ(payday->text,
              "Payday! You earned $35 today for taking care of Rex and Mittens. You still owe "
              "the vet $500; it's paid off from your pay. You have $7.");
    // The half second left after payday is taken from the new day: 0.5 − 1 + 86400.
    EXPECT_NEAR(h.payday_in, 86399.5, 1e-9);
}

// While in the tray, speed 4 for 2 seconds gives pay 8 game seconds but the rest of the house only
// 2. The can's spoil timer and the friendship score move at that quarter pace, and the moment
// timer does not fire even though it is already due.
TEST(HouseholdTick, InTheTrayPayKeepsFullPaceWhileTheHouseGoesAtAQuarter) {
    Pet rex = calm_pet(Species::dog, "Rex", 1);
    Pet lady = calm_pet(Species::dog, "Lady", 2);
    Household h = household_of({rex, lady});
    h.supplies.cans = {{ItemKind::pet_gate, 100}};
    h.rels[0].score = 20;
    h.rels[0].next_moment = 1;
    h.payday_in = 1000;
    TickContext c = quiet_context();
    c.speed_factor = 4;
    c.in_tray = 1;
    household_tick(h, 2, c);
    EXPECT_NEAR(h.payday_in, 1000 - 8, 1e-9);             // 2 s at speed 4
    EXPECT_NEAR(h.supplies.cans[0].spoils_in, 98, 1e-9);  // a quarter of that
    // Rex and Lady share the default room, so the score grows at the together rate of 2 an hour
    // over the 2 game seconds.
    EXPECT_NEAR(h.rels[0].score, 20 + 2.0 * 2 / 3600, 1e-9);
    EXPECT_EQ(h.rels[0].next_moment, 1);             // no moments while in the tray
    EXPECT_NEAR(h.earned, 45.0 * 8 / 86400, 1e-12);  // 30 and 30 make 45 a day
}

// ---------------------------------------------------------------- the pets

TEST(HouseholdTick, DrivesEveryPetWithTheHouseFactsCopiedIn) {
    // Growth factor 2100 makes one second enough to age every pet. The door, gate and freshness
    // are set on the household and must reach each pet's house view: the pet gate lets the cat
    // pass and holds the dogs. Supplies stay with the household, so each pet's stay empty and
    // money is untouched.
    Pet rex = calm_pet(Species::dog, "Rex", 1);
    rex.clock = 3600;
    Household h =
        household_of({rex, calm_pet(Species::cat, "Tom", 2), calm_pet(Species::dog, "Lady", 3)});
    h.door_open = 0;
    h.gate_up = 1;
    h.gate_kind = GateKind::pet_gate;
    std::vector<double> ages;
    for (Pet& pet : h.pets) {
        pet.house.fresh = 0;
        ages.push_back(pet.age_days);
    }
    // Tom's clock starts far from Rex's, so landing near 3600 shows it was overwritten from the
    // first pet's clock.
    h.pets[1].clock = 70000;
    TickContext c = quiet_context();
    c.growth_factor = 2100;
    c.day_night = 1;  // the pets' own clocks run, so the first one's sets the others
    household_tick(h, 1, c);
    EXPECT_EQ(h.supplies.money, 100);
    for (size_t i = 0; i < h.pets.size(); ++i) {
        const Pet& pet = h.pets[i];
        SCOPED_TRACE(pet.name);
        EXPECT_GT(pet.age_days, ages[i]);
        EXPECT_EQ(pet.house.fresh, 1);
        EXPECT_EQ(pet.house.bedroom_door_open, 0);
        EXPECT_EQ(pet.house.can_pass_gate, pet.species == Species::cat ? 1 : 0);
        EXPECT_TRUE(is_empty(pet.supplies));
        EXPECT_GE(pet.clock, 3600);  // set from the first pet's clock
        EXPECT_LT(pet.clock, 3610);
    }
}

// ---------------------------------------------------------------- the house

TEST(HouseholdTick, LitterBoxWarningsComeOncePerDirtying) {
    // Dirt 4 gives the scoop warning once and sets box_warned; the next tick is silent. Raising
    // dirt to 9 gives the separate too-dirty warning, with a meow panned to the box, once as well.
    Household h = household_of({calm_pet(Species::cat, "Tom", 1)});
    h.box_dirt = 4;
    Lines lines = household_tick(h, 0.05, quiet_context());
    const NarrationLine* scoop = find_line(lines, "The litter box needs scooping.");
    ASSERT_TRUE(scoop);
    EXPECT_EQ(scoop->text, "The litter box needs scooping. Press X to scoop it.");
    EXPECT_TRUE(scoop->urgent);
    EXPECT_EQ(scoop->sound, SoundId::none);
    EXPECT_EQ(h.box_warned, 1);
    EXPECT_FALSE(find_line(household_tick(h, 0.05, quiet_context()), "litter box"));

    h.box_dirt = 9;
    lines = household_tick(h, 0.05, quiet_context());
    const NarrationLine* dirty = find_line(lines, "too dirty");
    ASSERT_TRUE(dirty);
    EXPECT_EQ(dirty->text, "The litter box is too dirty to use! Press X to scoop it.");
    EXPECT_EQ(dirty->sound, SoundId::meow);
    // The box room is left at the household default, and this pan expects it to be the laundry
    // room.
    EXPECT_FLOAT_EQ(dirty->pan, litter_box_pan(Room::laundry_room));
    EXPECT_TRUE(dirty->urgent);
    EXPECT_FALSE(find_line(household_tick(h, 0.05, quiet_context()), "litter box"));
}

// Dirt jumping from clean straight to 9 skips the scoop line, leaving one litter-box line panned
// to the bathroom box.
TEST(HouseholdTick, ABoxGoingStraightToTooDirtyGivesOnlyThatWarning) {
    Household h = household_of({calm_pet(Species::cat, "Tom", 1)});
    h.box_room = Room::bathroom;
    h.box_dirt = 9;
    const Lines lines = household_tick(h, 0.05, quiet_context());
    EXPECT_EQ(count_lines(lines, "litter box"), 1u);
    const NarrationLine* dirty = find_line(lines, "too dirty");
    ASSERT_TRUE(dirty);
    EXPECT_FLOAT_EQ(dirty->pan, -0.70f);
}

// With no cat in the house, a filthy box and no litter raise nothing, and box_warned stays 0.
TEST(HouseholdTick, DogsOnlyNeverHearAboutTheLitterBox) {
    Household h = household_of({calm_pet(Species::dog, "Rex", 1)});
    h.litter_box = 1;
    h.box_dirt = 20;
    h.supplies.litter = 0;
    const Lines lines = household_tick(h, 0.05, quiet_context());
    EXPECT_FALSE(find_line(lines, "litter"));
    EXPECT_EQ(h.box_warned, 0);
}

// Below 1 reads as out and below 5 as low. Each warning is given once, restocking to 5 clears
// litter_warned, and dropping again warns again.
TEST(HouseholdTick, LitterWarningsUntilTheLitterIsRestocked) {
    struct Case {
        double litter;
        const char* line;
    };
    const Case cases[] = {
        {0.5, "You're out of cat litter! Buy a bag at the pet store (U)."},
        {4.9, "You're running low on cat litter. Buy a bag at the pet store (U)."},
    };
    for (const Case& c : cases) {
        Household h = household_of({calm_pet(Species::cat, "Tom", 1)});
        h.supplies.litter = c.litter;
        Lines lines = household_tick(h, 0.05, quiet_context());
        const NarrationLine* warning = find_line(lines, "cat litter");
        ASSERT_TRUE(warning) << c.litter;
        EXPECT_EQ(warning->text, c.line);
        EXPECT_TRUE(warning->urgent);
        EXPECT_FALSE(find_line(household_tick(h, 0.05, quiet_context()), "cat litter"));
        h.supplies.litter = 5;
        household_tick(h, 0.05, quiet_context());
        EXPECT_EQ(h.litter_warned, 0);
        h.supplies.litter = c.litter;
        EXPECT_TRUE(find_line(household_tick(h, 0.05, quiet_context()), "cat litter"));
    }
    // Without a litter box, running out of litter raises no warning.
    Household no_box = household_of({calm_pet(Species::cat, "Tom", 1)});
    no_box.litter_box = 0;
    no_box.supplies.litter = 0;
    EXPECT_FALSE(find_line(household_tick(no_box, 0.05, quiet_context()), "cat litter"));
}

// In a 3-second tick, the cans with 2 and 3 seconds left spoil and are counted in one line, while
// the 500-second can stays.
TEST(HouseholdTick, WetFoodGoesBad) {
    Household h = household_of({calm_pet(Species::cat, "Tom", 1)});
    h.supplies.cans = {
        {ItemKind::pet_gate, 2}, {ItemKind::tall_pet_gate, 500}, {ItemKind::soft_bed_crate, 3}};
    Lines lines = household_tick(h, 3, quiet_context());
    const NarrationLine* spoiled = find_line(lines, "went bad");
    ASSERT_TRUE(spoiled);
    EXPECT_EQ(spoiled->text,
              "2 cans of wet cat food went bad, so you throw them out. Wet food doesn't keep "
              "long.");
    EXPECT_FALSE(spoiled->urgent);
    ASSERT_EQ(h.supplies.cans.size(), 1u);
    EXPECT_EQ(h.supplies.cans[0].item, ItemKind::tall_pet_gate);

    // A single spoiled can switches the line to the singular wording.
    h.supplies.cans = {{ItemKind::pet_gate, 0.01}, {ItemKind::tall_pet_gate, 500}};
    lines = household_tick(h, 0.05, quiet_context());
    spoiled = find_line(lines, "went bad");
    ASSERT_TRUE(spoiled);
    EXPECT_EQ(spoiled->text,
              "A can of wet cat food went bad, so you throw it out. Wet food doesn't keep long.");
}

// ---------------------------------------------------------------- friendships

TEST(Friendships, GrowFasterTogetherAndSlowerWithTheOthersIssue) {
    // Score per hour: 2 when in the same room, 0.75 in different rooms, and 1.5 together when Lady
    // has an others issue of severity 0.5. Speed 10 for 3 seconds gives 30 game seconds of growth.
    struct Case {
        const char* what;
        Room lady_room;
        double severity;
        double per_hour;
    };
    const Case cases[] = {
        {"together", Room::living_room, 0, 2},
        {"apart", Room::kitchen, 0, 0.75},
        {"together, others issue 0.5", Room::living_room, 0.5, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pet lady = calm_pet(Species::dog, "Lady", 2);
        lady.room = c.lady_room;
        if (c.severity > 0) lady.issues.push_back({c.severity, 0, IssueKind::others, 0});
        Household h = household_of({calm_pet(Species::dog, "Rex", 1), lady});
        h.rels[0].score = 30;
        TickContext context = quiet_context();
        context.speed_factor = 10;
        household_tick(h, 3, context);
        EXPECT_NEAR(h.rels[0].score, 30 + c.per_hour * 30 / 3600, 1e-9);
    }
}

// 49.999 plus the few thousandths gained in 3 seconds crosses 50 and is told once. Ticks above 50
// stay quiet, and dropping back below lets the next crossing be told again. Tom, added second, is
// named first.
TEST(Friendships, GettingAlongIsToldEachTimeTheScoreCrossesFifty) {
    Household h =
        household_of({calm_pet(Species::dog, "Rex", 1), calm_pet(Species::cat, "Tom", 2)});
    h.rels[0].score = 49.999;
    Lines lines = household_tick(h, 3, quiet_context());
    const NarrationLine* line = find_line(lines, "getting along");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "Tom and Rex are getting along now! They've warmed up to each other.");
    EXPECT_FALSE(find_line(household_tick(h, 3, quiet_context()), "getting along"));
    h.rels[0].score = 49.999;
    EXPECT_TRUE(find_line(household_tick(h, 3, quiet_context()), "getting along"));
}

// A household seed whose draws after the moment timer's satisfy `wanted`.
uint64_t seed_where(const std::function<bool(float)>& wanted) {
    // Walks seeds 1, 2, … on a scratch copy, discards the draw the moment timer takes, and returns
    // the first seed whose next draw passes wanted. It never returns if no seed does.
    for (uint64_t seed = 1;; ++seed) {
        uint64_t s = seed;
        random_fraction(s);  // the moment timer
        if (wanted(random_fraction(s))) return seed;
    }
}

// A household together with the lines from its single tick.
struct Pair {
    Household h;
    Lines lines;
};

// A moment timer of 0.01 falls due inside the 0.05-second tick. The score and the chosen draw pick
// the kind: at 60 a draw under 0.5 is friendly, and at 40 a draw of 0.3 or more is hostile while
// one under 0.3 is a scuffle.
Pair moment(Pet a, Pet b, double score, const std::function<bool(float)>& draw) {
    Pair pair{household_of({a, b}), {}};
    // The relationship is (b, a): the pet added second is its pet_a.
    pair.h.rels[0].score = score;
    pair.h.rels[0].next_moment = 0.01;
    pair.h.seed = seed_where(draw);
    pair.lines = household_tick(pair.h, 0.05, quiet_context());
    return pair;
}

// Lady, added second, leads each line. With both pets at x 0.75 the purr pans to 0.5. Both pets
// gain 10 fun and 5 attention from 60, and the next moment is drawn between 240 and 720 seconds
// on.
TEST(Friendships, FriendlyMomentsByKind) {
    struct Case {
        Species a, b;
        const char* text;
    };
    const Case cases[] = {
        {Species::dog, Species::dog,
         "Lady and Rex play-bow at each other and wrestle around, tails wagging."},
        {Species::cat, Species::cat, "Lady and Rex curl up together and wash each other's ears."},
        {Species::cat, Species::dog,
         "Lady and Rex touch noses, then flop down near each other. They're friends."},
    };
    for (const Case& c : cases) {
        Pet lady = calm_pet(c.a, "Lady", 2);
        lady.x = 0.75;
        Pet rex = calm_pet(c.b, "Rex", 1);
        rex.x = lady.x;
        Pair p = moment(rex, lady, 60, [](float u) { return u < 0.5f; });
        const NarrationLine* line = find_line(p.lines, " and Rex ");
        ASSERT_TRUE(line) << c.text;
        EXPECT_EQ(line->text, c.text);
        EXPECT_EQ(line->sound, SoundId::purr);
        EXPECT_FLOAT_EQ(line->pan, 0.5f);
        EXPECT_FALSE(line->urgent);
        for (const Pet& pet : p.h.pets) {
            EXPECT_NEAR(pet.needs[static_cast<size_t>(Need::fun)], 70, 0.1);
            EXPECT_NEAR(pet.needs[static_cast<size_t>(Need::attention)], 65, 0.1);
        }
        EXPECT_GE(p.h.rels[0].next_moment, 240);
        EXPECT_LT(p.h.rels[0].next_moment, 720);
    }
}

// A draw of 0.5 or more at score 60 tells nothing, yet the timer still restarts.
TEST(Friendships, HalfOfTheMomentsPassQuietly) {
    Pair p = moment(calm_pet(Species::dog, "Rex", 1), calm_pet(Species::dog, "Lady", 2), 60,
                    [](float u) { return u >= 0.5f; });
    EXPECT_FALSE(find_line(p.lines, "Lady and Rex"));
    EXPECT_GE(p.h.rels[0].next_moment, 240);
}

// Wording follows species and sex. Any cat in the pair makes the sound a hiss, two dogs growl, and
// the score drops by 0.5.
TEST(Friendships, HostileMomentsByKind) {
    struct Case {
        Species a, b;
        Sex a_sex, b_sex;
        const char* text;
        SoundId sound;
    };
    const Case cases[] = {
        {Species::cat, Species::cat, Sex::girl, Sex::boy,
         "Lady puffs up and hisses at Rex. Rex flattens his ears and hisses back.", SoundId::hiss},
        {Species::cat, Species::dog, Sex::girl, Sex::boy,
         "Lady arches her back and hisses at Rex, and Rex growls.", SoundId::hiss},
        {Species::dog, Species::cat, Sex::boy, Sex::girl,
         "Lady growls at Rex, and Rex arches her back and hisses.", SoundId::hiss},
        {Species::dog, Species::dog, Sex::girl, Sex::girl,
         "Lady growls at Rex. Rex growls right back.", SoundId::growl},
    };
    for (const Case& c : cases) {
        Pet lady = calm_pet(c.a, "Lady", 2);
        lady.sex = c.a_sex;
        Pet rex = calm_pet(c.b, "Rex", 1);
        rex.sex = c.b_sex;
        rex.x = lady.x;
        Pair p = moment(rex, lady, 40, [](float u) { return u >= 0.3f; });
        // A cat may also chat now and then: the moment is the line about Rex.
        const NarrationLine* line = find_line(p.lines, " at Rex");
        ASSERT_TRUE(line) << c.text;
        EXPECT_EQ(line->text, c.text);
        EXPECT_EQ(line->sound, c.sound);
        EXPECT_FALSE(line->urgent);
        EXPECT_NEAR(p.h.rels[0].score, 39.5, 0.01);
    }
}

// A hostile moment marks Lady's others issue as revealed; she is the second pet, pets[1].
TEST(Friendships, HostileMomentsRevealTheOthersIssue) {
    Pet lady = calm_pet(Species::dog, "Lady", 2);
    lady.issues.push_back({0.4, 0, IssueKind::others, 0});
    Pair p = moment(calm_pet(Species::dog, "Rex", 1), lady, 40, [](float u) { return u >= 0.3f; });
    EXPECT_EQ(p.h.pets[1].issues[0].revealed, 1);
}

// A dog shut in its crate neither quarrels nor plays with the other pet,
// whichever of the pair it is.
TEST(Friendships, NoMomentWhileOneOfThemIsCrated) {
    // The draw check passes the first seed whatever it draws. Neither the score nor fun may rise,
    // and no quarrel or play line may appear, at either score and with either dog crated.
    for (const double score : {40.0, 60.0}) {
        for (const bool rex_crated : {true, false}) {
            SCOPED_TRACE(std::string(rex_crated ? "Rex" : "Lady") + " crated, score " +
                         std::to_string(score));
            Pet rex = calm_pet(Species::dog, "Rex", 1);
            Pet lady = calm_pet(Species::dog, "Lady", 2);
            Pet& crated = rex_crated ? rex : lady;
            crated.activity = InCrate{0};
            crated.crate_time_left = 1e9;
            Pair p = moment(rex, lady, score, [](float) { return true; });
            EXPECT_FALSE(find_line(p.lines, "growls"));
            EXPECT_FALSE(find_line(p.lines, "scuffle"));
            EXPECT_FALSE(find_line(p.lines, "wrestle"));
            EXPECT_GE(p.h.rels[0].score, score);
            for (const Pet& pet : p.h.pets)
                EXPECT_LT(pet.needs[static_cast<size_t>(Need::fun)], 61) << pet.name;
        }
    }
}

// The cat is far heavier than the dog, so weight does not decide who runs. First comes a text-less
// cue line carrying the scuffle sound, then the urgent hissing Uh oh! line, which replaces the
// ordinary hostile wording.
TEST(Friendships, InTheCatAndDogScuffleTheCatRunsOff) {
    Pet tiny = calm_pet(Species::cat, "Tiny", 2);
    tiny.sex = Sex::girl;
    tiny.adult_weight = 300;  // heavier than the dog, and still the one to go
    tiny.x = 0.75;
    Pet rex = calm_pet(Species::dog, "Rex", 1);
    rex.adult_weight = 5;
    Pair p = moment(rex, tiny, 40, [](float u) { return u < 0.3f; });

    const auto cue = std::find_if(p.lines.begin(), p.lines.end(), [](const NarrationLine& l) {
        return l.sound == SoundId::scuffle;
    });
    ASSERT_NE(cue, p.lines.end());
    EXPECT_TRUE(cue->text.empty());
    EXPECT_FLOAT_EQ(cue->pan, 0.5f);
    const NarrationLine* line = find_line(p.lines, "Uh oh!");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text,
              "Uh oh! Tiny and Rex get into a scuffle, fur flying! Nobody's hurt, but Tiny runs "
              "off to the bedroom. They don't get along yet: keeping them in different rooms for "
              "a while helps (the door, a pet gate, or Move a pet, A).");
    EXPECT_EQ(line->sound, SoundId::hiss);
    EXPECT_TRUE(line->urgent);
    EXPECT_FALSE(find_line(p.lines, "arches"));
    // The fleeing cat lies idle in the bedroom at 0.45 for 120 seconds. Both pets lose 10
    // attention, and no supplies or money move.
    const Pet& cat = p.h.pets[1];
    EXPECT_EQ(cat.room, Room::bedroom);
    EXPECT_FLOAT_EQ(static_cast<float>(cat.x), 0.45f);
    ASSERT_TRUE(std::holds_alternative<Idle>(cat.activity));
    EXPECT_EQ(std::get<Idle>(cat.activity).pose, PetPose::lying_down);
    EXPECT_EQ(cat.idle_timer, 120);
    EXPECT_NEAR(cat.needs[static_cast<size_t>(Need::attention)], 50, 0.1);
    EXPECT_NEAR(p.h.pets[0].needs[static_cast<size_t>(Need::attention)], 50, 0.1);
    EXPECT_TRUE(is_empty(cat.supplies));
    EXPECT_EQ(p.h.supplies.money, 100);
}

// At score 10 the 5-weight dog Bit runs. He goes to his crate only when its door is open and it is
// in another room; otherwise he goes to the bedroom, or to the kitchen when the bedroom door is
// shut too.
TEST(Friendships, AScuffledDogRunsToItsOpenCrateOrElsewhere) {
    struct Case {
        const char* what;
        uint8_t crate_door_open;
        Room crate_room;
        uint8_t bedroom_door;
        const char* phrase;
        Room room;
    };
    const Case cases[] = {
        {"open crate in the kitchen", 1, Room::kitchen, 1,
         "runs off to his crate in the kitchen to be alone for a while", Room::kitchen},
        {"crate door shut", 0, Room::kitchen, 1, "runs off to the bedroom", Room::bedroom},
        {"already in the crate's room", 1, Room::living_room, 1, "runs off to the bedroom",
         Room::bedroom},
        {"bedroom shut too", 0, Room::kitchen, 0, "runs off to the kitchen", Room::kitchen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pet small = calm_pet(Species::dog, "Bit", 2);
        small.sex = Sex::boy;
        small.adult_weight = 5;
        small.crate_door_open = c.crate_door_open;
        small.crate_room = c.crate_room;
        Pet big = calm_pet(Species::dog, "Max", 1);
        // Built by hand instead of with moment, so the bedroom door can be set before the tick.
        Pair p = {household_of({big, small}), {}};
        p.h.door_open = c.bedroom_door;
        p.h.rels[0].score = 10;
        p.h.rels[0].next_moment = 0.01;
        p.h.seed = seed_where([](float u) { return u < 0.3f; });
        p.lines = household_tick(p.h, 0.05, quiet_context());
        const NarrationLine* line = find_line(p.lines, "Uh oh!");
        ASSERT_TRUE(line);
        EXPECT_NE(line->text.find("but Bit " + std::string(c.phrase) + "."), std::string::npos)
            << line->text;
        const Pet& bit = p.h.pets[1];
        EXPECT_EQ(bit.room, c.room);
        // Only the open crate away from the living room puts Bit in his crate, at the crate spot,
        // for 1200 seconds.
        if (c.crate_door_open && c.crate_room != Room::living_room) {
            ASSERT_TRUE(std::holds_alternative<InCrate>(bit.activity));
            EXPECT_FLOAT_EQ(static_cast<float>(bit.x), crate_spot(Room::kitchen));
            EXPECT_EQ(bit.crate_time_left, 1200);
        }
    }
}

// In the back yard the moment timer does not run at all, and the score grows only at the
// 0.75-an-hour apart rate.
TEST(Friendships, NoMomentsInTheBackYard) {
    Pet rex = calm_pet(Species::dog, "Rex", 1);
    Pet lady = calm_pet(Species::dog, "Lady", 2);
    rex.room = lady.room = Room::back_yard;
    rex.activity = lady.activity = Idle{PetPose::standing};
    Household h = household_of({rex, lady});
    h.rels[0].score = 60;
    h.rels[0].next_moment = 0.01;
    household_tick(h, 0.05, quiet_context());
    EXPECT_EQ(h.rels[0].next_moment, 0.01);
    EXPECT_NEAR(h.rels[0].score, 60 + 0.75 * 0.05 / 3600, 1e-9);
}

// The due timer keeps counting below zero while Rex sleeps, and the moment waits. Once he is idle
// the next tick fires it and restarts the timer.
TEST(Friendships, ASleepingPetPutsTheMomentOffUntilItWakes) {
    Pet rex = calm_pet(Species::dog, "Rex", 1);
    rex.activity = Sleeping{};
    rex.needs[static_cast<size_t>(Need::energy)] = 5;
    Household h = household_of({rex, calm_pet(Species::dog, "Lady", 2)});
    h.rels[0].score = 60;
    h.rels[0].next_moment = 0.01;
    household_tick(h, 0.05, quiet_context());
    household_tick(h, 0.05, quiet_context());
    EXPECT_LE(h.rels[0].next_moment, 0);
    h.pets[0].activity = Idle{PetPose::sitting};
    household_tick(h, 0.05, quiet_context());
    EXPECT_GE(h.rels[0].next_moment, 240);
}

// Rex has just tipped over the kitchen trash and waits for the player's
// answer; the other pets are in the kitchen with him, and every pair gets
// along.
Household beside_rex_at_the_trash(std::vector<Pet> others) {
    // run_dog_event starts the trash event on Rex before the household is built. His huge
    // next_event_in keeps any other event from replacing it, and every pair's score of 60 makes
    // them friends.
    Pet rex = calm_pet(Species::dog, "Rex", 1);
    rex.sex = Sex::boy;
    rex.room = Room::kitchen;
    rex.x = 0.5;
    rex.next_event_in = 1e9;
    Lines started;
    run_dog_event(rex, EventKind::trash_can, 0, started);
    std::vector<Pet> pets{rex};
    for (Pet& pet : others) {
        pet.room = Room::kitchen;
        pets.push_back(std::move(pet));
    }
    Household h = household_of(std::move(pets));
    for (Relationship& rel : h.rels)
        rel.score = 60;
    return h;
}

// Rex, still at the trash, gets the scolding the trash asks for.
void expect_rex_still_at_the_trash(Household& h) {
    Pet& rex = h.pets[0];
    ASSERT_EQ(rex.event.kind, EventKind::trash_can);
    EXPECT_TRUE(at_event(rex));
    const Lines answer = respond_to_event(rex, 0);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].text, "You say \"No!\" and clean up the trash. Rex slinks away.");
}

// A cat idle beside two dogs that it likes, Rex at his mischief and Max not:
// of many cats' first events, none pounces on Rex, who never leaves the
// trash, while some pounce on Max.
TEST(Friendships, NoCatPouncesOnADogAtItsMischief) {
    // events_factor 1 turns events on, and each cat's 0.01 timer makes its first event fire in
    // this tick. Over 200 seeds no line may name Rex, yet at least one cat pounces on Max, so
    // pouncing itself stays possible.
    TickContext events = quiet_context();
    events.events_factor = 1;
    size_t on_max = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("cat seed " + std::to_string(seed));
        Pet max = calm_pet(Species::dog, "Max", 2);
        max.next_event_in = 1e9;
        Pet tom = calm_pet(Species::cat, "Tom", 3);
        tom.seed = seed;
        tom.next_event_in = 0.01;
        Household h = beside_rex_at_the_trash({max, tom});
        const Lines lines = household_tick(h, 0.05, events);
        // The streamed text is only built when the check fails, which is exactly when a line
        // exists.
        EXPECT_FALSE(find_line(lines, "Rex")) << find_line(lines, "Rex")->text;
        on_max += count_lines(lines, "pounces on Max! Max jumps and barks");
        expect_rex_still_at_the_trash(h);
    }
    EXPECT_GT(on_max, 0u);
}

// Rex's friends come to the kitchen while he noses through the trash: no
// moment tells of him wrestling or flopping down, whichever pet it is with,
// and the household's draws go on as they would have, the moment timer and
// then the moment's draw.
TEST(Friendships, NoFriendlyMomentWithADogAtItsMischief) {
    // The seed is picked for a friendly draw, and after is that seed advanced by two draws. Ending
    // at after shows the household still spent the timer draw and the moment draw even though the
    // moment itself was skipped, and its timer restarted.
    for (const Species species : {Species::dog, Species::cat}) {
        SCOPED_TRACE(species == Species::dog ? "with Max" : "with Tom");
        Pet other = calm_pet(species, species == Species::dog ? "Max" : "Tom", 2);
        other.next_event_in = 1e9;
        Household h = beside_rex_at_the_trash({other});
        h.rels[0].next_moment = 0.01;
        h.seed = seed_where([](float u) { return u < 0.5f; });
        uint64_t after = h.seed;
        random_fraction(after);
        random_fraction(after);

        const Lines lines = household_tick(h, 0.05, quiet_context());
        EXPECT_FALSE(find_line(lines, "Rex")) << find_line(lines, "Rex")->text;
        EXPECT_EQ(h.seed, after);
        EXPECT_GE(h.rels[0].next_moment, 240);
        EXPECT_LT(h.pets[1].needs[static_cast<size_t>(Need::fun)], 61);
        expect_rex_still_at_the_trash(h);
    }
}

}  // namespace
}  // namespace tw
