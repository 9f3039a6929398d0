/*
 * Tests the pet activity state machine through its public entry points: busy_reason and
 * activity_phrase for wording, set_activity_goal, begin_activity, walk_pet, train_pet and
 * give_water to start an activity, and advance_activity or the full tick_pet/run path to step it.
 * The helpers at the top step advance_activity alone in fixed dt steps, either for a set time or
 * until the pet is Idle again. Tests that depend on a random roll choose the pet's seed with
 * seed_with_fraction, so the first fraction drawn lands in a known band. Every pet comes from
 * make_dog or make_cat, and only the fields a scenario needs are overridden, so the expected texts
 * and numbers also depend on those factory defaults.
 */
#include "pet/activity_advance.h"
#include "pet/activity_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "base/random.h"
#include "pet/rooms.h"
#include "pet/treats.h"
#include "sim_fixture.h"

namespace tw {
namespace {

using namespace tw::testing;

// Runs the activity alone (no needs, no alerts) for `seconds` in steps of dt.
Lines advance(Pet& pet, double seconds, double dt = 0.05, uint32_t hour = 12) {
    Lines lines;
    // Rounds to the nearest whole step rather than truncating, because a quotient such as 0.3 /
    // 0.1 comes out a hair under 3 in doubles and would otherwise lose a step.
    const auto steps = static_cast<long>(seconds / dt + 0.5);
    // Every step uses the same hour, so a test that needs day or night behaviour passes it once
    // here. Lines from all the steps are gathered in order into one list.
    for (long i = 0; i < steps; ++i)
        advance_activity(pet, dt, hour, 2026, 3, 5, lines);
    return lines;
}

// Advances until the pet is idle again (at most `limit` seconds).
Lines advance_until_idle(Pet& pet, double limit, double dt = 0.05, uint32_t hour = 12) {
    Lines lines;
    // The Idle check runs before each step, so a pet that is already idle is never stepped and the
    // result is empty. If the limit runs out first, the pet is left in whatever activity it had
    // reached.
    for (double t = 0; t < limit && !std::holds_alternative<Idle>(pet.activity); t += dt) {
        advance_activity(pet, dt, hour, 2026, 3, 5, lines);
    }
    return lines;
}

// A seed whose next fraction lies in [from, to).
uint64_t seed_with_fraction(float from, float to) {
    // Small seeds step to small states; spread the candidates over 64 bits.
    for (uint64_t i = 1;; ++i) {
        const uint64_t seed = i * 0x9E3779B97F4A7C15u;
        // The draw is made from a copy, so the seed is returned as it was before the draw.
        uint64_t state = seed;
        const float u = random_fraction(state);
        // The band is half-open. The search only ends on a hit, so callers must pass a band that
        // some seed can reach.
        if (u >= from && u < to) return seed;
    }
}

// ---------------------------------------------------------------- refusals

TEST(BusyReason, EachBusyStateRefusesWithItsOwnWords) {
    // Each row pairs a state with an action. A null refusal means the action must be allowed in
    // that state; this holds for Playing with play and InCrate with crate, while other states are
    // refused only for other actions.
    struct Case {
        ActivityState state;
        ActionWord action;
        const char* refusal;  // nullptr: no refusal
    } cases[] = {
        {Eating{5}, ActionWord::walk, "Rex is busy eating. Let him finish first."},
        {Drinking{5}, ActionWord::walk, "Rex is busy drinking."},
        {Playing{0, 0, 5, 1}, ActionWord::walk, "Rex is busy playing."},
        {Playing{0, 0, 5, 1}, ActionWord::play, nullptr},
        {InYard{}, ActionWord::feed, "Rex is out in the back yard. Let him in first."},
        {OnWalk{}, ActionWord::feed, "You're out on a walk with Rex right now."},
        {EatingTreat{3}, ActionWord::walk, "Rex is busy with his treat."},
        {Practicing{}, ActionWord::walk,
         "You're in the middle of training Rex. Let the practice finish first."},
        {DoingTrick{}, ActionWord::walk, "Rex is in the middle of a trick."},
        {Away{10, 0, AwayPlace::store, 0, 0}, ActionWord::walk,
         "You're at the pet store with Rex."},
        {Away{10, 0, AwayPlace::vet, 0, 0}, ActionWord::walk, "Rex is at the vet right now."},
        {Away{10, 0, AwayPlace::special_show, 1, 2}, ActionWord::walk,
         "You're at the state trick contest with Rex. It's almost over."},
        {Grooming{5, GroomKind::nails}, ActionWord::walk, "Rex is in the middle of being groomed."},
        {OnOddJob{OddJob::pet_sit_dog, 40, 0}, ActionWord::walk,
         "You're in the middle of an odd job: pet-sit a neighbor's dog at your house. It's almost "
         "done."},
        {InCrate{}, ActionWord::crate, nullptr},
        {Moving{}, ActionWord::walk, nullptr},
        {Idle{PetPose::sitting}, ActionWord::walk, nullptr},
        {BeingPetted{}, ActionWord::walk, nullptr},
        {Sleeping{}, ActionWord::walk, nullptr},
        {Busy{5, PetPose::standing}, ActionWord::walk, nullptr},
    };
    for (const auto& c : cases) {
        // A fresh dog for each row, so a state from one row cannot leak into the next.
        Pet pet = make_dog();
        pet.activity = c.state;
        const auto refusal = busy_reason(pet, c.action);
        if (!c.refusal) {
            // The message after << is only evaluated when the check fails, which is exactly when a
            // refusal exists, so dereferencing it there is sound.
            EXPECT_FALSE(refusal.has_value()) << refusal->text;
            continue;
        }
        // ASSERT ends the test on a missing refusal, so the dereferences below never run on an
        // empty optional.
        ASSERT_TRUE(refusal.has_value()) << c.refusal;
        EXPECT_EQ(refusal->text, c.refusal);
        // Busy refusals are plain spoken lines: they carry no sound and are never urgent.
        EXPECT_EQ(refusal->sound, SoundId::none);
        EXPECT_FALSE(refusal->urgent);
    }
}

TEST(BusyReason, CratesAndOutings) {
    Pet dog = make_dog();
    dog.activity = InCrate{};
    EXPECT_FALSE(busy_reason(dog, ActionWord::walk).has_value());  // the door is open
    // Closing the door turns the same InCrate state into a refusal whose wording names the dog's
    // crate kind and points the player to the Things to do list.
    dog.crate_door_open = 0;
    EXPECT_EQ(busy_reason(dog, ActionWord::walk)->text,
              "Rex is in his basic crate. Let him out first (Crate or carrier, in the Things to do "
              "list).");
    Pet cat = make_cat();
    // A cat in the same state is described with a carrier and her/she pronouns.
    cat.activity = InCrate{};
    EXPECT_EQ(busy_reason(cat, ActionWord::play)->text,
              "Misty is in her basic plastic carrier. Let her out first (Crate or carrier, in the "
              "Things to do list).");
    // Exploring refuses too, and tells the player the cat comes home on its own.
    cat.activity = Exploring{100};
    EXPECT_EQ(busy_reason(cat, ActionWord::play)->text,
              "Misty is out exploring the neighborhood. She will come home through the pet door by "
              "herself.");
}

TEST(ActivityPhrase, NamesEachState) {
    struct Case {
        ActivityState state;
        const char* phrase;
    } cases[] = {
        {Moving{Goal{}, 0.5, Room::kitchen, 1}, "Rex is running"},
        {Moving{Goal{}, 0.5, Room::kitchen, 0}, "Rex is walking"},
        {Idle{PetPose::sitting}, "Rex is sitting"},
        {Idle{PetPose::waiting_by_door}, "Rex is waiting by the door"},
        {Idle{PetPose::drinking}, "Rex is standing"},
        {BeingPetted{3, ComfortKind::belly_rub}, "Rex is getting a belly rub"},
        {Practicing{Trick::roll_over}, "Rex is practicing \"roll over\""},
        {DoingTrick{Trick::play_dead, 1}, "Rex is doing a trick: play dead"},
        {Away{10, 0, AwayPlace::special_show, 0, 9}, "Rex is at the national dog show"},
        {Busy{5, PetPose::standing}, "Rex is being silly"},
        {Grooming{5, GroomKind::bath}, "Rex is having a bath"},
        {OnOddJob{OddJob::puppy_class, 40, 0}, "Odd job: help at a puppy training class"},
        {InCrate{}, "Rex is in his crate"},
    };
    for (const auto& c : cases) {
        // A fresh dog per row, with only the activity replaced.
        Pet pet = make_dog();
        pet.activity = c.state;
        EXPECT_EQ(activity_phrase(pet), c.phrase);
    }
    Pet pet = make_dog();
    // Being very sick outranks whatever activity the pet has.
    pet.dying = 100.0;
    EXPECT_EQ(activity_phrase(pet), "Rex is very sick");
    // With dying cleared, a Busy dog is phrased by its event: a sock has its own phrase, while
    // digging falls back to a vaguer one.
    pet.dying.reset();
    pet.activity = Busy{5, PetPose::standing};
    pet.event.kind = EventKind::sock;
    EXPECT_EQ(activity_phrase(pet), "Rex has your sock");
    pet.event.kind = EventKind::digging;
    EXPECT_EQ(activity_phrase(pet), "Rex is up to something");
    Pet cat = make_cat();
    // The cat's phrase uses its own name for the shake trick, so the wording follows species as
    // well as trick.
    cat.activity = Practicing{Trick::shake};
    EXPECT_EQ(activity_phrase(cat), "Misty is practicing \"high five\"");
    cat.activity = InCrate{};
    EXPECT_EQ(activity_phrase(cat), "Misty is in her carrier");
}

// ---------------------------------------------------------------- moving

TEST(Moving, WalksThroughTheDoorwaysToItsGoal) {
    Pet pet = make_dog();
    pet.room = Room::bedroom;
    pet.x = 0.9;
    Lines lines;
    // Walking (running 0) from the bedroom toward the kitchen bowl. The bedroom, living room and
    // kitchen lie in that order along the path.
    set_activity_goal(pet, 0.32, Room::kitchen, Goal{GoalKind::drink}, 0, lines);
    ASSERT_TRUE(std::holds_alternative<Moving>(pet.activity));
    // Walking covers 0.3 of a room per second: 0.4 s takes x from 0.9 past 1.0, and the pet comes
    // out in the living room at 0.02.
    advance(pet, 0.4, 0.1);  // 0.12 of the room: through the bedroom door
    EXPECT_EQ(pet.room, Room::living_room);
    EXPECT_DOUBLE_EQ(pet.x, 0.02);
    // 3.2 s more adds 0.96, so x goes from 0.02 to 0.98, still short of the kitchen gate.
    advance(pet, 3.2, 0.1);  // 0.98: by the gate
    EXPECT_EQ(pet.room, Room::living_room);
    // One more 0.1 s step passes the gate; like the bedroom door, the crossing lands the pet at
    // 0.02 in the new room.
    advance(pet, 0.1, 0.1);
    EXPECT_EQ(pet.room, Room::kitchen);
    EXPECT_DOUBLE_EQ(pet.x, 0.02);
    // 1.1 s more would carry x to 0.35, but the pet stops exactly on the 0.32 target and starts
    // drinking there.
    advance(pet, 1.1, 0.1);
    EXPECT_TRUE(std::holds_alternative<Drinking>(pet.activity));
    EXPECT_DOUBLE_EQ(pet.x, 0.32);
}

TEST(Moving, ASeniorRunsSlowerAndAShutDoorStopsThePet) {
    Pet pet = make_dog();
    // Old enough to count as a senior: one 1 s running step covers only 0.49 of a room, well short
    // of the 0.9 target.
    pet.age_days = 3000;
    pet.x = 0.0;
    pet.activity = Moving{Goal{GoalKind::pose, 0, PetPose::sitting}, 0.9, Room::living_room, 1};
    advance(pet, 1, 1);
    EXPECT_NEAR(pet.x, 0.49, 1e-12);

    Pet walker = make_dog();
    walker.room = Room::living_room;
    walker.activity = Moving{Goal{GoalKind::sleep}, 0.3, Room::bedroom, 0};
    // The goal room lies behind the shut bedroom door, so the walk cannot go on.
    walker.house.bedroom_door_open = 0;
    // Set far from 20 so the check below proves the blocked walk resets the idle timer.
    walker.idle_timer = 99;
    advance(walker, 0.05);
    // A blocked walk ends in a standing Idle pose rather than leaving the pet stuck in Moving.
    EXPECT_TRUE(std::holds_alternative<Idle>(walker.activity));
    EXPECT_EQ(std::get<Idle>(walker.activity).pose, PetPose::standing);
    EXPECT_EQ(walker.idle_timer, 20);
}

TEST(SetActivityGoal, UnreachableRoomsAreHandledByGoal) {
    Pet pet = make_dog();
    pet.room = Room::bedroom;
    pet.x = 0.9;
    pet.house.bedroom_door_open = 0;
    Lines lines;
    // The kitchen cannot be reached from behind the shut door, so a drink goal becomes a run to a
    // spot inside the bedroom, and the running flag is kept.
    set_activity_goal(pet, 0.32, Room::kitchen, Goal{GoalKind::drink}, 1, lines);
    const auto* moving = std::get_if<Moving>(&pet.activity);
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(moving->target_room, Room::bedroom);
    EXPECT_DOUBLE_EQ(moving->target_x, 0.75);
    EXPECT_EQ(moving->running, 1);

    // A crate goal that cannot be reached just leaves the pet idle where it is.
    set_activity_goal(pet, 0.5, Room::kitchen, Goal{GoalKind::crate}, 0, lines);
    EXPECT_TRUE(std::holds_alternative<Idle>(pet.activity));

    // Going outside does not walk anywhere: the pet is placed in the back yard at x 0.08 at once,
    // with a door line.
    set_activity_goal(pet, 0.5, Room::kitchen, Goal{GoalKind::go_outside}, 0, lines);
    EXPECT_EQ(pet.room, Room::back_yard);
    EXPECT_DOUBLE_EQ(pet.x, 0.08);
    EXPECT_TRUE(std::holds_alternative<InYard>(pet.activity));
    // The lines list is shared by all three calls, so one line here means the drink and crate
    // goals said nothing.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "You open the back door and Rex trots out into the yard.");
    // Compared exactly as a float, so the pan must come out as this exact value.
    EXPECT_EQ(lines[0].pan, 0.79999995f);
    EXPECT_EQ(lines[0].sound, SoundId::door);
}

// ---------------------------------------------------------------- walks

TEST(Walk, FromTheLeashToComingHome) {
    Pet pet = make_dog();
    // The needs are indexed 0 food, 1 water, 2 fun, 3 walk, 4 potty and 5 energy, going by the
    // need_of checks below. Walk starts at 20 and potty at 50.
    pet.needs = {80, 80, 50, 20, 50, 80, 50};
    // walk_pet answers with its opening line at once and moves the dog to the front door at x 0.84
    // before any step runs.
    Lines lines = walk_pet(pet, WalkKind::normal);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "You clip on Rex's leash and head out the front door for a walk.");
    EXPECT_EQ(lines[0].sound, SoundId::door);
    // The door sounds where Rex now stands, at the front door.
    EXPECT_EQ(lines[0].pan, pet_pan(pet));
    EXPECT_EQ(pet.x, 0.84);
    ASSERT_TRUE(std::holds_alternative<OnWalk>(pet.activity));
    // A normal walk lasts 120 s, so the 200 s limit below always sees it end.
    EXPECT_EQ(std::get<OnWalk>(pet.activity).time_left, 120);

