/*
 * Runs several player actions on a dog and a cat through with_pet. Each action must answer with at
 * least one line, none may spend money, and the supplies must end on the household. It also checks
 * that the training menu has one row per trick the pet can learn: nine for the dog and fewer for
 * the cat.
 */
#include "pet/activity_start.h"
#include "pet/home/pet_menus.h"
#include "pet/home/with_pet.h"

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
        with_pet(h, 0, [](Pet& p) { return give_water(p); }),
        with_pet(h, 9, [](Pet& p) { return walk_pet(p, WalkKind::normal); }),  // past the end: the cat, who refuses a walk
        with_pet(h, 0, [&](Pet& p) { return walk_pet(p, WalkKind::long_walk); }),
        with_pet(h, 1, [](Pet& p) { return train_pet(p, Trick::sit); }),
        with_pet(h, 0, [&](Pet& p) { return train_pet(p, Trick::shake); }),
    };
    for (const Lines& lines : answers)
        EXPECT_FALSE(lines.empty());
    // None of the five actions costs anything, so the money stays at the starter block's 210.
    EXPECT_EQ(h.supplies.money, 210);
    for (const Pet& pet : h.pets)
        EXPECT_TRUE(is_empty(pet.supplies));
}

TEST(PetActions, TrainingMenuHasOneRowPerLearnableTrick) {
    Household h = dog_and_cat();
    const TrainingMenu dog = with_pet_training_menu(h, 0);
    EXPECT_EQ(dog.tricks.size(), 9u);
    EXPECT_EQ(dog.rows.size(), dog.tricks.size());
    // Index 5 is past the end of two pets, so this is the cat's menu.
    const TrainingMenu cat = with_pet_training_menu(h, 5);
    EXPECT_LT(cat.tricks.size(), 9u);
    EXPECT_EQ(cat.rows.size(), cat.tricks.size());
}

}  // namespace
}  // namespace tw
