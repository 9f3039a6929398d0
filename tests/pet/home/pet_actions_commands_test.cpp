/*
 * Checks with_pet_command, which runs a numbered command on one pet of a household and returns its
 * narration lines. Each test builds a fresh two-pet household and checks that the supplies end up
 * back on the household, with none left on the pet. Codes outside the known set return no lines
 * and change nothing. An index past the end picks the last pet, and every known code gives an
 * answer.
 */
#include "pet/home/pet_actions_commands.h"

#include <gtest/gtest.h>

#include "pet/home/adoption.h"
#include "pet/home/home_fixtures.h"

namespace tw {
namespace {

// Rex is index 0 and Misty index 1; the index tests below rely on that order.
Household two_pets() {
    Household household =
        new_household(new_pet(Species::dog, "Rex", Sex::boy, 0, false, 0, "black", 1, 5));
    adopt_pet(household, new_pet(Species::cat, "Misty", Sex::girl, 0, false, 0, "gray", 1, 7), 0);
    return household;
}

TEST(WithPetCommand, OtherCodesRunNothingButStillLend) {
    // Each code gets a fresh household, so a change made by one code cannot hide behind another's.
    for (uint8_t code : {2, 3, 11, 15, 37, 200}) {
        Household household = two_pets();
        // The copy is taken first so money, food and needs can be compared after the call.
        const Household before = household;
        EXPECT_TRUE(with_pet_command(household, 0, code).empty()) << int(code);
        EXPECT_EQ(household.supplies.money, before.supplies.money);
        EXPECT_EQ(household.supplies.food.size(), before.supplies.food.size());
        EXPECT_EQ(household.pets[0].needs, before.pets[0].needs);
        // Even when nothing runs, the supplies are lent to the pet and taken back, so the pet's
        // own supplies end empty.
        EXPECT_TRUE(test::is_empty(household.pets[0].supplies));
    }
}

TEST(WithPetCommand, FeedingUsesTheHouseholdsFoodAndAnIndexPastTheEndIsTheLastPet) {
    Household household = two_pets();
    // Misty is made hungry so feeding her has work to do; index 9 with two pets must land on her,
    // and the first line naming her shows it did.
    need(household.pets[1], Need::food) = 20;
    const Lines lines = with_pet_command(household, 9, 0);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().text.find("Misty"), std::string::npos);
    EXPECT_TRUE(test::is_empty(household.pets[1].supplies));
    EXPECT_FALSE(household.supplies.food.empty());
}

TEST(WithPetCommand, EveryCodeItKnowsGivesItsPetsAnswer) {
    // Letting out starts the walk to the door and says nothing yet.
    for (uint8_t code : {0, 1, 5, 6, 7, 8, 9, 10, 36}) {
        Household household = two_pets();
        household.pets[0].mess_room = static_cast<uint8_t>(Room::kitchen);
        EXPECT_FALSE(with_pet_command(household, 0, code).empty()) << int(code);
        EXPECT_TRUE(test::is_empty(household.pets[0].supplies));
    }
}

}  // namespace
}  // namespace tw