    lines = advance_until_idle(pet, 200);
    const std::vector<std::string> said = texts(lines);
    // What happens along the way comes between the potty stop and home.
    EXPECT_EQ(said, (std::vector<std::string>{
                        "Rex stops to sniff every blade of grass along the sidewalk.",
                        "Rex stops to sniff a fire hydrant.",
                        "Rex trots along happily with his tail up.",
                        "Another dog barks from behind a fence. Rex stops and perks up his ears.",
                        "Rex stops at a tree and goes potty.",
                        "Rex looks up at you like he's having the best day ever.",
                        "Another dog barks from behind a fence. Rex stops and perks up his ears.",
                        "A squirrel! Rex barks and pulls on the leash.",
                        "You're back home. Rex is happy and a little tired.",
                    }));
    EXPECT_EQ(lines.back().sound, SoundId::door);
    EXPECT_EQ(pet.room, Room::living_room);
    EXPECT_DOUBLE_EQ(pet.x, 0.84);
    // Walk 20 gains 75, energy 80 loses 15, water 80 loses 20, and potty 50 is filled by the stop
    // at the tree.
    EXPECT_DOUBLE_EQ(need_of(pet, Need::walk), 95);
    EXPECT_DOUBLE_EQ(need_of(pet, Need::fun), 80);  // 75, and 5 from the squirrel
    EXPECT_DOUBLE_EQ(need_of(pet, Need::energy), 65);
    EXPECT_DOUBLE_EQ(need_of(pet, Need::water), 60);
    EXPECT_DOUBLE_EQ(need_of(pet, Need::potty), 100);
    // Coming home resets the idle timer to 20.
    EXPECT_EQ(pet.idle_timer, 20);
}

TEST(Walk, ALongWalkWithALeashPuller) {
    Pet pet = make_dog();
    pet.needs = {80, 80, 50, 0, 50, 80, 50};
    // A leash-pulling issue at severity 0.4; the walk eases it by 0.1.
    pet.issues = {Issue{0.4, 0, IssueKind::leash, 1}};
    // A long walk with 0.01 s left, so the single 0.05 s step below finishes it and applies the
    // walk's results all at once.
    pet.activity = OnWalk{0.01, 100, 0, PetPose::walking, WalkKind::long_walk, 1};
    Lines lines;
    advance_activity(pet, 0.05, 12, 2026, 3, 5, lines);
    EXPECT_DOUBLE_EQ(need_of(pet, Need::walk), 90);
    // A long walk costs 29 energy here, taking 80 down to 51.
    EXPECT_DOUBLE_EQ(need_of(pet, Need::energy), 80 - 29);
    EXPECT_DOUBLE_EQ(need_of(pet, Need::potty), 50);  // went already
    EXPECT_EQ(
        lines[0].text,
        "You're back home. Rex is happy and nice and tired. All that pulling on the leash wore "
        "you both out a bit.");
    EXPECT_NEAR(pet.issues[0].severity, 0.3, 1e-12);
}

TEST(Walk, RefusalsAndWaking) {
    Pet cat = make_cat();
    // Cats are always refused a walk.
    EXPECT_EQ(
        texts(walk_pet(cat, WalkKind::normal)),
        std::vector<std::string>{"Misty is a cat, and cats don't go for walks on a leash. Play "
                                 "with her instead (P)."});
    // An outdoor cat gets one more sentence, about using the back door.
    cat.outdoor = 1;
    EXPECT_EQ(
        texts(walk_pet(cat, WalkKind::normal))[0],
        "Misty is a cat, and cats don't go for walks on a leash. Play with her instead (P). As "
        "an in-and-out cat, it goes out the back door (O) when it likes.");

    Pet tired = make_dog();
    tired.activity = Sleeping{};
    // Just under the threshold of 10 energy: the sleeping dog is woken first, then refused.
    tired.needs[5] = 9.9;
    EXPECT_EQ(texts(walk_pet(tired, WalkKind::long_walk)),
              (std::vector<std::string>{"Rex wakes up and yawns.",
                                        "Rex is too tired for a walk right now."}));
    // The first call already woke him, so this call has no waking line, and exactly 10 energy is
    // enough for a short walk.
    tired.needs[5] = 10;
    EXPECT_EQ(
        texts(walk_pet(tired, WalkKind::short_walk)),
        std::vector<std::string>{"You clip on Rex's leash and head out the front door for a short "
                                 "walk."});

    Pet dying = make_dog();
    // A dying pet is sent to the vet instead of on a walk.
    dying.dying = 100.0;
    EXPECT_EQ(texts(walk_pet(dying, WalkKind::normal)),
              std::vector<std::string>{
                  "Rex is far too sick for that. He needs the vet right now: press V."});
    Pet eating = make_dog();
    // A busy pet gets the same refusal words as busy_reason.
    eating.activity = Eating{3};
    EXPECT_EQ(texts(walk_pet(eating, WalkKind::normal)),
              std::vector<std::string>{"Rex is busy eating. Let him finish first."});
}

// ---------------------------------------------------------------- meals

TEST(Meal, FromTheBowlToALickedBowl) {
    Pet pet = make_dog();
    // All likes are neutral, so the meal takes the plain path and the like only drifts afterwards.
    pet.flavor_likes.fill(0);
    pet.supplies.food = {FoodBag{ItemKind::chicken_dog_food, 14}};
    pet.needs[0] = 30;
    Lines lines;
    set_activity_goal(pet, 0.32, Room::kitchen, Goal{GoalKind::eat}, 1, lines);
    // 30 s is enough for the run to the bowl and the whole meal.
    lines = advance_until_idle(pet, 30);
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{"Rex finishes eating and licks the bowl clean."});
    // A full meal fills food from 30 to 100.
    EXPECT_EQ(need_of(pet, Need::food), 100);
    EXPECT_EQ(pet.room, Room::kitchen);
    EXPECT_DOUBLE_EQ(pet.supplies.food[0].meals, 13);  // a big dog's portion is a whole meal
    // A neutral like drifts down by 0.005 after a meal of the same flavor.
    EXPECT_DOUBLE_EQ(pet.flavor_likes[0], -0.005);
    EXPECT_EQ(pet.better_food, 0);
}

