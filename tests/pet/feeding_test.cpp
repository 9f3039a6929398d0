/*
 * Checks the feeding path on the sample dog and cat from care_test. feed_pet first decides whether
 * the pet is hungry enough, has food of its own species and is free. It then fills the bowl and
 * sends the pet moving to eat. serve_meal takes a meal from the open bag, opens the next bag of
 * the species when one runs out, and warns once as food runs low. The tests read only the pet's
 * fields and the narration lines, so a wording change breaks them.
 */
#include <gtest/gtest.h>

#include "care_pets.h"
#include "pet/feeding.h"
#include "pet/food.h"
#include "pet/rooms.h"

namespace tw {
namespace {

using namespace care_test;

// Sets the food need directly, where a higher value means less hungry: 85 still eats and 86
// refuses. The dog gets one bag of chicken dog food holding 14, so each test starts from one known
// bag.
Pet hungry_dog(double food) {
    Pet pet = dog();
    pet.needs[static_cast<size_t>(Need::food)] = food;
    pet.supplies.food = {{ItemKind::chicken_dog_food, 14}};
    return pet;
}

TEST(FeedPet, AHungryDogGetsItsBowlFilledAndHeadsToTheKitchen) {
    // At a food need of 50 the dog is hungry enough that feeding adds no weight, unlike the 70 in
    // the next test.
    Pet pet = hungry_dog(50);
    const double bond = pet.bond;
    const Lines lines = feed_pet(pet);
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{"You fill Rex's food bowl with cheap chicken dog food."});
    const auto* moving = std::get_if<Moving>(&pet.activity);
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(moving->goal.kind, GoalKind::eat);
    EXPECT_EQ(moving->target_room, Room::kitchen);
    // The dog heads for a spot at 0.32 in the kitchen and runs there (running is 1). Feeding also
    // raises the bond by exactly 0.5.
    EXPECT_DOUBLE_EQ(moving->target_x, 0.32);
    EXPECT_EQ(moving->running, 1);
    EXPECT_DOUBLE_EQ(pet.bond, bond + 0.5);
    EXPECT_EQ(pet.extra_weight, 0);
    // The meal comes out of the bag only when eating begins.
    EXPECT_EQ(pet.supplies.food[0].meals, 14);
}

TEST(FeedPet, FeedingAPetThatIsNotVeryHungryPutsOnWeight) {
    Pet pet = hungry_dog(70);
    feed_pet(pet);
    // A need of 70 counts as not very hungry, so the meal adds 0.004 of the adult weight; for an
    // adult weight of 30 that is 0.12.
    EXPECT_DOUBLE_EQ(pet.extra_weight, 0.004 * pet.adult_weight);
}

TEST(FeedPet, AFullPetIsNotHungryEvenWithNoFoodAtAll) {
    // The hunger check comes before the food check, so an empty supply gives the not-hungry line
    // rather than the out-of-food one, and the activity and bond stay as they were.
    Pet pet = hungry_dog(86);
    pet.supplies.food.clear();
    const Pet before = pet;
    EXPECT_EQ(texts(feed_pet(pet)),
              std::vector<std::string>{"Rex sniffs the food bowl, but isn't hungry right now."});
    EXPECT_TRUE(std::holds_alternative<Idle>(pet.activity));
    EXPECT_EQ(pet.bond, before.bond);

    // At 85 the same dog still counts as hungry and sets off to eat.
    Pet at_85 = hungry_dog(85);
    feed_pet(at_85);
    EXPECT_TRUE(std::holds_alternative<Moving>(at_85.activity));
}

TEST(FeedPet, OnlyFoodForThePetsOwnSpeciesCounts) {
    Pet pet = hungry_dog(30);
    // A cat bag in the dog's supply is ignored, so the dog is out of food even though meals remain
    // in it.
    pet.supplies.food = {{ItemKind::chicken_cat_food, 14}};
    EXPECT_EQ(texts(feed_pet(pet)),
              std::vector<std::string>{
                  "You're out of dog food! Go to the pet store to buy more: press U."});
    EXPECT_TRUE(std::holds_alternative<Idle>(pet.activity));

    Pet kitty = cat();
    kitty.needs[static_cast<size_t>(Need::food)] = 30;
    kitty.supplies.food = {{ItemKind::chicken_dog_food, 14}};
    EXPECT_EQ(texts(feed_pet(kitty)),
              std::vector<std::string>{
                  "You're out of cat food! Go to the pet store to buy more: press U."});
}

TEST(FeedPet, ASleepingPetWakesFirstAndTheBowlNamesTheOpenBag) {
    Pet pet = hungry_dog(30);
    // The first bag is cat food, so the bowl names the first bag of the dog's own species, the
    // beef one, not the first in the list.
    pet.supplies.food = {{ItemKind::chicken_cat_food, 3},
                         {ItemKind::beef_dog_food, 2},
                         {ItemKind::chicken_dog_food, 14}};
    pet.activity = Sleeping{};
    const Lines lines = feed_pet(pet);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Rex wakes up and yawns.");
    EXPECT_EQ(lines[0].sound, SoundId::yawn);
    // The wake line is panned to where the pet is and carries the yawn, while the bowl line has no
    // sound.
    EXPECT_EQ(lines[0].pan, pet_pan(pet));
    EXPECT_EQ(lines[1].text, "You fill Rex's food bowl with cheap beef dog food.");
    EXPECT_EQ(lines[1].sound, SoundId::none);
}

TEST(FeedPet, APetShutAwayFromTheKitchenGetsItsBowlBrought) {
    Pet pet = hungry_dog(30);
    pet.room = Room::bedroom;
    // With the bedroom door shut the dog cannot reach the kitchen, so the bowl line says it is
    // brought to the bedroom.
    pet.house.bedroom_door_open = 0;
    EXPECT_EQ(texts(feed_pet(pet)),
              std::vector<std::string>{"You fill Rex's food bowl with cheap chicken dog food and "
                                       "bring it to him in the bedroom."});
}

TEST(FeedPet, ABusyPetIsRefusedButADyingOneIsFed) {
    Pet busy = hungry_dog(30);
    busy.activity = Drinking{3};
    EXPECT_EQ(texts(feed_pet(busy)), std::vector<std::string>{"Rex is busy drinking."});

    Pet dying = hungry_dog(30);
    // A dying, weak dog with no activity under way is still sent off to eat rather than refused.
    dying.dying = 600.0;
    dying.sick = Illness::weak;
    feed_pet(dying);
    EXPECT_TRUE(std::holds_alternative<Moving>(dying.activity));
}

// ---------------------------------------------------------------- meals

struct MealCase {
    // Trace label. lines is the exact narration one 1.0 meal should give, and bags_left is how
    // many bags remain after it.
    const char* name;
    std::vector<FoodBag> bags;
    std::vector<std::string> lines;
    size_t bags_left;
};

TEST(ServeMeal, TheLastOfABagAndRunningLow) {
    // A grown Labrador eats a whole 1.0 of a bag per meal.
    const MealCase cases[] = {
        {"the next bag is opened",
         {{ItemKind::chicken_dog_food, 1},
          {ItemKind::chicken_cat_food, 14},
          {ItemKind::beef_dog_food, 14}},
         {"That was the last of the bag of cheap dog food, chicken flavor. You open a bag of "
          "cheap dog food, beef flavor."},
         2},
        {"the food is finished, and no low-food warning follows",
         {{ItemKind::chicken_dog_food, 1}},
         {"That was the last of the dog food. Buy more at the pet store: press U."},
         0},
        {"running low counts every bag",
         {{ItemKind::chicken_dog_food, 2}, {ItemKind::beef_dog_food, 2}},
         {"You're running low on dog food: about 3 meals left. Buy more at the pet store (U)."},
         2},
        {"one meal left",
         {{ItemKind::chicken_dog_food, 2.9}},
         {"You're running low on dog food: about 1 meal left. Buy more at the pet store (U)."},
         1},
        {"plenty left", {{ItemKind::chicken_dog_food, 5}}, {}, 1},
    };
    // Traced: 2+2 bags drop to 3 after the meal, which is reported as 3. 2.9 drops to 1.9, which
    // is reported as about 1 meal, so the count is rounded down. 5 drops to 4, which is not low
    // enough to warn.
    for (const MealCase& c : cases) {
        SCOPED_TRACE(c.name);
        Pet pet = dog();
        pet.supplies.food = c.bags;
        Lines lines;
        serve_meal(pet, 1.0, lines);
        EXPECT_EQ(texts(lines), c.lines);
        EXPECT_EQ(pet.supplies.food.size(), c.bags_left);
        // Every line is urgent except the quiet note that one bag ran out while the next was
        // opened.
        for (const NarrationLine& line : lines)
            EXPECT_EQ(line.urgent, !line.text.starts_with("That was the last of the bag"));
    }
}

TEST(ServeMeal, TheLowFoodWarningComesOncePerRunDown) {
    Pet pet = dog();
    pet.supplies.food = {{ItemKind::chicken_dog_food, 5}};
    Lines lines;
    // The bag runs down 5 to 4, 3 and 2. Only the meal that reaches 3 warns, and low_food_warned
    // stays set, so the meal that reaches 2 says nothing.
    serve_meal(pet, 1.0, lines);
    serve_meal(pet, 1.0, lines);
    serve_meal(pet, 1.0, lines);
    EXPECT_EQ(texts(lines),
              std::vector<std::string>{"You're running low on dog food: about 3 meals left. Buy "
                                       "more at the pet store (U)."});
    EXPECT_EQ(pet.low_food_warned, 1);
}

TEST(ServeMeal, ACatEmptiesAFreshBagWithItsSixtyFourthMeal) {
    Pet pet = cat();
    pet.supplies.food = {{ItemKind::chicken_cat_food, 14}};
    // The warning is marked as already given, so the only line the meals make is the final one.
    // The bag of 14 lasts exactly 64 of the cat's 1.0 meals.
    pet.low_food_warned = 1;
    Lines lines;
    for (int meal = 1; meal <= 63; ++meal)
        serve_meal(pet, 1.0, lines);
    EXPECT_TRUE(lines.empty());
    ASSERT_EQ(pet.supplies.food.size(), 1u);
    serve_meal(pet, 1.0, lines);
    EXPECT_TRUE(pet.supplies.food.empty());
    EXPECT_EQ(texts(lines), std::vector<std::string>{"That was the last of the cat food. Buy more "
                                                     "at the pet store: press U."});
}

}  // namespace
}  // namespace tw
