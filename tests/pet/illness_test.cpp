/*
 * Tests illness, dying and meals in the pet model, along with a few lookup tables. Falling ill and
 * starting to die each tell the player once and ignore repeats. Dying also sets the illness and
 * its timers, and it lays the pet down unless the pet is busy with something that goes on. Other
 * tests cover the goodbye line and death record, the refusal given while dying, the illness, show
 * and odd job tables, meal portions, bags running low or out, and a cat coming in through the pet
 * door.
 */
#include "pet/illness.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "pet/cats/cat_commands.h"
#include "pet/cats/pet_door.h"
#include "pet/food.h"
#include "pet/shows/odd_job_table.h"
#include "pet/shows/show_title.h"
#include "sim_fixture.h"

namespace tw {
namespace {

using namespace tw::testing;

TEST(FallIll, EachIllnessTellsThePlayerOnce) {
    // Each case pairs an illness and a cause with the exact line. The cause is placed before the
    // pet's pronoun, so a cause ending in "Poor" reads on into "Poor her"; an empty cause drops
    // the "from" part altogether.
    struct Case {
        Illness illness;
        const char* cause;
        const char* text;
    } cases[] = {
        {Illness::tummy, "the food that didn't agree with",
         "Lady has an upset tummy from the food that didn't agree with her. Press V to take her to "
         "the vet."},
        {Illness::tummy, "too many treats. Poor",
         "Lady has an upset tummy from too many treats. Poor her. Press V to take her to the vet."},
        {Illness::tummy, "", "Lady has an upset tummy. Press V to take her to the vet."},
        {Illness::weak, "",
         "Lady is weak from going without food or water too long. She needs the vet: press V."},
        {Illness::cough, "",
         "Lady is coughing. She has caught a bug. Press V to take her to the vet."},
        {Illness::serious, "", "Lady seems really sick. She needs the vet: press V."},
        {Illness::oldage, "",
         "Lady is getting very old and frail now. Be gentle with her. The vet can help keep her "
         "comfortable."},
        {Illness::hairballs, "",
         "Lady keeps coughing up hairballs. She needs the vet: press V. Brushing helps keep them "
         "away."},
        {Illness::wound, "",
         "Lady's wound from the fight needs looking after. Press V to take her to the vet."},
    };
    for (const auto& c : cases) {
        Pet pet = new_pet(Species::dog, "Lady", Sex::girl, 2, false, 0, "", 1, 5);
        // With x at 0.25 the pan is 2 * 0.25 - 1 = -0.5.
        pet.x = 0.25;
        Lines lines;
        fall_ill(pet, c.illness, c.cause, lines);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, c.text);
        EXPECT_EQ(lines[0].sound, SoundId::whine);
        EXPECT_FLOAT_EQ(lines[0].pan, -0.5f);
        EXPECT_TRUE(lines[0].urgent);
        EXPECT_EQ(pet.sick, c.illness);
        // Already ill: nothing more.
        fall_ill(pet, Illness::cough, "", lines);
        EXPECT_EQ(lines.size(), 1u);
        EXPECT_EQ(pet.sick, c.illness);
    }
}

TEST(StartDying, SomeActivitiesStopAndOthersGoOn) {
    // The first seven activities are stopped and replaced by lying down idle; the rest keep
    // running when dying starts.
    struct Case {
        ActivityState state;
        bool lies_down;
    } cases[] = {
        {Moving{}, true},
        {Idle{PetPose::sitting}, true},
        {BeingPetted{}, true},
        {Sleeping{}, true},
        {Busy{5, PetPose::standing}, true},
        {Grooming{5, GroomKind::brush}, true},
        {InCrate{}, true},
        {Eating{5}, false},
        {OnWalk{}, false},
        {InYard{}, false},
        {Away{}, false},
        {OnOddJob{}, false},
        {Practicing{}, false},
        {Playing{}, false},
    };
    for (const auto& c : cases) {
        Pet pet = make_dog();
        pet.activity = c.state;
        // The code is taken before dying so the cases that go on can be checked for the same
        // activity afterwards.
        const uint8_t code = activity_code(pet.activity);
        Lines lines;
        start_dying(pet, lines);
        EXPECT_EQ(pet.sick, Illness::weak);
        // Dying sets a countdown of 3600 and the next dying nag at 300, whatever the activity was.
        EXPECT_EQ(*pet.dying, 3600);
        EXPECT_EQ(pet.nag_in.dying, 300);
        if (c.lies_down) {
            ASSERT_TRUE(std::holds_alternative<Idle>(pet.activity)) << int(code);
            EXPECT_EQ(std::get<Idle>(pet.activity).pose, PetPose::lying_down);
        } else {
            EXPECT_EQ(activity_code(pet.activity), code);
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(
            lines[0].text,
            "Rex is dying! He has weakness from hunger and thirst, and it's gotten very bad. You "
            "have about an hour to get him to the vet. Press V now.");
        // Only once.
        start_dying(pet, lines);
        EXPECT_EQ(lines.size(), 1u);
    }
    // A cat out exploring the back yard is brought to the kitchen at x 0.9 when dying starts.
    Pet cat = make_cat();
    cat.activity = Exploring{100};
    cat.room = Room::back_yard;
    Lines lines;
    start_dying(cat, lines);
    EXPECT_EQ(cat.room, Room::kitchen);
    EXPECT_DOUBLE_EQ(cat.x, 0.9);
}

TEST(PassAway, TheGoodbyeAndTheCause) {
    Pet pet = new_pet(Species::cat, "Tom", Sex::boy, 0, false, 0, "", 1, 9);
    // Age 1000 days is expected to read as 2 years and 8 months in the goodbye.
    pet.age_days = 1000;
    // The pet is already dying; passing away must clear that countdown and store the line and
    // cause as the death record.
    pet.dying = 5.0;
    Lines lines;
    // Passing true opens with the vet's words; the false call below starts straight with the name.
    pass_away(pet, Illness::serious, true, lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(
        lines[0].text,
        "The vet did everything possible, but Tom passed away from a serious illness. He was 2 "
        "years and 8 months old. Tom was a wonderful boy, and you gave him a lot of love. "
        "Goodbye, Tom.");
    EXPECT_TRUE(lines[0].urgent);
    EXPECT_EQ(lines[0].sound, SoundId::none);
    ASSERT_TRUE(pet.death.has_value());
    EXPECT_EQ(pet.death->line, lines[0].text);
    EXPECT_EQ(pet.death->cause, "a serious illness");
    EXPECT_FALSE(pet.dying.has_value());

    // A name made of brace patterns must come out unchanged, so the name is inserted as plain
    // text.
    Pet named = new_pet(Species::dog, "{}{1}", Sex::girl, 0, false, 0, "", 1, 9);
    named.age_days = 1000;
    lines.clear();
    pass_away(named, Illness::tummy, false, lines);
    EXPECT_EQ(
        lines[0].text,
        "{}{1} passed away from an upset tummy. She was 2 years and 8 months old. {}{1} was a "
        "wonderful girl, and you gave her a lot of love. Goodbye, {}{1}.");
}

TEST(TooSickGuard, RefusesOnlyWhileDying) {
    Pet pet = make_dog();
    // No refusal while the pet is well; once dying is set, there is a single refusal line, and it
    // is not urgent.
    EXPECT_FALSE(too_sick_guard(pet).has_value());
    pet.dying = 10.0;
    const auto refusal = too_sick_guard(pet);
    ASSERT_TRUE(refusal.has_value());
    ASSERT_EQ(refusal->size(), 1u);
    EXPECT_EQ((*refusal)[0].text,
              "Rex is far too sick for that. He needs the vet right now: press V.");
    EXPECT_FALSE((*refusal)[0].urgent);
}

TEST(IllnessTable, WordsPricesAndClasses) {
    EXPECT_EQ(illness_info(Illness::hairballs).phrase, "hairballs that keep coming back");
    EXPECT_EQ(illness_info(Illness::oldage).state, "is very old and frail");
    EXPECT_EQ(illness_info(Illness::serious).price, 120);
    EXPECT_EQ(illness_info(Illness::wound).illness_class, 1);
    EXPECT_EQ(illness_info(Illness::none).illness_class, 0);
    // An illness value outside the table gives an empty phrase.
    EXPECT_EQ(illness_info(static_cast<Illness>(77)).phrase, "");
    // Old age has no limit, while weakness has a limit of 36000.
    EXPECT_FALSE(illness_limit(Illness::oldage).has_value());
    EXPECT_EQ(*illness_limit(Illness::weak), 36000);
}

TEST(ShowTitle, LevelAndKind) {
    EXPECT_EQ(show_title(Show{0, ShowKind::dog_show, 1}), "town dog show");
    EXPECT_EQ(show_title(Show{1, ShowKind::trick_contest, 0}), "neighborhood trick contest");
    EXPECT_EQ(show_title(Show{0, ShowKind::cat_show, 9}), "national cat show");
}

TEST(OddJobTable, NamesPayAndSpecies) {
    EXPECT_EQ(odd_job_info(OddJob::walk_dog).name, "Walk the neighbor's dog");
    EXPECT_EQ(odd_job_info(OddJob::puppy_class).pay, 15);
    EXPECT_EQ(odd_job_info(OddJob::feed_cat).species, Species::cat);
    EXPECT_EQ(odd_job_name_lower(OddJob::pet_sit_dog), "pet-sit a neighbor's dog at your house");
}

// ---------------------------------------------------------------- meals

TEST(ServeMeal, PortionsBagsAndTheLowFoodWarning) {
    // A grown big dog eats a whole meal; a fresh bag lasts 14.
    Pet dog = make_dog();
    // Ten meals take the bag from 14 to 4 with no warning. The eleventh leaves 3 and warns once.
    // The next two, leaving 2 and 1, say nothing, and the fourteenth empties the bag, removes it
    // and gives the last-of line.
    dog.supplies.food = {FoodBag{ItemKind::chicken_dog_food, 14}};
    Lines lines;
    for (int i = 0; i < 10; ++i)
        serve_meal(dog, 1, lines);
    EXPECT_TRUE(lines.empty());
    serve_meal(dog, 1, lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "You're running low on dog food: about 3 meals left. Buy more at the pet store (U).");
    EXPECT_TRUE(lines[0].urgent);
    for (int i = 0; i < 3; ++i)
        serve_meal(dog, 1, lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text,
              "That was the last of the dog food. Buy more at the pet store: press U.");
    EXPECT_TRUE(dog.supplies.food.empty());

    // A small cat's portion is 0.22; the next bag is opened when one runs out.
    Pet cat = make_cat();
    EXPECT_DOUBLE_EQ(meal_portion(cat), 0.22);
    // The dog food at the front is skipped for the cat. The chicken bag holds 0.2, less than the
    // 0.22 portion, so it is emptied and the tuna bag is opened. The tuna bag keeps a full 14, as
    // food_left_meals shows.
    cat.supplies.food = {FoodBag{ItemKind::chicken_dog_food, 14},
                         FoodBag{ItemKind::chicken_cat_food, 0.2},
                         FoodBag{ItemKind::tuna_cat_food, 14}};
    lines.clear();
    serve_meal(cat, 1, lines);
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{
                  "That was the last of the bag of cheap cat food, chicken flavor. You "
                  "open a bag of cheap cat food, tuna flavor."});
    EXPECT_EQ(cat.supplies.food.size(), 2u);
    EXPECT_NEAR(food_left_meals(cat), 14 / 0.22, 1e-9);

    Pet puppy = make_dog();
    puppy.age_days = 100;
    // A puppy 100 days old gets a 0.7 portion rather than a whole meal.
    EXPECT_DOUBLE_EQ(meal_portion(puppy), 0.7);
    Pet empty = make_dog();
    empty.supplies.food.clear();
    lines.clear();
    // With no bags at all, serving gives no line.
    serve_meal(empty, 1, lines);
    EXPECT_TRUE(lines.empty());
}

// ---------------------------------------------------------------- pet door

TEST(PetDoor, AnIndoorCatAlwaysComesInWithoutADraw) {
    Pet cat = make_cat();
    // At hour 12 an indoor cat comes in without a random draw, so her seed is unchanged, and
    // coming in sets her idle timer to 20 in the kitchen.
    cat.hour = 12;
    const uint64_t seed = cat.seed;
    Lines lines;
    cat_uses_pet_door(cat, lines);
    EXPECT_EQ(cat.seed, seed);
    EXPECT_EQ(texts(lines), std::vector<std::string>{"Misty comes back in through the pet door."});
    EXPECT_EQ(lines[0].sound, SoundId::door);
    EXPECT_EQ(cat.room, Room::kitchen);
    EXPECT_EQ(cat.idle_timer, 20);

    // An outdoor cat at hour 22 is also expected to leave the seed as a fresh cat's and to stay
    // idle.
    Pet night = make_cat();
    night.outdoor = 1;
    night.hour = 22;
    lines.clear();
    cat_uses_pet_door(night, lines);
    EXPECT_EQ(night.seed, make_cat().seed);
    EXPECT_TRUE(std::holds_alternative<Idle>(night.activity));
}

}  // namespace
}  // namespace tw
