/*
 * Checks the outcomes of put_in_carrier on a cat. A low first draw puts it straight in and leaves
 * attention untouched. A high draw takes a few tries and takes attention from 3 to 0. With crate
 * kind 3 and easygoing 0.9, the cat still fails about twice in a hundred trips.
 */
#include <gtest/gtest.h>

#include "care_pets.h"
#include "pet/carrier.h"
#include "pet/issues.h"

namespace tw {
namespace {

using namespace care_test;

TEST(PutInCarrier, AWillingCatGoesStraightIn) {
    Pet pet = cat();
    pet.seed = seed_drawing({{0.0f, 0.1f}});
    const double attention = need_of(pet, Need::attention);
    EXPECT_EQ(put_in_carrier(pet), "You put Misty in the basic plastic carrier.");
    EXPECT_EQ(need_of(pet, Need::attention), attention);
}

TEST(PutInCarrier, AnUnwillingCatTakesAFewTriesAndLosesAttention) {
    Pet pet = cat();
    pet.crate_kind = 3;
    pet.needs[static_cast<size_t>(Need::attention)] = 3;
    pet.seed = seed_drawing({{0.99f, 1.0f}});
    EXPECT_EQ(put_in_carrier(pet),
              "It takes a few tries to get Misty into the backpack carrier, but you manage "
              "it.");
    EXPECT_EQ(need_of(pet, Need::attention), 0);
}

TEST(PutInCarrier, EvenTheBestCarrierAndCalmestCatFailTwiceInAHundred) {
    Pet pet = cat();
    pet.crate_kind = 3;
    pet.easygoing = 0.9;  // cooperation chance 0.85 or more
    ASSERT_GE(cooperation_chance(pet), 0.85);
    int tries = 0;
    const int trips = 20000;
    for (int i = 0; i < trips; ++i) {
        pet.needs[static_cast<size_t>(Need::attention)] = 80;
        tries += put_in_carrier(pet).starts_with("It takes") ? 1 : 0;
    }
    // Over 20000 trips the failure rate's standard deviation is about 0.001, so the 0.004
    // tolerance is roughly four of them.
    EXPECT_NEAR(tries / double(trips), 0.02, 0.004);
}

}  // namespace
}  // namespace tw
