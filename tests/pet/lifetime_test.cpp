// One pet's whole life, from adoption to a natural death at the fastest
// growth setting and with random events at their most frequent, with an
// owner who feeds, waters, walks, plays, pets, answers mischief, helps a
// stuck cat down and takes the pet to the vet when it's ill. Every tick
// checks that each value stays finite and within its range.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "pet/activity_start.h"
#include "pet/cats/cat_commands.h"
#include "pet/crate.h"
#include "pet/events/answers.h"
#include "pet/tick.h"
#include "sim_fixture.h"

namespace tw {
namespace {

using namespace tw::testing;

bool within(double value, double low, double high) {
    return std::isfinite(value) && value >= low && value <= high;
}

// Checks every value the tick changes; returns the first one out of range.
std::string out_of_range(const Pet& pet) {
    for (size_t n = 0; n < need_count; ++n) {
        if (!within(pet.needs[n], 0, 100)) return "need " + std::to_string(n);
    }
    if (!within(pet.health, 5, 100)) return "health";
    if (!within(pet.x, 0, 1)) return "x";
    if (!within(pet.clock, 0, 86400)) return "clock";
    if (pet.hour > 23) return "hour";
    if (!within(pet.hour_clock, 0, 3600)) return "hour_clock";
    if (!within(pet.age_days, 0, 1e6)) return "age";
    if (!within(pet.starving, 0, 1e12) || !within(pet.sick_for, 0, 1e12)) return "illness timers";
    if (!within(pet.checkup_in, -1e12, 2592000) || !std::isfinite(pet.nag_in.checkup))
        return "checkup";
    if (!within(pet.treats_recent, 0, 1e6) || !within(pet.hairballs, 0, 1e6)) return "fading";
    if (!within(pet.bond, 0, 100)) return "bond";
    if (!within(pet.manners, 0, 1)) return "manners";
    if (!within(pet.extra_weight, 0, 1e6)) return "extra weight";
    if (!within(pet.crate_comfort, 0, 1)) return "crate comfort";
    for (const double value : pet.grooming) {
        if (!within(value, 0, 100)) return "grooming";
    }
    if (pet.event.kind != EventKind::none && !within(pet.event.left, -10, 600)) return "event";
    if (pet.next_event_in && !within(*pet.next_event_in, -10, 1e7)) return "event timer";
    if (!within(pet.special_show.left, -10, 3600)) return "special show";
    for (const double timer :
         {pet.chew_in, pet.outing_in, pet.noisy_in, pet.alone_in, pet.crate_line_in, pet.cry_in}) {
        if (!within(timer, -1e6, 1e6)) return "behaviour timer";
    }
    if (!within(pet.idle_timer, -1e6, 1e6)) return "idle timer";
    if (!within(pet.crate_time_left, -1e6, 1e6)) return "crate timer";
    if (!within(pet.meal_stop, 0, 100)) return "meal stop";
    for (size_t i = 0; i < 10; ++i) {
        if (!within(pet.flavor_likes[i], -1, 1) || !within(pet.toy_likes[i], -1, 1)) return "likes";
    }
    for (size_t t = 0; t < trick_count; ++t) {
        if (!within(pet.skills[t], 0, 100) || !within(pet.unpracticed[t], 0, 1e12)) return "skills";
    }
    for (const double wait : pet.job_wait) {
        if (!within(wait, 0, 86400)) return "job wait";
    }
    for (const double timer : pet.nag_in.needs) {
        if (!within(timer, -1e9, 600)) return "alert timer";
    }
    if (pet.dying && !within(*pet.dying, -10, 3600)) return "dying";
    for (const Toy& toy : pet.supplies.toys) {
        if (!within(toy.condition, 0, 100)) return "toy";
    }
    for (const FoodBag& bag : pet.supplies.food) {
        if (!within(bag.meals, 0, 1e6)) return "food bag";
    }
    return {};
}

// The owner's care, once a tick: what a player would do when a need runs
// low, and a vet visit for anything but old age.
void care_for(Pet& pet, int tick) {
    if (pet.sick != Illness::none && pet.sick != Illness::oldage && !pet.dying) {
        pet.sick = Illness::none;
        pet.sick_for = 0;
    }
    if (pet.checkup_in <= 0) {
        pet.checkup_in = 2592000;
        pet.reminded = 0;
    }
    if (pet.supplies.food.empty())
        pet.supplies.food.push_back(FoodBag{ItemKind::chicken_dog_food, 14});
    if (pet.supplies.toys.empty()) pet.supplies.toys.push_back(Toy{ToyKind::tennis_ball, 100});
    if (event_waits_for_answer(pet.event.kind)) respond_to_event(pet, tick % 2);
    if (pet.event.kind == EventKind::stuck_up_high && tick % 50 == 0) help_cat_down(pet);
    if (pet.hiding_spot && tick % 100 == 0) find_hiding_cat(pet);
    if (tick % 20011 == 0) toggle_outdoor(pet);
    if (pet.mess_room != no_room && tick % 200 == 0) pet.mess_room = no_room;
    if (pet.grooming[2] < 30) pet.grooming = {100, 100, 100};
    // A dog that went into its open crate by itself is let out when a need
    // runs low, as a player would with "Crate or carrier".
    if (std::holds_alternative<InCrate>(pet.activity) &&
        *std::min_element(pet.needs.begin(), pet.needs.end()) < 40) {
        crate_command(pet);
    }
    if (!std::holds_alternative<Idle>(pet.activity) &&
        !std::holds_alternative<Sleeping>(pet.activity)) {
        return;
    }
    Lines lines;
    if (pet.needs[0] < 40) {
        set_activity_goal(pet, 0.32, Room::kitchen, Goal{GoalKind::eat}, 1, lines);
    } else if (pet.needs[1] < 40) {
        give_water(pet);
    } else if (pet.species == Species::dog && (pet.needs[3] < 40 || pet.needs[4] < 30)) {
        walk_pet(pet, static_cast<WalkKind>(tick % 3));
    } else if (pet.needs[2] < 40) {
        pet.activity = Idle{PetPose::standing};
        Goal play{GoalKind::play_toy};
        play.toy = 0;
        begin_activity(pet, play, lines);
    } else if (pet.needs[6] < 40) {
        pet.needs[6] = 100;  // a cuddle
    } else if (pet.needs[5] > 30 && pet.needs[5] < 60 && tick % 997 == 0) {
        train_pet(pet, static_cast<Trick>(tick % 9));
    }
}

class Lifetime : public ::testing::TestWithParam<Species> {};

TEST_P(Lifetime, FromAdoptionToANaturalDeathAtTheFastestGrowth) {
    Pet pet = new_pet(GetParam(), "Rex", Sex::boy, 3, false, 0, "", 0, 424242);
    TickContext context;
    context.growth_factor = 2100;
    context.events_factor = 3;
    double seconds = 0;
    long ticks = 0;
    bool was_old = false;
    std::set<EventKind> events;
    while (!pet.death && ticks < 400000) {
        context.hour = static_cast<uint32_t>(seconds / 3600) % 24;
        context.in_tray = (ticks / 5000) % 4 == 3;
        care_for(pet, static_cast<int>(ticks));
        const Lines lines = tick_pet(pet, 3, context);
        for (const NarrationLine& line : lines) {
            ASSERT_TRUE(std::isfinite(line.pan) && line.pan >= -1 && line.pan <= 1) << line.text;
            ASSERT_EQ(line.text.find('{'), std::string::npos) << line.text;
        }
        const std::string bad = out_of_range(pet);
        ASSERT_TRUE(bad.empty()) << bad << " at tick " << ticks << " (" << activity_phrase(pet)
                                 << ")";
        was_old |= pet.sick == Illness::oldage;
        events.insert(pet.event.kind);
        seconds += 3;
        ++ticks;
    }
    ASSERT_TRUE(pet.death.has_value()) << "still alive at " << pet.age_days << " days";
    EXPECT_EQ(pet.death->cause, "old age");
    EXPECT_TRUE(was_old);
    EXPECT_GE(pet.age_days, pet.lifespan);
    EXPECT_GT(ticks, 40000);
    EXPECT_GT(events.size(), 12u);
}

INSTANTIATE_TEST_SUITE_P(DogAndCat, Lifetime, ::testing::Values(Species::dog, Species::cat));

}  // namespace
}  // namespace tw
