/*
 * Tests feeding, treats, sniffing and vet actions run through with_pet. They check that food,
 * treats, cans, money and debt come out of the household's shared supplies and that no pet keeps
 * supplies afterwards. A fixture gives the dog a bag of dog food and sets both pets' food need to
 * 40. Each test adjusts household supplies or a pet's activity, then compares narration text. One
 * test runs household_tick to spoil wet food before asking for a treat, and another calls
 * clear_low_food_warnings directly.
 */
#include "pet/feeding.h"
#include "pet/home/fixtures.h"
#include "pet/home/pet_menus.h"
#include "pet/home/with_pet.h"
#include "pet/store_sniff.h"
#include "pet/treats.h"
#include "pet/vet.h"

#include <gtest/gtest.h>

#include "pet/home/home_fixtures.h"
#include "pet/home/household_tick.h"

namespace tw {
namespace {

using test::is_empty;
using test::make_pet;

// Reduces narration to its text so whole outputs compare as vectors of strings.
std::vector<std::string> texts(const Lines& lines) {
    std::vector<std::string> out;
    for (const NarrationLine& line : lines)
        out.push_back(line.text);
    return out;
}

Household dog_and_cat() {
    Pet rex = make_pet(Species::dog, "Rex", 1);
    rex.supplies = test::starter_block();  // a bag of dog food
    Household h = new_household(rex);
    Pet misty = make_pet(Species::cat, "Misty", 2);
    misty.sex = Sex::girl;
    add_pet(h, misty);
    for (Pet& pet : h.pets)
        pet.needs[static_cast<size_t>(Need::food)] = 40;
    return h;
}

// After every action the pets' own supplies must be empty again, whatever the household now holds.
void expect_supplies_home(const Household& h) {
    for (const Pet& pet : h.pets)
        EXPECT_TRUE(is_empty(pet.supplies));
}

TEST(FeedingActions, FeedingUsesTheHouseholdsFood) {
    Household h = dog_and_cat();
    EXPECT_EQ(texts(with_pet(h, 0, [](Pet& p) { return feed_pet(p); })),
              std::vector<std::string>{"You fill Rex's food bowl with cheap chicken dog food."});
    // Index 9 is past the end and so acts on Misty, the last pet. With only dog food in the house
    // she gets the out-of-cat-food line.
    EXPECT_EQ(texts(with_pet(h, 9, [](Pet& p) { return feed_pet(p); })),
              std::vector<std::string>{
                  "You're out of cat food! Go to the pet store to buy more: press U."});
    // The refused cat feeding leaves the household's single food entry, the dog's bag, in place.
    EXPECT_EQ(h.supplies.food.size(), 1u);
    expect_supplies_home(h);
}

TEST(FeedingActions, TheTreatMenuOffersACatItsTreatsAndWetFood) {
    Household h = dog_and_cat();
    // Bacon strips are a dog treat, so the cat's menu must skip them and still include the can.
    h.supplies.treats = {{ItemKind::tuna_cat_treats, 12}, {ItemKind::bacon_strips, 3}};
    h.supplies.cans = {{ItemKind::tuna_can, 1000}};
    TreatMenu menu = with_pet_treat_menu(h, 1);
    // Rows list the treats before the can. The can row counts one can for the single entry, not
    // its value of 1000.
    EXPECT_EQ(menu.kinds, (std::vector<ItemKind>{ItemKind::tuna_cat_treats, ItemKind::tuna_can}));
    EXPECT_EQ(menu.rows, (std::vector<std::string>{"Tuna cat treats (12 left)",
                                                   "Cans of tuna wet food (1 left)"}));
    EXPECT_FALSE(menu.blocked);

    // Sleeping and Practicing block treats. An idle cat with a dying value of 100 can still be
    // offered one.
    h.pets[1].activity = Sleeping{};
    EXPECT_TRUE(with_pet_treat_menu(h, 1).blocked);
    h.pets[1].activity = Practicing{};
    EXPECT_TRUE(with_pet_treat_menu(h, 1).blocked);
    h.pets[1].activity = Idle{PetPose::lying_down};
    h.pets[1].dying = 100.0;
    EXPECT_FALSE(with_pet_treat_menu(h, 1).blocked);

    // The dog's menu has only the dog's treat.
    menu = with_pet_treat_menu(h, 0);
    EXPECT_EQ(menu.kinds, std::vector<ItemKind>{ItemKind::bacon_strips});
    expect_supplies_home(h);
}

TEST(FeedingActions, TreatsComeOutOfTheHouseholdsSupplies) {
    Household h = dog_and_cat();
    h.supplies.treats = {{ItemKind::tuna_cat_treats, 12}};
    h.supplies.cans = {{ItemKind::tuna_can, 1000}};
    // Asking for the can by its kind uses the household's only can, so the cans list ends empty.
    with_pet(h, 1, [&](Pet& p) { return treat_command(p, ItemKind::tuna_can); });
    EXPECT_TRUE(h.supplies.cans.empty());
    h.pets[1].activity = Idle{};
    // With nullopt, the request falls to the tuna treats and takes their count from 12 to 11.
    with_pet(h, 1, [](Pet& p) { return treat_command(p, std::nullopt); });
    EXPECT_EQ(h.supplies.treats[0].count, 11u);
    expect_supplies_home(h);
}

TEST(FeedingActions, WetFoodThatSpoilsCanNoLongerBeGiven) {
    Household h = dog_and_cat();
    h.supplies.cans = {{ItemKind::tuna_can, 0.5}};
    TickContext context;
    // One tick of 1.0 against a can whose value is 0.5 makes it go bad. The line saying so only
    // has to appear somewhere among the tick's output.
    const Lines lines = household_tick(h, 1.0, context);
    bool told = false;
    for (const NarrationLine& line : lines)
        told |= line.text ==
                "A can of wet cat food went bad, so you throw it out. Wet food doesn't keep long.";
    EXPECT_TRUE(told);
    // With the can gone and no treats bought, a treat request finds nothing for Misty.
    EXPECT_EQ(texts(with_pet(h, 1, [](Pet& p) { return treat_command(p, std::nullopt); })),
              std::vector<std::string>{"You don't have any treats for Misty. You can buy some at "
                                       "the pet store: press U."});
}

TEST(FeedingActions, SniffingAnItemChangesNothing) {
    Household h = dog_and_cat();
    // react_to_new_item returns an optional line. Here the cat sniffing a tennis ball produces
    // one, and money stays at the fixture's 210.
    const auto line =
        with_pet(h, 1, [&](Pet& p) { return react_to_new_item(p, ItemKind::tennis_ball); });
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->text, "Misty gives the tennis ball a sniff.");
    EXPECT_EQ(h.supplies.money, 210);
    expect_supplies_home(h);
}

TEST(FeedingActions, BuyingFoodLetsEveryPetOfThatSpeciesWarnAgain) {
    Household h = dog_and_cat();
    // Lady joins as a third pet, so clearing for dogs must reach index 2 and skip the cat at index
    // 1.
    add_pet(h, make_pet(Species::dog, "Lady", 3));
    for (Pet& pet : h.pets)
        pet.low_food_warned = 1;
    clear_low_food_warnings(h, Species::dog);
    EXPECT_EQ(h.pets[0].low_food_warned, 0);
    EXPECT_EQ(h.pets[1].low_food_warned, 1);
    EXPECT_EQ(h.pets[2].low_food_warned, 0);
}

TEST(VetActions, TheBillIsTheHouseholds) {
    Household h = dog_and_cat();
    // The emergency bill takes all 30 on hand and leaves 70 as debt, 100 in all.
    h.supplies.money = 30;
    h.pets[0].sick = Illness::serious;
    h.pets[0].dying = 600.0;
    EXPECT_EQ(with_pet(h, 0, [](Pet& p) { return go_to_vet(p, VetVisitKind::emergency); }).size(), 1u);
    EXPECT_EQ(h.supplies.money, 0);
    EXPECT_EQ(h.supplies.debt, 70);

    // A 40 checkup with no money is refused outright instead of going into debt. With 50 on hand
    // it is paid, leaving 10.
    EXPECT_EQ(texts(with_pet(h, 1, [](Pet& p) { return go_to_vet(p, VetVisitKind::checkup); })),
              std::vector<std::string>{
                  "That costs $40, and you have $0. Good care earns more every day."});
    h.supplies.money = 50;
    with_pet(h, 1, [&](Pet& p) { return go_to_vet(p, VetVisitKind::checkup); });
    EXPECT_EQ(h.supplies.money, 10);
    expect_supplies_home(h);
}

}  // namespace
}  // namespace tw