TEST(Meal, AFoodThePetDislikes) {
    struct Case {
        // The seed is chosen so its first fraction falls in the band [from, to), which decides how
        // the pet reacts to a disliked food.
        float from, to;
        const char* first;
        double meals_left;
        const char* last;
    } cases[] = {
        {0, 1.0f / 3,
         "Rex sniffs the chicken food and walks away without eating. He doesn't like it.", 14,
         nullptr},
        {1.0f / 3, 2.0f / 3,
         "Rex picks at the chicken food and only eats a little. He doesn't like it much.", 13.6,
         "Rex walks away from the bowl, still a bit hungry."},
        {2.0f / 3, 1, "Rex eats the chicken food, but grumbles about it the whole time.", 13,
         "Rex finishes eating, still grumbling a little."},
    };
    for (const auto& c : cases) {
        Pet pet = make_dog();
        // Flavor index 0 is the chicken flavor of this bag.
        pet.flavor_likes[0] = -0.5;
        pet.supplies.food = {FoodBag{ItemKind::chicken_dog_food, 14}};
        pet.needs[0] = 50;
        // The dog already stands at the bowl, so begin_activity starts the meal with no walk
        // first.
        pet.room = Room::kitchen;
        pet.x = 0.32;
        pet.seed = seed_with_fraction(c.from, c.to);
        Lines lines;
        begin_activity(pet, Goal{GoalKind::eat}, lines);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].text, c.first);
        EXPECT_NEAR(pet.supplies.food[0].meals, c.meals_left, 1e-12);
        if (!c.last) {
            EXPECT_DOUBLE_EQ(pet.flavor_likes[0], -0.5);
            EXPECT_EQ(pet.idle_timer, 20);
            continue;
        }
        lines = advance_until_idle(pet, 30);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].text, c.last);
        // Eating a disliked food lowers the like by 0.005, from -0.5 to -0.505; the refusal row
        // skips this check because it ate nothing.
        EXPECT_DOUBLE_EQ(pet.flavor_likes[0], -0.505);
    }
    // A meal with meal_stop 35 and a food need of 50 ends at 85.
    Pet pet = make_dog();
    pet.needs[0] = 50;
    // The meal stops after 35 points: food 50 ends at 85 once the 0.05 s of eating left runs out
    // in one step.
    pet.meal_stop = 35;
    pet.activity = Eating{0.05};
    advance(pet, 0.05);
    EXPECT_DOUBLE_EQ(need_of(pet, Need::food), 85);
}

