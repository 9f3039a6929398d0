/*
 * Tests with_pet, which runs a callable on one pet of a household and returns what the callable
 * returns. Before the call, the household's supplies and house facts are handed to the chosen pet.
 * Afterwards, whatever the pet spent or bought goes back to the household, even if the callable
 * throws, and the pet's own supplies are left empty. An index past the end picks the last pet, and
 * a household with no pets runs nothing.
 */
#include "pet/home/with_pet.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "pet/home/home_fixtures.h"

namespace tw {
namespace {

using test::is_empty;
using test::make_pet;

Household three_dogs() {
    Pet rex = make_pet(Species::dog, "Rex", 1);
    rex.supplies = test::starter_block();
    Household h = new_household(rex);
    add_pet(h, make_pet(Species::dog, "Lady", 2));
    add_pet(h, make_pet(Species::dog, "Scout", 3));
    return h;
}

TEST(WithPet, AnIndexPastTheEndActsOnTheLastPet) {
    Household h = three_dogs();
    // Index 7 with three dogs falls on Scout, the last one.
    const std::string name = with_pet(h, 7, [](Pet& pet) { return pet.name; });
    EXPECT_EQ(name, "Scout");
}

TEST(WithPet, WhatThePetSpendsAndBuysIsTheHouseholdsAfterwards) {
    Household h = three_dogs();
    // The action spends 25 of the 210, buys six treats and uses the litter twice; all three must
    // show on the household afterwards, with the litter uses counted as box_dirt.
    const Lines lines = with_pet(h, 1, [](Pet& pet) {
        pet.supplies.money -= 25;
        pet.supplies.treats.push_back({ItemKind::tuna_cat_treats, 6});
        pet.litter_uses = 2;
        return Lines{{"Bought.", SoundId::none, 0, false}};
    });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(h.supplies.money, 185);
    ASSERT_EQ(h.supplies.treats.size(), 1u);
    EXPECT_EQ(h.supplies.treats[0].count, 6u);
    EXPECT_EQ(h.box_dirt, 2);
    for (const Pet& pet : h.pets)
        EXPECT_TRUE(is_empty(pet.supplies));
}

TEST(WithPet, TheActionSeesTheHouseholdsBlockAndHouseFacts) {
    Household h = three_dogs();
    // The household's door_open reaches the pet as house.bedroom_door_open, so a 0 here must be
    // seen as 0.
    h.door_open = 0;
    const auto seen = with_pet(h, 2, [](Pet& pet) {
        return std::make_pair(pet.supplies.money, pet.house.bedroom_door_open);
    });
    EXPECT_EQ(seen.first, 210);
    EXPECT_EQ(seen.second, 0);
}

TEST(WithPet, ARefusalLeavesTheSuppliesInPlaceAndUnchanged) {
    Household h = three_dogs();
    const Supplies before = h.supplies;
    // A refusal returns lines without touching the supplies, so every count must match the copy
    // taken first.
    with_pet(h, 0, [](Pet&) { return Lines{{"No food left.", SoundId::none, 0, false}}; });
    EXPECT_EQ(h.supplies.money, before.money);
    EXPECT_EQ(h.supplies.food.size(), before.food.size());
    EXPECT_EQ(h.supplies.toys.size(), before.toys.size());
}

TEST(WithPet, SuppliesComeBackHoweverTheActionEnds) {
    Household h = three_dogs();
    EXPECT_THROW(with_pet(h, 0,
                          [](Pet& pet) -> int {
                              // The extra 5 is given back even though the throw skips the normal
                              // return, so the household ends with 215.
                              pet.supplies.money += 5;
                              throw std::runtime_error("out of memory");
                          }),
                 std::runtime_error);
    EXPECT_EQ(h.supplies.money, 215);
    EXPECT_EQ(h.supplies.food.size(), 1u);
    EXPECT_TRUE(is_empty(h.pets[0].supplies));
}

TEST(WithPet, WithoutPetsNothingRuns) {
    Household h;
    h.supplies.money = 40;
    bool ran = false;
    // With no pets the callable never runs and an empty result comes back; the second call returns
    // void, and with_pet accepts that too.
    const Lines lines = with_pet(h, 0, [&](Pet&) {
        ran = true;
        return Lines{{"x", SoundId::none, 0, false}};
    });
    with_pet(h, 3, [&](Pet&) { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(h.supplies.money, 40);
}

}  // namespace
}  // namespace tw
