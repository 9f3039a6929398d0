#include "pet/home/pet_actions.h"

#include <gtest/gtest.h>

#include "pet/home/home_fixtures.h"

namespace tw {
namespace {

using test::is_empty;
using test::make_pet;

Household dog_and_cat() {
    Pet rex = make_pet(Species::dog, "Rex", 1);
    rex.supplies = test::starter_block();
    Household h = new_household(rex);
    add_pet(h, make_pet(Species::cat, "Tom", 2));
    return h;
}

TEST(PetActions, EachRunsOnOnePetAndGivesTheSuppliesBack) {
    Household h = dog_and_cat();
    const std::vector<Lines> answers = {
        with_pet_give_water(h, 0),
        with_pet_walk_regular(h, 9),  // past the end: the cat, who refuses a walk
        with_pet_walk(h, 0, WalkKind::long_walk),
        with_pet_train(h, 1),
        with_pet_train_choice(h, 0, Trick::shake),
    };
    for (const Lines& lines : answers)
        EXPECT_FALSE(lines.empty());
    EXPECT_EQ(h.supplies.money, 210);
    for (const Pet& pet : h.pets)
        EXPECT_TRUE(is_empty(pet.supplies));
}

TEST(PetActions, TrainingMenuHasOneRowPerLearnableTrick) {
    Household h = dog_and_cat();
    const TrainingMenu dog = with_pet_training_menu(h, 0);
    EXPECT_EQ(dog.tricks.size(), 9u);
    EXPECT_EQ(dog.rows.size(), dog.tricks.size());
    const TrainingMenu cat = with_pet_training_menu(h, 5);
    EXPECT_LT(cat.tricks.size(), 9u);
    EXPECT_EQ(cat.rows.size(), cat.tricks.size());
}

}  // namespace
}  // namespace tw