TEST(Meal, LovedFoodAndAnEmptyBowl) {
    Pet pet = make_dog();
    // Flavor index 3 is salmon, which this dog loves.
    pet.flavor_likes[3] = 0.5;
    // The dog passes over the cat food in the first bag and eats from the second.
    pet.supplies.food = {FoodBag{ItemKind::chicken_cat_food, 14},
                         FoodBag{ItemKind::salmon_dog_food, 14}};
    Lines lines;
    begin_activity(pet, Goal{GoalKind::eat}, lines);
    EXPECT_EQ(texts(lines), std::vector<std::string>{"Rex digs in happily. He loves salmon!"});
    // Eating a loved food sets better_food.
    EXPECT_EQ(pet.better_food, 1);
    EXPECT_DOUBLE_EQ(pet.supplies.food[1].meals, 13);
    EXPECT_DOUBLE_EQ(pet.supplies.food[0].meals, 14);

    Pet hungry = make_dog();
    // A dog whose only food is cat food finds the bowl empty and waits, sitting.
    hungry.supplies.food = {FoodBag{ItemKind::chicken_cat_food, 14}};
    lines.clear();
    begin_activity(hungry, Goal{GoalKind::eat}, lines);
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{"The food bowl is empty. Rex looks up at you."});
    EXPECT_EQ(std::get<Idle>(hungry.activity).pose, PetPose::sitting);
}

// ---------------------------------------------------------------- training

