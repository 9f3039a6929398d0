/*
 * Checks with_pet_report, which builds a text report about one pet: where it is, its status, or
 * its health. The tests compare whole sentences and check that an index past the end names the
 * last pet. They also check that the status report sees the household's food rather than the pet's
 * own bag. Finally, looking for a hiding cat first finds her, and asking again gives the plain
 * answer.
 */
#include "pet/home/pet_actions_reports.h"

#include <gtest/gtest.h>

#include "pet/home/home_fixtures.h"
#include "pet/pet.h"

namespace tw {
namespace {

Household two_pets() {
    Pet rex = new_pet(Species::dog, "Rex", Sex::boy, 0, false, 0, "black", 1, 12345);
    rex.supplies = {};
    // Rex's one bag of 14 chicken dog food is the household's only food once he founds it, which
    // the status lines and the last checks depend on.
    rex.supplies.food = {{ItemKind::chicken_dog_food, 14}};
    rex.x = 0.45;
    Household household = new_household(std::move(rex));
    Pet misty = new_pet(Species::cat, "Misty", Sex::girl, 0, false, 0, "gray", 1, 777);
    misty.supplies = {};
    // Misty is put asleep in the bedroom, which both her status and her where report mention.
    misty.activity = Sleeping{};
    misty.room = Room::bedroom;
    misty.x = 0.5;
    // adult_weight 10 is what the health report prints as 10 pounds.
    misty.adult_weight = 10;
    household.pets.push_back(std::move(misty));
    return household;
}

TEST(WithPetReport, WhereStatusAndHealthOfThePickedPet) {
    Household household = two_pets();
    EXPECT_EQ(with_pet_report(household, 0, PetReport::where),
              "Rex is sitting by the couch in the living room.");
    // The summary sees the household's bags: food for Rex, none for Misty.
    EXPECT_EQ(with_pet_report(household, 0, PetReport::status),
              "Rex has everything he needs. Overall Rex's happy.");
    EXPECT_EQ(with_pet_report(household, 7, PetReport::status),
              "Misty has everything she needs. Overall Misty's happy. She is asleep right now. "
              "You're out of cat food.");
    EXPECT_EQ(with_pet_report(household, 1, PetReport::where),
              "Misty is asleep by your bed in the bedroom.");
    const std::string health =
        "Misty's health: great. Weight: 10 pounds, just right. Age: 3 years. No sickness or "
        "injuries. Last vet visit: never. Checkup and shots: up to date, next due in 30 days.";
    EXPECT_EQ(with_pet_report(household, 1, PetReport::health), health);

    // Reports only read the state: the household still holds its one food bag and neither pet
    // keeps any supplies.
    EXPECT_EQ(household.supplies.food.size(), 1u);
    EXPECT_TRUE(test::is_empty(household.pets[0].supplies));
    EXPECT_TRUE(test::is_empty(household.pets[1].supplies));
}

TEST(WithPetReport, AHidingCatIsFoundFirst) {
    Household household = two_pets();
    Pet& misty = household.pets[1];
    misty.activity = Idle{PetPose::sitting};
    // With the cat idle and given a hiding spot, the first where report is a search that finds
    // her. The second call gives the ordinary answer, so the first call ended the hiding.
    misty.hiding_spot = "under the bed";
    EXPECT_EQ(with_pet_report(household, 1, PetReport::where),
              "You look all over the house... and find Misty hiding under the bed in the bedroom! "
              "She looks very pleased with herself.");
    EXPECT_EQ(with_pet_report(household, 1, PetReport::where),
              "Misty is sitting by your bed in the bedroom.");
}

}  // namespace
}  // namespace tw