TEST(Practice, ThreeTriesAndTheVerdict) {
    Pet pet = make_dog();
    pet.x = 0.42;
    // train_pet answers at once with the call-over line and puts the pet in Practicing.
    Lines lines = train_pet(pet, Trick::sit);
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{"Training time! You call Rex over to practice \"sit\"."});
    ASSERT_TRUE(std::holds_alternative<Practicing>(pet.activity));
    const double fun = need_of(pet, Need::fun);

    lines = advance_until_idle(pet, 30);
    const std::vector<std::string> said = texts(lines);
    // Three tries of command and reaction, then the verdict: commands at 0, 2 and 4, reactions at
    // 1, 3 and 5, and the verdict at 6.
    ASSERT_EQ(said.size(), 7u);
    for (const int i : {0, 2, 4})
        EXPECT_EQ(said[i], "You say \"Sit!\"");
    EXPECT_EQ(said[6],
              "That's enough practice for now. Rex is just starting to learn \"sit\". It takes "
              "more practice.");
    // Even a first session raises the skill from 0 and resets its unpracticed count.
    EXPECT_GT(pet.skills[0], 0);
    EXPECT_EQ(pet.unpracticed[0], 0);
    // A session is worth 15 fun, and the dog ends sitting with an idle timer of 30.
    EXPECT_DOUBLE_EQ(need_of(pet, Need::fun), fun + 15);
    EXPECT_EQ(std::get<Idle>(pet.activity).pose, PetPose::sitting);
    EXPECT_EQ(pet.idle_timer, 30);
}

// Where a line starting with `start` was said, or -1.
long said_at(const Lines& lines, const std::string& start) {
    // Returns the index of the first match only, so a repeated line reports its earliest place.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text.starts_with(start)) return static_cast<long>(i);
    }
    return -1;
}

// A tired dog in the last try of a practice at a trick it knows well, with
// treats to give.
Pet tired_dog_at_its_last_try() {
    Pet pet = make_dog();
    // With skill 100 the try is almost sure to succeed and ask for a treat.
    pet.skills[static_cast<size_t>(Trick::sit)] = 100;  // right 97 times in 100
    // 15 energy is tired enough to nap once the session ends.
    pet.needs[static_cast<size_t>(Need::energy)] = 15;
    pet.supplies.treats = {{ItemKind::chicken_bites, 5}};  // chicken training bites
    // The fourth field is the tries left, here only the last one, and 0.01 s stands before that
    // try.
    pet.activity = Practicing{Trick::sit, 0.01, 0, 1, 1, 0};
    return pet;
}

// The last try asks for a treat. The player hears the line and presses G a
// few real seconds later: at any game speed the treat helps the trick, and
// only then does the session end and the dog go for its nap.
TEST(Practice, ATreatAskedForByTheLastTryIsTakenBeforeTheNap) {
    const std::string prompt = "Rex sits down nicely. Good boy! Give a treat now (G) to help it stick.";
    // The wait is counted in real seconds, so it must hold at each speed factor.
    for (const double speed : {1.0, 2.0, 4.0, 10.0}) {
        Pet pet = tired_dog_at_its_last_try();
        TickContext context = at_hour(12);
        context.speed_factor = speed;
        context.events_factor = 0;

        // One tick is enough for the last try to ask for the treat.
        Lines lines = run(pet, 0.05, 0.05, context);
        ASSERT_NE(find_text(lines, prompt), nullptr) << "speed " << speed;
        // Five real seconds later the session must still be waiting, with no verdict yet.
        lines = run(pet, 5, 0.05, context);
        EXPECT_EQ(said_at(lines, "That's enough practice"), -1) << "speed " << speed;

        // treat_command is called as the G key would, with no treat named.
        const Lines treat = treat_command(pet, std::nullopt);
        EXPECT_NE(find_text(treat, "That treat helps Rex learn sit."), nullptr)
            << "speed " << speed << ": " << texts(treat).front();
        lines = run(pet, 30, 0.05, context);
        // The verdict comes only after the treat, and the nap line after the verdict.
        const long end = said_at(lines, "That's enough practice for now.");
        EXPECT_NE(end, -1) << "speed " << speed;
        EXPECT_GT(said_at(lines, "Rex is tired and goes for a nap."), end) << "speed " << speed;
    }
}

// Real seconds of ticks until a line starting with one of `starts` is said
// (at most `limit`); the lines said meanwhile, that one included, go to
// `lines`.
double real_seconds_until(Pet& pet, const TickContext& context,
                          std::initializer_list<std::string> starts, Lines& lines,
                          double limit = 60) {
    // t counts real seconds, since tick_pet gets dt and context applies the speed factor to it.
    constexpr double dt = 0.05;
    for (double t = dt; t <= limit; t += dt) {
        // Lines said after the match in the same tick are not kept.
        for (NarrationLine& line : tick_pet(pet, dt, context)) {
            const bool found = std::any_of(starts.begin(), starts.end(), [&](const auto& start) {
                return line.text.starts_with(start);
            });
            lines.push_back(std::move(line));
            if (found) return t;
        }
    }
    // limit + 1 marks that no matching line came within the limit.
    return limit + 1;
}

// Every try that asks for a treat waits for it as the last one does: about
// ten real seconds at any game speed, long enough to hear the line and
// press G. A treat given then helps the trick, and the practice goes on
// after its usual pause.
TEST(Practice, EveryTryThatAsksForATreatWaitsForIt) {
    const std::string prompt = "Rex sits down nicely. Good boy! Give a treat now (G) to help it stick.";
    // Either the next command or the verdict counts as the practice moving on.
    const std::initializer_list<std::string> next_step = {"You say", "That's enough practice"};
    for (const double speed : {1.0, 2.0, 10.0}) {
        // Tries left 3 and 2 ask mid-session; 1 is the last try.
        for (const uint8_t tries_left : {3, 2, 1}) {
            SCOPED_TRACE("speed " + std::to_string(speed) + ", tries left " +
                         std::to_string(tries_left));
            for (const bool treat_given : {false, true}) {
                Pet pet = make_dog();
                pet.skills[static_cast<size_t>(Trick::sit)] = 100;
                pet.supplies.treats = {{ItemKind::chicken_bites, 5}};
                pet.activity = Practicing{Trick::sit, 0.01, 0, tries_left, 1, 0};
                TickContext context = at_hour(12);
                context.speed_factor = speed;
                context.events_factor = 0;

                Lines lines;
                // The prompt must come within the first real second.
                ASSERT_LT(real_seconds_until(pet, context, {prompt}, lines, 1), 1);
                if (!treat_given) {
                    // Without a treat the practice moves on after about 10 real seconds, give or
                    // take one 0.05 s tick.
                    EXPECT_NEAR(real_seconds_until(pet, context, next_step, lines), 10, 0.06);
                    continue;
                }
                // 9 is the not-found mark for a limit of 8: nothing is said for 8 real seconds, so
                // the wait is still open when the treat is given.
                EXPECT_EQ(real_seconds_until(pet, context, next_step, lines, 8), 9);
                const Lines treat = treat_command(pet, std::nullopt);
                EXPECT_NE(find_text(treat, "That treat helps Rex learn sit."), nullptr)
                    << texts(treat).front();
                // After a treat the usual pause follows: 3 game seconds mid-session and 4 on the
                // last try, e.g. 4 / 2 + 0.06 = 2.06 real seconds at double speed.
                const double pause = tries_left >= 2 ? 3 : 4;
                EXPECT_LE(real_seconds_until(pet, context, next_step, lines), pause / speed + 0.06);
            }
        }
    }
}

// Nobody gives the treat: the session still ends, and the dog naps.
TEST(Practice, ASessionWaitingForATreatEndsWithoutOne) {
    Pet pet = tired_dog_at_its_last_try();
    TickContext context = at_hour(12);
    context.speed_factor = 10;
    context.events_factor = 0;
    // 60 real seconds at speed 10 outlasts the treat wait.
    const Lines lines = run(pet, 60, 0.05, context);
    const long end = said_at(lines, "That's enough practice for now.");
    EXPECT_NE(end, -1);
    EXPECT_GT(said_at(lines, "Rex is tired and goes for a nap."), end);
    // No treat was given, so all 5 remain.
    EXPECT_EQ(pet.supplies.treats.front().count, 5u);
}

TEST(Practice, RefusalsBeforeTraining) {
    Pet sick = make_dog();
    // Illness is checked before anything else and named in the refusal.
    sick.sick = Illness::cough;
    EXPECT_EQ(
        texts(train_pet(sick, Trick::sit)),
        std::vector<std::string>{"Rex has a cough and doesn't feel up to training right now."});
    Pet tired = make_dog();
    // 14 energy is too tired to train.
    tired.needs[5] = 14;
    EXPECT_EQ(texts(train_pet(tired, Trick::sit)),
              std::vector<std::string>{"Rex is too tired to train right now."});
    Pet cat = make_cat();
    cat.x = 0.42;
    EXPECT_EQ(
        texts(train_pet(cat, Trick::roll_over)),
        std::vector<std::string>{"Training time! You call Misty over to practice \"jump up\"."});
}

// ---------------------------------------------------------------- outside

TEST(Yard, ADogGoesPottySniffsAroundAndAsksToComeIn) {
    Pet pet = make_dog();
    // Potty at 40, so the dog goes at once in the yard.
    pet.needs[4] = 40;
    Lines lines;
    begin_activity(pet, Goal{GoalKind::go_outside}, lines);
    lines = advance(pet, 200);
    const std::vector<std::string> said = texts(lines);
    ASSERT_GE(said.size(), 3u);
    EXPECT_EQ(said[0], "Rex squats and goes potty on the grass. Good boy!");
    EXPECT_EQ(need_of(pet, Need::potty), 100);
    int scratches = 0;
    for (const NarrationLine& line : lines) {
        if (line.text == "Rex is scratching at the back door to come in.") {
            ++scratches;
            EXPECT_TRUE(line.urgent);
            EXPECT_EQ(line.sound, SoundId::scratch_door);
        }
    }
    // Over 200 s the dog scratches two or three times; each scratch is urgent and has the
    // door-scratch sound.
    EXPECT_GE(scratches, 2);
    EXPECT_LE(scratches, 3);
    // It ends waiting by the back door, around x 0.08.
    EXPECT_NEAR(pet.x, 0.08, 0.01);
    EXPECT_EQ(std::get<InYard>(pet.activity).pose, PetPose::waiting_by_door);
}

TEST(Yard, ACatComesBackInThroughThePetDoor) {
    Pet cat = make_cat();
    cat.needs[4] = 50;
    Lines lines;
    begin_activity(cat, Goal{GoalKind::go_outside}, lines);
    // An indoor cat comes back in by itself, so the yard visit ends and it is idle again within
    // 120 s.
    lines = advance_until_idle(cat, 120);
    EXPECT_EQ(texts(lines),
              (std::vector<std::string>{
                  "Misty digs a little hole in the garden, goes potty, and covers it up.",
                  "Misty comes back in through the pet door."}));
    // The pet door line has the same pan as the back door line in the SetActivityGoal test.
    EXPECT_EQ(lines.back().pan, 0.79999995f);
    EXPECT_EQ(cat.room, Room::kitchen);
    // The cat comes in at the kitchen's far end, x 0.9.
    EXPECT_DOUBLE_EQ(cat.x, 0.9);
}

TEST(Yard, AnInAndOutCatGoesExploringAndComesHome) {
    Pet cat = make_cat();
    cat.outdoor = 1;
    cat.hour = 12;
    // A first fraction under 0.6 is what sends an outdoor cat over the fence on this step.
    cat.seed = seed_with_fraction(0, 0.6f);
    cat.activity = InYard{60, 0, 0.5, PetPose::sniffing, 1};
    cat.room = Room::back_yard;
    cat.x = 0.5;
    Lines lines = advance(cat, 0.05);
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{
                  "Misty hops up on the fence and slips off to explore the neighborhood."});
    const auto* out = std::get_if<Exploring>(&cat.activity);
    ASSERT_NE(out, nullptr);
    // An outing lasts 20 to 45 minutes.
    EXPECT_GE(out->time_left, 20 * 60);
    EXPECT_LE(out->time_left, 45 * 60);
    // 1 s steps up to 3000 s cover the longest outing of 2700 s.
    lines = advance_until_idle(cat, 3000, 1);
    ASSERT_EQ(texts(lines).size(), 1u);
    EXPECT_EQ(texts(lines)[0].rfind("Misty comes back in through the pet door", 0), 0u);
    EXPECT_EQ(cat.room, Room::kitchen);
    // The cat comes home with potty filled to 100.
    EXPECT_EQ(need_of(cat, Need::potty), 100);
}

// ---------------------------------------------------------------- idle and sleep

TEST(Idle, WandersBetweenLandmarksByDay) {
    Pet pet = make_dog();
    // A zero timer lets the dog start wandering on the first step.
    pet.idle_timer = 0;
    int arrivals = 0;
    // 24000 steps of 0.05 s, i.e. 20 minutes at noon.
    for (int i = 0; i < 20 * 60 * 20; ++i) {
        const bool was_moving = std::holds_alternative<Moving>(pet.activity);
        advance(pet, 0.05);
        // An arrival is a step that turns Moving into Idle; each one must end exactly on a
        // room_spots landmark, compared with ==.
        if (was_moving && std::holds_alternative<Idle>(pet.activity)) {
            ++arrivals;
            bool at_landmark = false;
            for (const RoomSpot& spot : room_spots) {
                at_landmark |= spot.room == pet.room && spot.place == pet.x;
            }
            EXPECT_TRUE(at_landmark) << pet.x;
        }
    }
    // At least five arrivals in the 20 minutes.
    EXPECT_GE(arrivals, 5);
}

TEST(Idle, BedtimeAtNightAndANapWhenTired) {
    struct Case {
        Species species;
        uint32_t hour;
        double energy;
        const char* line;
        double bed;
    } cases[] = {
        {Species::dog, 22, 80, "Rex yawns and heads off to bed.", 0.3},
        {Species::cat, 3, 80, "Misty stretches and pads off to curl up for the night.", 0.62},
        {Species::dog, 14, 15, "Rex is tired and goes for a nap.", 0.3},
        {Species::cat, 14, 15, "Misty curls up for a cat nap.", 0.62},
    };
    for (const auto& c : cases) {
        Pet pet = c.species == Species::dog ? make_dog() : make_cat();
        pet.needs[5] = c.energy;
        Lines lines = advance(pet, 0.05, 0.05, c.hour);
        ASSERT_EQ(texts(lines), std::vector<std::string>{c.line});
        EXPECT_EQ(lines[0].sound, SoundId::yawn);
        // 20 s is enough to walk to the bed: x 0.3 for the dog and 0.62 for the cat.
        lines = advance(pet, 20, 0.05, c.hour);
        EXPECT_TRUE(std::holds_alternative<Sleeping>(pet.activity)) << c.line;
        EXPECT_EQ(pet.room, Room::bedroom);
        EXPECT_DOUBLE_EQ(pet.x, c.bed);
    }
    // A shut bedroom door: asleep where it is, still with the line.
    Pet pet = make_dog();
    // With the bedroom door shut, the dog sleeps where it stands in the living room, still with
    // the bedtime line.
    pet.house.bedroom_door_open = 0;
    const Lines lines = advance(pet, 0.05, 0.05, 23);
    EXPECT_EQ(texts(lines), std::vector<std::string>{"Rex yawns and heads off to bed."});
    EXPECT_TRUE(std::holds_alternative<Sleeping>(pet.activity));
    EXPECT_EQ(pet.room, Room::living_room);
}

TEST(Sleep, WakingInTheMorningOrFromANap) {
    struct Case {
        uint32_t hour;
        double energy;
        const char* line;  // nullptr: sleeps on
    } cases[] = {
        {23, 100, nullptr},
        {6, 100, nullptr},
        {7, 89, nullptr},
        {7, 90, "Good morning! Rex wakes up and stretches."},
        {10, 95, "Rex wakes up from his nap and stretches."},
    };
    for (const auto& c : cases) {
        Pet pet = make_dog();
        pet.activity = Sleeping{};
        pet.needs[5] = c.energy;
        const Lines lines = advance(pet, 0.05, 0.05, c.hour);
        if (!c.line) {
            EXPECT_TRUE(std::holds_alternative<Sleeping>(pet.activity)) << c.hour;
            EXPECT_TRUE(lines.empty());
            continue;
        }
        EXPECT_EQ(texts(lines), std::vector<std::string>{c.line});
        EXPECT_EQ(std::get<Idle>(pet.activity).pose, PetPose::standing);
        // Waking leaves the pet standing with an idle timer of 15.
        EXPECT_EQ(pet.idle_timer, 15);
    }
}

TEST(Sleep, AWholeNightThroughTheTick) {
    Pet pet = make_dog();
    // Energy 50 with all other needs full, so bedtime is the only thing that happens.
    pet.needs = {100, 100, 100, 100, 100, 50, 100};
    Lines lines;
    for (uint32_t hour : {22u, 23u, 0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u}) {
        // An hour of 3 s steps at each clock hour from 22 to 7.
        for (const auto& line : run(pet, 3600, 3, at_hour(hour)))
            lines.push_back(line);
        // The dog may wake during hour 7, so only the earlier hours must find it asleep.
        if (hour != 7) {
            EXPECT_TRUE(std::holds_alternative<Sleeping>(pet.activity)) << hour;
        }
    }
    const auto said = texts(lines);
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[0], "Rex yawns and heads off to bed.");
    EXPECT_NE(find_text(lines, "Good morning! Rex wakes up and stretches."), nullptr);
}

// ---------------------------------------------------------------- play and toys

TEST(Play, ToysWearAndWarnOnceAndAShrunkenListIsSafe) {
    Pet pet = make_dog();
    pet.toy_likes.fill(0);
    // Condition 36 is just above the point where the worn-out warning starts, so one game crosses
    // it.
    pet.supplies.toys = {Toy{ToyKind::chew_bone, 36}};  // rubber chew bone: 1.75 to 3.25 a game
    Lines lines;
    begin_activity(pet, Goal{GoalKind::play_toy, 0}, lines);
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{"You toss the rubber chew bone. He pounces on it!"});
    lines = advance_until_idle(pet, 30);
    EXPECT_EQ(texts(lines),
              (std::vector<std::string>{"Rex flops down, panting happily. What a good game!",
                                        "The rubber chew bone is getting pretty worn out."}));
    EXPECT_EQ(need_of(pet, Need::fun), 100);
    // 36 less 1.75 to 3.25 leaves between 32.75 and 34.25.
    EXPECT_LT(pet.supplies.toys[0].condition, 35);
    EXPECT_GT(pet.supplies.toys[0].condition, 32);

    // Catnip loses 10 a game and never warns; the last sprinkle is gone.
    Pet cat = make_cat();
    cat.toy_likes.fill(0);
    cat.supplies.toys = {Toy{ToyKind::catnip, 40}};
    lines.clear();
    begin_activity(cat, Goal{GoalKind::play_toy, 0}, lines);
    lines = advance_until_idle(cat, 30);
    // Catnip loses exactly 10, 40 to 30, and the game says one line with no wear warning.
    EXPECT_DOUBLE_EQ(cat.supplies.toys[0].condition, 30);
    EXPECT_EQ(texts(lines).size(), 1u);
    cat.supplies.toys[0].condition = 10;
    // Index 0, with the game ending this step: the wear takes the last 10, and the catnip is
    // removed from the list.
    cat.activity = Playing{1, 0, 0.01, 5};
    lines = advance(cat, 0.05);
    EXPECT_TRUE(cat.supplies.toys.empty());
    EXPECT_EQ(texts(lines).back(), "That was the last of the catnip. The pet store has more (U).");

    // Another pet's game wore the toy out meanwhile: the index points past
    // the list, and nothing is worn or looked up.
    Pet other = make_dog();
    other.supplies.toys.clear();
    // The second field is the toy index, 4, into an empty list.
    other.activity = Playing{1, 4, 0.01, 0.01};
    lines = advance(other, 0.05);
    EXPECT_TRUE(std::holds_alternative<Idle>(other.activity));
}

TEST(Play, WithoutAToyAndATurnedDownToy) {
    Pet pet = make_dog();
    pet.supplies.toys.clear();
    Lines lines;
    // With no toy, play becomes a game of chase plus a hint to buy a toy.
    begin_activity(pet, Goal{GoalKind::play}, lines);
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{
                  "You play a game of chase with Rex around the living room. A toy from "
                  "the pet store would make it even more fun."});
    Pet picky = make_dog();
    // Toy like index 0 is the squeaky toy; at -0.5 the toss is turned down.
    picky.toy_likes[0] = -0.5;
    picky.supplies.toys = {Toy{ToyKind::squeaky_toy, 100}};
    lines.clear();
    begin_activity(picky, Goal{GoalKind::play_toy, 0}, lines);
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{
                  "You toss the squeaky toy. Rex sniffs it and walks off. He doesn't care "
                  "for that toy."});
    Pet cat = make_cat();
    // Toy like index 9 is the crinkle ball; at 0.5 it is the cat's favorite, with a purr.
    cat.toy_likes[9] = 0.5;
    cat.supplies.toys = {Toy{ToyKind::crinkle_ball, 100}};
    lines.clear();
    begin_activity(cat, Goal{GoalKind::play_toy, 0}, lines);
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{
                  "You toss the crinkle ball. Misty chases it across the floor, crinkle "
                  "crinkle, and bats it back. It's her favorite!"});
    EXPECT_EQ(lines[0].sound, SoundId::purr);
}

TEST(Zoomies, ThreeLapsThenAFlop) {
    Pet pet = make_dog();
    pet.room = Room::living_room;
    pet.x = 0.5;
    Lines lines;
    Goal goal{GoalKind::zoomies};
    // Three laps, then one flop line; the zoomies leave the dog lying down with an idle timer of
    // 40.
    goal.laps = 3;
    begin_activity(pet, goal, lines);
    lines = advance_until_idle(pet, 60);
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{
                  "Rex flops down, panting and grinning, all worn out from the zoomies."});
    EXPECT_EQ(std::get<Idle>(pet.activity).pose, PetPose::lying_down);
    EXPECT_EQ(pet.idle_timer, 40);
}

// ---------------------------------------------------------------- water

TEST(Water, FillingTheBowlWhereverThePetIs) {
    Pet pet = make_dog();
    pet.needs[1] = 50;
    // give_water answers at once; the dog then goes to the kitchen bowl and drinks water up to
    // 100.
    Lines lines = give_water(pet);
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{"You fill Rex's water bowl with fresh water."});
    lines = advance_until_idle(pet, 30);
    EXPECT_EQ(texts(lines), std::vector<std::string>{"Rex has a good long drink."});
    EXPECT_EQ(need_of(pet, Need::water), 100);
    EXPECT_EQ(pet.room, Room::kitchen);

    Pet shut_in = make_dog();
    shut_in.needs[1] = 50;
    shut_in.room = Room::bedroom;
    shut_in.x = 0.1;
    // The gate is closed, so the bowl is brought to the bedroom and the dog drinks there, moving
    // from 0.1 to 0.25.
    shut_in.house.can_pass_gate = 0;
    lines = give_water(shut_in);
    EXPECT_EQ(texts(lines), std::vector<std::string>{
                                "You fill Rex's water bowl and bring it to him in the bedroom."});
    advance_until_idle(shut_in, 30);
    EXPECT_EQ(shut_in.room, Room::bedroom);
    EXPECT_DOUBLE_EQ(shut_in.x, 0.25);

    Pet full = make_dog();
    // 86 water counts as not thirsty: the bowl is topped off, and the dog is not sent to drink.
    full.needs[1] = 86;
    EXPECT_EQ(texts(give_water(full)),
              std::vector<std::string>{"You top off the water bowl. Rex isn't thirsty right now."});
}

// ---------------------------------------------------------------- endings

TEST(Endings, GroomingExploringAndTheLitterBox) {
    Pet dog = make_dog();
    // A bath with 0.01 s left ends on the single step below.
    dog.activity = Grooming{0.01, GroomKind::bath};
    Lines lines = advance(dog, 0.05);
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{
                  "You rinse Rex off. He shakes water all over you, then rolls on his "
                  "towel. He smells great now."});
    // Grooming index 2 is the bath, set to 100 when it ends.
    EXPECT_EQ(dog.grooming[2], 100);

    Pet cat = make_cat();
    // A cat's bath ends with its own line and a purr.
    cat.activity = Grooming{0.01, GroomKind::bath};
    lines = advance(cat, 0.05);
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{
                  "You wrap Misty in a warm towel and dry her off. She stalks off to wash "
                  "herself all over again, the cat way."});
    EXPECT_EQ(lines[0].sound, SoundId::purr);

    Pet box = make_cat();
    // Potty at 30, so the cat uses the box at once.
    box.needs[4] = 30;
    lines.clear();
    begin_activity(box, Goal{GoalKind::litter_box}, lines);
    EXPECT_EQ(texts(lines), std::vector<std::string>{
                                "Misty uses the litter box and scratches around to cover it up."});
    // Each use adds to litter_uses, and the cat is Busy in the potty pose.
    EXPECT_EQ(box.litter_uses, 1u);
    EXPECT_EQ(std::get<Busy>(box.activity).pose, PetPose::potty);
    // With the box unusable, the cat only sniffs it and walks away.
    box.house.litter_box_usable = 0;
    lines.clear();
    begin_activity(box, Goal{GoalKind::litter_box}, lines);
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{
                  "Misty sniffs the litter box and walks away. It's empty or too dirty to "
                  "use."});
}

TEST(Endings, ADogWandersIntoItsOpenCrate) {
    Pet dog = make_dog();
    // A dog at 30 energy takes a crate goal as a nap in the open crate.
    dog.needs[5] = 30;
    Lines lines;
    begin_activity(dog, Goal{GoalKind::crate}, lines);
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{
                  "Rex wandered into his crate, turned around twice and curled up for a "
                  "snooze."});
    EXPECT_TRUE(std::holds_alternative<InCrate>(dog.activity));
    // Compared as floats, so a double close to 0.70 passes.
    EXPECT_FLOAT_EQ(static_cast<float>(dog.x), 0.70f);
    // A crate nap lasts 20 to 50 minutes.
    EXPECT_GE(dog.crate_time_left, 20 * 60);
    EXPECT_LE(dog.crate_time_left, 50 * 60);
}

}  // namespace
}  // namespace tw
